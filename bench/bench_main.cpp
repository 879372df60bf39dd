// tarnby-bench: headless Qt with the program's fonts, then Google Benchmark.
// Unless told otherwise every benchmark runs five times and reports the
// mean, median and spread of those runs.
#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    platform::PrepareHeadlessDisplay();
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();

    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (char* a : args)
        if (std::strncmp(a, "--benchmark_repetitions", 23) == 0) repetitionsGiven = true;
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!repetitionsGiven) {
        args.push_back(repetitions);
        args.push_back(aggregates);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
