#include "display_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void PrepareDisplayConnection()
{
    // Qt's X11 plugin only asks whether the variable is set.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

void PrepareHeadlessDisplay()
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp"));
}

}  // namespace platform
