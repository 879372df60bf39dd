#pragma once
// Files the user names, opened and written so that nothing is lost, nothing
// is overwritten that was not chosen, and nothing hangs.
//
// A destination is written beside itself and renamed into place (QSaveFile).
// A name that exists and is not a regular file (a folder, a device, a pipe, a
// socket, or a link to one of them or to nothing) is refused: the rename would
// replace it with a file. A link to a regular file is followed: the file it
// points at gets the new content and the link stays as it was.
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace platform {

// Why a file could not be written: a kind the interface words in its own
// language, and the system's own words.
struct FileFailure {
    enum class Kind { None, NotAFile, DiskFull, Denied, NoFolder, Other };
    Kind kind = Kind::None;
    QString reason;  // English, as the system gives it ("No space left on device")

    explicit operator bool() const { return kind != Kind::None; }
    // The kind of a system error number (ENOSPC is DiskFull, ...).
    static FileFailure FromSystemError(int error, const QString& reason);
#if defined(Q_OS_WIN)
    // The kind of a Windows error code (ERROR_DISK_FULL is DiskFull, ...),
    // with Windows' own words for it.
    static FileFailure FromWindowsError(unsigned long error);
#endif
};

// A kind as one word and back, for a tool to tell the window ("full").
QLatin1String KindWord(FileFailure::Kind kind);
FileFailure::Kind KindFromWord(QLatin1String word);

// Why a file cannot be written at path, or no failure when it can be tried.
FileFailure DestinationProblem(const QString& path);

// Checks the destination and opens file (a QSaveFile of it) for writing.
FileFailure OpenSaveFile(QSaveFile& file);

// Puts a QSaveFile's content in place. QSaveFile keeps the last bytes in its
// buffer and writes them only on commit, where it does not notice their write
// failing (a full disk): they are flushed and checked here first. On failure
// nothing is put in place (an earlier file stays as it was).
FileFailure CommitSaveFile(QSaveFile& file);

// The whole of bytes written to path by the rules above.
FileFailure WriteWholeFile(const QString& path, const QByteArray& bytes);

enum class OpenFault {
    None,
    Unreadable,  // missing, no permission
    NotRegular,  // a folder, a device, a pipe, a socket
};

// Opens path for reading only when it is a regular file. A pipe or a device
// is never opened in a way that could wait for a writer.
OpenFault OpenRegularFile(QFile& file, const QString& path);

}  // namespace platform
