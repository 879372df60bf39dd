#pragma once
// The program's settings between runs, kept by the savers' rule.
//
// Where the settings are a file (Linux and the other Unix desktops; Windows
// keeps them in the registry), a name that exists and is not a regular file
// (a folder, a device, a pipe, a socket, a link to one of them or to nothing)
// is never opened, written or replaced: a pipe would hold the start up, a
// device or a link's target would be replaced by a file. Nor is a file larger
// than any the program writes read (a few hundred bytes; reading and rewriting
// a huge one made closing the window take seconds). Then the settings are kept
// in memory for this run only, and the reason is given once.
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

namespace platform {

// The largest settings file the program reads.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

// Where the settings of organization/application are kept as a file, as Qt
// keeps them; empty where they are not a file.
QString SettingsFilePath(const QString& organization, const QString& application);

// Why the settings file at path is not used, or empty when it may be.
QString SettingsFileProblem(const QString& path);

struct OpenedSettings {
    std::unique_ptr<QSettings> settings;
    // Why they are kept in memory only (naming the file), or empty.
    QString inMemoryOnly;
};
OpenedSettings OpenSettings(const QString& organization, const QString& application);

// Sets key to value unless it holds that value already: settings with nothing
// changed are not written again.
void SetIfChanged(QSettings& settings, const QString& key, const QVariant& value);

}  // namespace platform
