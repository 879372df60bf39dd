// tarnby-trace: prints the job table of a question as JSON Lines and renders
// snapshots of the window, driving the real lesson on virtual time.
#include "trace/trace.h"

#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// A closed standard output is found before anything opens a file that would
// take its place (and receive the trace); elsewhere the failed write finds it.
bool StandardOutputOpen()
{
#if defined(__unix__) || defined(__APPLE__)
    return fcntl(STDOUT_FILENO, F_GETFD) != -1;
#else
    return true;
#endif
}

// The table is the same bytes on every system: Windows' text mode would write
// each line's end as \r\n.
void WriteStandardOutputAsBytes()
{
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace

int main(int argc, char* argv[])
{
    WriteStandardOutputAsBytes();
    if (!StandardOutputOpen()) {
        std::cerr << "tarnby-trace: standard output is closed\n";
        return 1;
    }
    platform::PrepareHeadlessDisplay();
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    const tarnby::trace::Parsed parsed = tarnby::trace::ParseArguments(app.arguments().mid(1));
    if (parsed.help) {
        std::cout << tarnby::trace::Usage() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (!parsed.options) {
        std::cerr << "tarnby-trace: " << parsed.error << '\n';
        return 2;
    }
    return tarnby::trace::Run(*parsed.options, std::cout, std::cerr);
}
