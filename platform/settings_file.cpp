#include "settings_file.h"

#include "safe_files.h"
#include "terminal_text.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {
// A name no file can have: the null device is no folder, and none can be
// made there, so settings kept "there" stay in memory; nothing is read,
// written or locked.
const QString kNowhere = QStringLiteral("/dev/null/settings-kept-in-memory.conf");
}  // namespace

QString SettingsFilePath(const QString& organization, const QString& application)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(organization);
    Q_UNUSED(application);
    return {};  // the registry, the preferences system
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organization +
           QLatin1Char('/') + application + QStringLiteral(".conf");
#endif
}

QString SettingsFileProblem(const QString& path)
{
    if (DestinationProblem(path)) return QStringLiteral("is not a regular file");
    const QFileInfo info(path);
    if (info.exists() && info.size() > kLargestSettingsFile)
        return QStringLiteral("is larger (%1 bytes) than any settings file the program writes").arg(info.size());
    return {};
}

OpenedSettings OpenSettings(const QString& organization, const QString& application)
{
    const QString path = SettingsFilePath(organization, application);
    if (path.isEmpty()) return {std::make_unique<QSettings>(organization, application), {}};
    if (const QString problem = SettingsFileProblem(path); !problem.isEmpty())
        return {std::make_unique<QSettings>(kNowhere, QSettings::IniFormat),
                QStringLiteral("the settings file %1 %2; it is left as it is and the settings are kept for this run only")
                    .arg(TerminalSafe(path), problem)};
    return {std::make_unique<QSettings>(path, QSettings::IniFormat), {}};
}

void SetIfChanged(QSettings& settings, const QString& key, const QVariant& value)
{
    // A file gives back text ("true", "7") for what was written as a bool or a
    // number: it is compared as what is written now.
    QVariant kept = settings.value(key);
    if (kept.isValid() && kept.metaType() != value.metaType()) kept.convert(value.metaType());
    if (!kept.isValid() || kept != value) settings.setValue(key, value);
}

}  // namespace platform
