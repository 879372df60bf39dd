// tarnby-export: a lesson as a video, an animated picture, numbered frames or
// one still, drawn by the window's own code on the virtual clock.
#include "export/export_options.h"
#include "export/export_run.h"

#include <QApplication>
extern "C" {
#include <libavutil/log.h>
}
#include "platform/display_setup.h"
#include "platform/fonts.h"
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#endif
#if defined(_WIN32)
#include <cstring>
#include <thread>
#include <windows.h>
#endif

namespace {

// Ctrl+C, or the window's cancel: the export stops between two frames and
// removes what it had written. A second one ends the tool at once, whatever
// it waits for (the unnamed temporary file goes with it).
std::atomic<bool> cancelRequested{false};
extern "C" void RequestCancel(int signal)
{
    if (cancelRequested.exchange(true)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

// Without restarting an interrupted call: a write or read that waits returns,
// and the export sees the cancel at the next frame.
void CancelOn(int signal)
{
#if defined(__unix__) || defined(__APPLE__)
    struct sigaction action {};
    action.sa_handler = RequestCancel;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(signal, &action, nullptr);
#else
    std::signal(signal, RequestCancel);
#endif
}

#if defined(_WIN32)
// Windows cannot send a console program SIGTERM: the window asks with a line
// "cancel" on the tool's input instead. Read with ReadFile, not the C
// library, whose lock on stdin a thread waiting there would hold at exit.
void CancelOnInputLine()
{
    std::thread([] {
        const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        std::string pending;
        char chunk[64];
        DWORD n = 0;
        while (ReadFile(input, chunk, sizeof chunk, &n, nullptr) && n > 0) {
            pending.append(chunk, n);
            if (pending.find("cancel") != std::string::npos) {
                cancelRequested = true;
                return;
            }
            if (pending.size() > sizeof chunk) pending.erase(0, pending.size() - sizeof chunk);
        }
    }).detach();
}
#endif

// The tool's own lines are its whole say on stderr; Qt's notes about the
// headless platform (no runtime folder, no session bus) are left out.
void KeepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(KeepSeriousMessages);
    av_log_set_level(AV_LOG_QUIET);  // failures reach the user as the tool's one line
    platform::PrepareHeadlessDisplay();
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QLatin1String("--help"))) {
        std::cout << tarnby::exporting::Usage();
        return 0;
    }
    const auto parsed = tarnby::exporting::ParseArguments({arguments.begin(), arguments.end()});
    if (!parsed.options) {
        std::cerr << "tarnby-export: " << parsed.error << '\n';
        return 2;
    }
    CancelOn(SIGINT);
    CancelOn(SIGTERM);
#if defined(_WIN32)
    if (parsed.options->progress) CancelOnInputLine();
#endif

    tarnby::exporting::RunHooks hooks;
    hooks.cancel = &cancelRequested;
    int lastPercent = -1;
    if (parsed.options->progress)
        // One line per percent, for the window's progress bar.
        hooks.onProgress = [&](const tarnby::exporting::Progress& p) {
            const int percent = p.total ? int(100LL * p.done / p.total) : 100;
            if (percent == lastPercent) return;
            lastPercent = percent;
            std::printf("progress %d %d\n", p.done, p.total);
            std::fflush(stdout);
        };
    if (parsed.options->progress)
        // The kind of failure, for the window to word in Chinese.
        hooks.onFailure = [](platform::FileFailure::Kind kind) {
            std::printf("failed %s\n", platform::KindWord(kind).data());
            std::fflush(stdout);
        };
    return tarnby::exporting::Run(*parsed.options, std::cout, std::cerr, hooks);
}
