#include "file_places.h"

#include "settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {
QString Key(const char* kind) { return QStringLiteral("folders/") + QLatin1String(kind); }

// Where a dialog starts when nothing else is known. A Windows program started
// from its shortcut works in its own folder under Program Files, which a
// teacher cannot write to: there it is the Documents folder, as other Windows
// programs start. Elsewhere the dialog's own place.
QString FirstFolder()
{
#if defined(Q_OS_WIN)
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return {};
#endif
}
}  // namespace

QString FilePlaces::Start(const char* kind, const QString& fileName, const QString& fallback) const
{
    QString folder = fallback;
    if (settings_) {
        const QString remembered = settings_->value(Key(kind)).toString();
        if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) folder = remembered;
    }
    if (folder.isEmpty()) folder = FirstFolder();
    if (folder.isEmpty()) return fileName;
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

void FilePlaces::Used(const char* kind, const QString& chosenPath)
{
    if (!settings_ || chosenPath.isEmpty()) return;
    const QFileInfo chosen(chosenPath);
    // A frame folder is chosen as the folder itself; a file, by its folder.
    const QString folder = chosenPath.endsWith(QLatin1Char('/')) ? chosen.absoluteFilePath() : chosen.absolutePath();
    SetIfChanged(*settings_, Key(kind), QDir::cleanPath(folder));
}

}  // namespace platform
