/*
 * Builds an export under a temporary name beside its destination and moves it there on Commit. A
 * trailing slash in the path selects folder_, any other path file_, so one of the two is set once
 * the constructor returns. File() and FolderPath() must match that choice, since each dereferences
 * its own pointer. When an exception passes Commit by, the destructors discard the temporary
 * output.
 */
#include "destination.h"

#include "export_error.h"
#include "platform/terminal_text.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace tarnby::exporting {

namespace {
// cleanPath drops the trailing slash: "frames/" becomes "frames". With the slash kept,
// QFileInfo::fileName() would be empty.
QString FolderName(const QString& out) { return QDir::cleanPath(out); }

// The hidden folder's name beside the destination: ".NAME.part-XXXXXX",
// NAME shortened so that the whole stays within a file name's 255 bytes.
QString TemporaryFolderName(const QString& name)
{
    const QString tail = QStringLiteral(".part-XXXXXX");
    constexpr qsizetype kMaxNameBytes = 255;
    // The limit counts encoded bytes, not characters. The dot and tail take 13, which leaves 242
    // for the name: 242 ASCII letters, but only 80 characters of three bytes each.
    QString kept = name;
    while (!kept.isEmpty() && QFile::encodeName(QLatin1Char('.') + kept + tail).size() > kMaxNameBytes) kept.chop(1);
    // chop(1) removes one UTF-16 unit, so it can split a surrogate pair; the half left over goes
    // too.
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    return QLatin1Char('.') + kept + tail;
}
}  // namespace

Destination::Destination(const QString& out) : out_(out)
{
    if (out.endsWith(QLatin1Char('/'))) {
        const QFileInfo target(FolderName(out));
        if (!target.dir().exists()) throw ExportError(Failure("no such folder"), ExportError::Kind::NoFolder);
        // A link is refused too: the finished folder would replace it.
        if (target.isSymLink() || (target.exists() && !(target.isDir() && QDir(target.filePath()).isEmpty())))
            throw ExportError(Failure("it already exists and is not an empty folder"), ExportError::Kind::NotAFile);
        // The temporary folder shares the target's parent, so Commit can rename it instead of
        // copying the frames.
        folder_ = std::make_unique<QTemporaryDir>(target.dir().filePath(TemporaryFolderName(target.fileName())));
        if (!folder_->isValid())
            throw ExportError(Failure(folder_->errorString().toStdString()),
                              platform::FileFailure::FromSystemError(errno, {}).kind);
        return;
    }
#if defined(Q_OS_WIN)
    if (const platform::FileFailure problem = platform::DestinationProblem(out))
        throw ExportError(Failure(problem.reason.toStdString()), problem.kind);
    const QFileInfo target(out);
    if (!target.dir().exists()) throw ExportError(Failure("no such folder"), ExportError::Kind::NoFolder);
    file_ = std::make_unique<platform::UnfinishedFile>();
    if (const platform::FileFailure failure = file_->Open(target.absolutePath(), target.fileName()))
        throw ExportError(Failure(failure.reason.toStdString()), failure.kind);
#else
    file_ = std::make_unique<QSaveFile>(out);
    if (const platform::FileFailure failure = platform::OpenSaveFile(*file_))
        throw ExportError(Failure(failure.reason.toStdString()), failure.kind);
#endif
}

Destination::~Destination()
{
#if !defined(Q_OS_WIN)
    if (file_ && file_->isOpen()) file_->cancelWriting();
#endif
}

QIODevice& Destination::File()
{
#if defined(Q_OS_WIN)
    return file_->File();
#else
    return *file_;
#endif
}

// The constructor calls this before file_ or folder_ is ready, so it may use only out_.
std::string Destination::Failure(const std::string& reason) const
{
    return "cannot write " + platform::TerminalSafe(QDir::toNativeSeparators(out_)).toStdString() + ": " + reason;
}

void Destination::Commit()
{
    if (file_) {
#if defined(Q_OS_WIN)
        if (const platform::FileFailure failure = file_->KeepAs(out_))
#else
        if (const platform::FileFailure failure = platform::CommitSaveFile(*file_))
#endif
            throw ExportError(Failure(failure.reason.toStdString()), failure.kind);
        return;
    }
    const QString target = FolderName(out_);
    // rmdir removes only an empty folder. If something was put into it during the export, it
    // stays, the rename fails and the frames are discarded.
    QDir().rmdir(target);  // an empty folder of that name gives way
    if (!QDir().rename(folder_->path(), target)) throw ExportError(Failure("the finished folder cannot be put in place"));
    // Only after the rename: until then a failure must still remove the temporary folder.
    folder_->setAutoRemove(false);
    // The temporary folder was private; the finished one is an ordinary folder.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
}

}  // namespace tarnby::exporting
