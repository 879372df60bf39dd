#include "display_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void PrepareDisplayConnection()
{
    // Qt's X11 plugin only asks whether the variable is set.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace platform
