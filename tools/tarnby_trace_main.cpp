// tarnby-trace: prints the job table of a question as JSON Lines and renders
// snapshots of the window, driving the real lesson on virtual time.
#include "trace/trace.h"

#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
    platform::PrepareHeadlessDisplay();
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    const tarnby::trace::Parsed parsed = tarnby::trace::ParseArguments(app.arguments().mid(1));
    if (!parsed.options) {
        std::cerr << "tarnby-trace: " << parsed.error << '\n';
        return 2;
    }
    return tarnby::trace::Run(*parsed.options, std::cout, std::cerr);
}
