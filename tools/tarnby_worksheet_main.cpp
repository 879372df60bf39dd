// tarnby-worksheet: an A4 worksheet PDF with its answer key, from a question
// set file or from a digit count and carry patterns with a count and a seed.
#include "platform/display_setup.h"
#include "platform/fonts.h"
#include "worksheet/worksheet_cli.h"

#include <QGuiApplication>
#include <chrono>
#include <iostream>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments += QString::fromLocal8Bit(argv[i]);
    const tarnby::worksheet::Parsed parsed = tarnby::worksheet::ParseArguments(arguments);
    if (parsed.help) {
        std::cout << tarnby::worksheet::Usage() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (!parsed.options) {
        std::cerr << "tarnby-worksheet: " << parsed.error << '\n';
        return 2;
    }
    platform::PrepareHeadlessDisplay();  // a PDF needs no display
    QGuiApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    // A seed not given comes from the clock and is printed, so the sheet can be made again.
    const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return tarnby::worksheet::Run(*parsed.options, seed, std::cout, std::cerr);
}
