// The program: the application, the main window, then the timeline form, and
// the message loop until the main window closes. --version and --help are
// answered first, without a window.
#include "lesson/app/command_line.h"
#include "lesson/app/interface_language.h"
#include "lesson/app/lesson_program.h"
#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a trace when it finds no display; say it plainly instead.
// Only X11 and Wayland sessions name their display in the environment: Windows
// and macOS always have their desktop, and a failure there is Qt's to report.
bool DisplayAvailable()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && *platformName) return true;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) return true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // A local display ":N" has a socket; a remote one is left for Qt to try.
    if (display[0] == ':') {
        const QString number = QString::fromLatin1(display + 1).section(QLatin1Char('.'), 0, 0);
        return QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
    }
    return true;
#endif
}

void SayNoDisplay(const char* program)
{
    std::fprintf(stderr, "tarnby: no display found; run it on a desktop, or headless with: xvfb-run -a %s\n",
                 program);
    std::fflush(stderr);
}

// A display that is named but cannot be opened (a remote one out of reach, a
// stale socket, an unknown platform) makes Qt print several lines of its own
// and abort. While the application starts, its messages are held back: a fatal
// one becomes the one plain line above and the program ends; otherwise they are
// printed as Qt would have printed them once the start is over.
const char* programName = "tarnby";
QStringList heldMessages;

void HoldStartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        SayNoDisplay(programName);
        std::_Exit(1);
    }
    heldMessages += qFormatLogMessage(type, context, text);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const auto answer = tarnby::AnswerWithoutWindow(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments += QString::fromLocal8Bit(argv[i]);
    if (const QString error = tarnby::LanguageArgumentError(arguments); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (argc > 0) programName = argv[0];
    if (!DisplayAvailable()) {
        SayNoDisplay(programName);
        return 1;
    }
    platform::PrepareDisplayConnection();
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldStartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QString& line : std::as_const(heldMessages)) std::fprintf(stderr, "%s\n", qPrintable(line));
    heldMessages.clear();
    platform::InstallFontSubstitutions();

    tarnby::LessonProgram program(tarnby::ParseProgramOptions(app.arguments()));  // freed before the QApplication
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    app.exec();
    return 0;
}
