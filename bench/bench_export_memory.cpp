// The peak memory of a whole export, the tool as a teacher runs it: the
// five-digit all-carry lesson at speed 30 (the default) and at 125 (the
// slowest, about four times as long), as MP4 and GIF at their default sizes.
// A bounded export needs about the same at both speeds. Reported: the
// tarnby-export process's peak resident memory ("peak_MB", its rusage
// maximum), its CPU seconds, and the lesson's length. Peak memory hardly
// varies from run to run, so each export runs once.
#include "export/export_options.h"
#include "export/lesson_player.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>
#ifdef __linux__
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

namespace tarnby::bench {
namespace {

using namespace tarnby::exporting;

struct ChildUsage {
    bool ok = false;
    double peakMegabytes = 0;
    double cpuSeconds = 0;
};

#ifdef __linux__
// Runs the program with its output thrown away and returns what the kernel
// counted for it alone (wait4's rusage, not the sum over all children).
ChildUsage RunMeasured(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ChildUsage usage;
    if (spawned != 0) return usage;
    int status = 0;
    rusage used{};
    if (wait4(pid, &status, 0, &used) != pid) return usage;
    usage.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    usage.peakMegabytes = double(used.ru_maxrss) / 1024;  // kilobytes on Linux
    usage.cpuSeconds = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                       double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    return usage;
}
#endif

void BM_ExportPeakMemory(benchmark::State& state, const char* name, const char* speed)
{
#ifdef __linux__
    QTemporaryDir dir;
    const QString out = dir.filePath(QString::fromLatin1(name));
    const std::vector<QString> arguments = {"--digits", "5", "--pattern", "11111", "--seed", "1",
                                            "--speed",  speed, "--out",   out};
    const Options options = *ParseArguments(arguments).options;
    std::vector<std::string> command = {TARNBY_EXPORT_TOOL};
    for (const QString& a : arguments) command.push_back(a.toStdString());
    ChildUsage usage;
    for (auto _ : state) {
        usage = RunMeasured(command);
        if (!usage.ok) state.SkipWithError("tarnby-export failed");
    }
    state.counters["peak_MB"] = usage.peakMegabytes;
    state.counters["cpu_s"] = usage.cpuSeconds;
    state.counters["lesson_s"] = FrameCount(LessonLength(options, 1), options.fps) / options.fps;
#else
    // Another system's peak memory of a child process would need its own call.
    for (auto _ : state) state.SkipWithError("measured on Linux only");
    (void)name;
    (void)speed;
#endif
}
BENCHMARK_CAPTURE(BM_ExportPeakMemory, mp4_speed30, "lesson.mp4", "30")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportPeakMemory, mp4_speed125, "lesson.mp4", "125")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportPeakMemory, gif_speed30, "lesson.gif", "30")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportPeakMemory, gif_speed125, "lesson.gif", "125")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace tarnby::bench
