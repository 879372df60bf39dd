// tarnby-diagnose: which way of adding explains a pupil's answers, or a
// diagnostic test that tells the ways apart.
#include "diagnose/diagnose_cli.h"

#include <QStringList>
#include <chrono>
#include <iostream>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments += QString::fromLocal8Bit(argv[i]);
    const tarnby::diagnose::Parsed parsed = tarnby::diagnose::ParseArguments(arguments);
    if (parsed.help) {
        std::cout << tarnby::diagnose::Usage() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (!parsed.options) {
        std::cerr << "tarnby-diagnose: " << parsed.error << '\n';
        return tarnby::diagnose::kExitBadInput;
    }
    // A seed not given comes from the clock and is printed in the test's first comment.
    const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return tarnby::diagnose::Run(*parsed.options, seed, std::cout, std::cerr);
}
