#include "destination.h"

#include "export_error.h"

#include <QDir>
#include <QFileInfo>

namespace tarnby::exporting {

namespace {
QString FolderName(const QString& out) { return QDir::cleanPath(out); }
}  // namespace

Destination::Destination(const QString& out) : out_(out)
{
    if (out.endsWith(QLatin1Char('/'))) {
        const QFileInfo target(FolderName(out));
        if (!target.dir().exists()) throw ExportError(Failure("no such folder"));
        if (target.exists() && !(target.isDir() && QDir(target.filePath()).isEmpty()))
            throw ExportError(Failure("it already exists and is not an empty folder"));
        folder_ = std::make_unique<QTemporaryDir>(target.dir().filePath(QLatin1Char('.') + target.fileName() +
                                                                        QStringLiteral(".part-XXXXXX")));
        if (!folder_->isValid()) throw ExportError(Failure(folder_->errorString().toStdString()));
        return;
    }
    if (QFileInfo(out).isDir()) throw ExportError(Failure("it is a folder"));
    file_ = std::make_unique<QSaveFile>(out);
    if (!file_->open(QIODevice::WriteOnly)) throw ExportError(Failure(WriteFailure(*file_, errno)));
}

Destination::~Destination()
{
    if (file_ && file_->isOpen()) file_->cancelWriting();
}

std::string Destination::Failure(const std::string& reason) const
{
    return "cannot write " + QDir::toNativeSeparators(out_).toStdString() + ": " + reason;
}

void Destination::Commit()
{
    if (file_) {
        if (!file_->commit()) throw ExportError(Failure(WriteFailure(*file_, errno)));
        return;
    }
    const QString target = FolderName(out_);
    QDir().rmdir(target);  // an empty folder of that name gives way
    if (!QDir().rename(folder_->path(), target)) throw ExportError(Failure("the finished folder cannot be put in place"));
    folder_->setAutoRemove(false);
    // The temporary folder was private; the finished one is an ordinary folder.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
}

}  // namespace tarnby::exporting
