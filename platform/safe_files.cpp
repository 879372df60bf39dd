#include "safe_files.h"

#include "device_names.h"

#include <QFileInfo>
#include <array>
#include <cerrno>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

using Kind = FileFailure::Kind;

constexpr std::array<std::pair<Kind, const char*>, 5> kWords{{
    {Kind::NotAFile, "not-a-file"},
    {Kind::DiskFull, "full"},
    {Kind::Denied, "denied"},
    {Kind::NoFolder, "no-folder"},
    {Kind::Other, "other"},
}};

// The system's error numbers a failure is sorted by.
const int kKnownErrors[] = {
    ENOSPC, EFBIG, EACCES, EPERM, EROFS, ENOENT, ENOTDIR,
#ifdef EDQUOT
    EDQUOT,
#endif
};

#if defined(Q_OS_WIN)
// Windows' error codes a failure is sorted by: Qt gives a failed file's
// reason in Windows' words for its code, and sets no errno.
constexpr std::pair<DWORD, Kind> kWindowsErrors[] = {
    {ERROR_DISK_FULL, Kind::DiskFull},      {ERROR_HANDLE_DISK_FULL, Kind::DiskFull},
    {ERROR_ACCESS_DENIED, Kind::Denied},    {ERROR_WRITE_PROTECT, Kind::Denied},
    {ERROR_SHARING_VIOLATION, Kind::Denied}, {ERROR_LOCK_VIOLATION, Kind::Denied},
    {ERROR_PATH_NOT_FOUND, Kind::NoFolder}, {ERROR_FILE_NOT_FOUND, Kind::NoFolder},
};
#endif

// A failed call's errno, with the reason Qt gives when it gives one. A write
// that failed earlier inside QSaveFile has left only its reason (the system's
// text for the errno), so the errno is found again from it.
FileFailure Failed(int error, const QFileDevice& file)
{
    QString reason = file.errorString();
    const bool noReason = reason.isEmpty() || reason == QLatin1String("Unknown error");
    if (noReason) reason = error ? qt_error_string(error) : QStringLiteral("the write failed");
#if defined(Q_OS_WIN)
    for (const auto& [code, kind] : kWindowsErrors)
        if (reason == qt_error_string(int(code))) return {kind, reason};
#endif
    if (!error && !noReason)
        for (const int known : kKnownErrors)
            if (reason == qt_error_string(known)) error = known;
    return FileFailure::FromSystemError(error, reason);
}

}  // namespace

FileFailure FileFailure::FromSystemError(int error, const QString& reason)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return {Kind::DiskFull, reason};
    case EACCES:
    case EPERM:
    case EROFS: return {Kind::Denied, reason};
    case ENOENT:
    case ENOTDIR: return {Kind::NoFolder, reason};
    default: return {Kind::Other, reason};
    }
}

#if defined(Q_OS_WIN)
FileFailure FileFailure::FromWindowsError(unsigned long error)
{
    const QString reason = qt_error_string(int(error));
    for (const auto& [code, kind] : kWindowsErrors)
        if (code == error) return {kind, reason};
    return {Kind::Other, reason};
}
#endif

QLatin1String KindWord(Kind kind)
{
    for (const auto& [k, word] : kWords)
        if (k == kind) return QLatin1String(word);
    return {};
}

Kind KindFromWord(QLatin1String word)
{
    for (const auto& [k, w] : kWords)
        if (word == QLatin1String(w)) return k;
    return Kind::Other;
}

FileFailure DestinationProblem(const QString& path)
{
    const QFileInfo info(path);
#if defined(Q_OS_WIN)
    if (IsWindowsDeviceName(info.fileName())) return {Kind::NotAFile, QStringLiteral("it is a device")};
#endif
    // exists() and isFile() follow links; a link to nothing exists as a link only.
    if (info.isSymLink() && !info.exists()) return {Kind::NotAFile, QStringLiteral("it is a link to nothing")};
    if (info.exists() && !info.isFile())
        return {Kind::NotAFile, QStringLiteral("it exists and is not a regular file")};
    return {};
}

FileFailure OpenSaveFile(QSaveFile& file)
{
    if (FileFailure problem = DestinationProblem(file.fileName())) return problem;
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return Failed(errno, file);
    return {};
}

FileFailure CommitSaveFile(QSaveFile& file)
{
    errno = 0;
    if (!file.flush()) {
        const FileFailure failure = Failed(errno, file);
        file.cancelWriting();
        return failure;
    }
    errno = 0;
    if (!file.commit()) return Failed(errno, file);
    return {};
}

OpenFault OpenRegularFile(QFile& file, const QString& path)
{
    const QFileInfo info(path);
#if defined(Q_OS_WIN)
    if (IsWindowsDeviceName(info.fileName())) return OpenFault::NotRegular;
#endif
    if (!info.exists()) return OpenFault::Unreadable;
    if (!info.isFile()) return OpenFault::NotRegular;
#if defined(Q_OS_UNIX)
    // Non-blocking, so that a pipe put in the file's place since the check
    // cannot wait for a writer; what was opened is checked again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return OpenFault::Unreadable;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return OpenFault::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenFault::Unreadable;
    }
    return OpenFault::None;
#else
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? OpenFault::None : OpenFault::Unreadable;
#endif
}

FileFailure WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (FileFailure failure = OpenSaveFile(file)) return failure;
    if (file.write(bytes) != bytes.size()) {
        const FileFailure failure = FileFailure::FromSystemError(errno, file.errorString());
        file.cancelWriting();
        return failure;
    }
    return CommitSaveFile(file);
}

}  // namespace platform
