/*
 * Gives a long write a hidden scratch file that disappears unless it is kept. Open creates the
 * file, sets its delete mark straight away and hands the handle to file_, through which the caller
 * writes. KeepAs then pushes the data to disk, clears the mark and renames the file. Both work on
 * the same Windows handle: file_ owns and closes it, while handle_ only borrows it. KeepAs
 * therefore needs a successful Open first and can succeed once, since it closes file_.
 */
#include "unfinished_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <vector>
#include <windows.h>

namespace platform {

namespace {

bool MarkForRemoval(HANDLE handle, bool remove)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
}

std::wstring Native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

}  // namespace

// Closing drops the handle: a file still marked is deleted here, while after a successful KeepAs
// file_ is already closed and nothing happens.
UnfinishedFile::~UnfinishedFile() { file_.close(); }

FileFailure UnfinishedFile::Open(const QString& folder, const QString& stem)
{
    constexpr int kTries = 100;  // a name that is taken is tried again with another
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // The mask leaves at most six hex digits, without padding: 0x00001f gives "1f".
        const QString suffix = QString::number(QRandomGenerator::system()->generate() & 0xffffff, 16);
        const QString name = QDir(folder).filePath(QStringLiteral(".%1.part-%2").arg(stem, suffix));
        // CREATE_NEW fails on a name in use instead of opening another writer's file. DELETE
        // access is needed both for the mark and for the later rename.
        HANDLE handle = CreateFileW(Native(name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
            return FileFailure::FromWindowsError(error);
        }
        if (!MarkForRemoval(handle, true)) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            // Without the mark closing does not remove the file, so it is deleted by name.
            DeleteFileW(Native(name).c_str());
            return FileFailure::FromWindowsError(error);
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
        if (fd < 0 || !file_.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
            // Once _open_osfhandle succeeds the descriptor owns the handle, so exactly one of the
            // two is closed.
            if (fd < 0) CloseHandle(handle);  // still marked: closing removes it
            else _close(fd);
            return {FileFailure::Kind::Other, QStringLiteral("the temporary file cannot be opened")};
        }
        handle_ = handle;
        return {};
    }
    return {FileFailure::Kind::Other, QStringLiteral("no free temporary name")};
}

FileFailure UnfinishedFile::KeepAs(const QString& target)
{
    if (!file_.flush()) return {FileFailure::Kind::DiskFull, file_.errorString()};
    HANDLE handle = static_cast<HANDLE>(handle_);
    if (!FlushFileBuffers(handle) || !MarkForRemoval(handle, false)) return FileFailure::FromWindowsError(GetLastError());
    // Renamed through the open handle: one step that replaces what stands there.
    const std::wstring to = Native(QFileInfo(target).absoluteFilePath());
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    // Counted in bytes, not characters: a path of 10 characters gives 20.
    rename->FileNameLength = DWORD(to.size() * sizeof(wchar_t));
    std::copy(to.begin(), to.end(), rename->FileName);
    if (!SetFileInformationByHandle(handle, FileRenameInfo, rename, DWORD(buffer.size()))) {
        const DWORD error = GetLastError();
        // Marked again, so the close in the destructor removes the file after a failed rename.
        MarkForRemoval(handle, true);
        return FileFailure::FromWindowsError(error);
    }
    // The attributes of a scratch file are not the finished file's.
    SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    file_.close();
    return {};
}

}  // namespace platform
