#include "display_setup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace platform {

void PrepareDisplayConnection()
{
    // Qt's X11 plugin only asks whether the variable is set.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

void PrepareHeadlessDisplay()
{
#if defined(Q_OS_WIN)
    // Windows' own platform draws into images and PDFs without showing a
    // window, with the system's fonts. Qt's offscreen platform there looks for
    // fonts only in a folder of its own and would draw every glyph as an empty
    // box. A platform chosen in the environment is kept.
    return;
#endif
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // The folder Qt would fall back to itself, made private to the user as Qt
    // wants it: Qt warns of a missing variable and of a folder others can read.
    const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") +
                           qEnvironmentVariable("USER", QDir::home().dirName());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

}  // namespace platform
