#pragma once
// The export's destination, written in full beside itself and put in place
// only at the end: a file through QSaveFile (on Linux an unnamed file that a
// killed export cannot leave behind; on Windows a file Windows removes if the
// export ends before it is put in place), a folder of frames as a hidden folder
// beside it, renamed when complete. Anything unfinished is removed. A name
// that exists and is not a regular file (a folder, a device, a pipe, a link
// to one of them or to nothing) is refused, as platform/safe_files.h says; a
// folder of frames goes only where nothing, or an empty folder, stands.
#include "platform/unfinished_file.h"

#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tarnby::exporting {

class Destination {
public:
    // Opens the temporary file or folder; throws ExportError naming the
    // destination when it cannot be written there.
    explicit Destination(const QString& out);
    ~Destination();

    bool IsFolder() const { return folder_ != nullptr; }
    QIODevice& File();
    QString FolderPath() const { return folder_->path(); }

    // Puts the finished output in place; throws ExportError when it cannot.
    void Commit();
    // The message for a failure while writing: "cannot write DEST: reason".
    std::string Failure(const std::string& reason) const;

private:
    QString out_;
#if defined(Q_OS_WIN)
    std::unique_ptr<platform::UnfinishedFile> file_;
#else
    std::unique_ptr<QSaveFile> file_;
#endif
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace tarnby::exporting
