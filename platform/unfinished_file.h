#pragma once
// A long write's file on Windows, which Windows itself removes if the program
// ends before the file is kept, killed included: a hidden file marked for
// deletion while its handle is open, the mark taken off only when the whole is
// written. (On Linux QSaveFile and QTemporaryFile already open unnamed files,
// which a killed program cannot leave behind either.)
#include "safe_files.h"

#include <QFile>
#include <QString>

#if defined(Q_OS_WIN)

namespace platform {

class UnfinishedFile {
public:
    UnfinishedFile() = default;
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;
    ~UnfinishedFile();

    // Opens a new hidden file ".STEM.part-XXXXXX" in folder for reading and
    // writing; the system removes it when it is closed, unless kept.
    FileFailure Open(const QString& folder, const QString& stem);
    QFile& File() { return file_; }
    // Takes off the mark and renames the file to target, replacing a file
    // that stands there; on failure the file is still removed at the end.
    FileFailure KeepAs(const QString& target);

private:
    QFile file_;
    void* handle_ = nullptr;
};

}  // namespace platform

#endif
