// The export of a five-digit all-carry question and its walkthrough at speed
// 30, as a teacher would ask for it: MP4 at 1920 x 1080 and 30 frames a
// second, GIF at its default 1024 wide and 15 frames a second. Reported:
// lesson seconds exported per wall-clock second ("x_realtime"), the file's
// size, for the MP4 its megabytes per minute of lesson, and beside the
// export's seconds ("export_s") its floor measured in the same run on the
// same frames ("floor_s", export_floors.h: libx264 alone for the MP4,
// FFmpeg's own two-pass GIF for the GIF) and the ratio ("x_floor"). One
// export per run (each takes tens of seconds); the suite's repetitions still apply.
#include "export/export_options.h"
#include "export/export_run.h"
#include "export/lesson_player.h"
#include "export_floors.h"

extern "C" {
#include <libavutil/log.h>
}
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sstream>

namespace tarnby::bench {
namespace {

using namespace tarnby::exporting;

using Floor = double (*)(const Options&, std::uint32_t);

void BM_ExportAllCarryLesson(benchmark::State& state, const char* name, Floor floor)
{
    av_log_set_level(AV_LOG_QUIET);
    QTemporaryDir dir;
    const QString out = dir.filePath(QString::fromLatin1(name));
    const std::vector<QString> arguments = {"--digits", "5",  "--pattern", "11111", "--seed",
                                            "1",        "--speed", "30", "--out",     out};
    const Options options = *ParseArguments(arguments).options;
    const double lessonSeconds = FrameCount(LessonLength(options, 1), options.fps) / options.fps;
    double wallSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::ostringstream log, err;
        if (Run(options, log, err) != 0) state.SkipWithError(err.str().c_str());
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Its own time is taken inside; the frames it prepares are not counted.
        state.PauseTiming();
        floorSeconds += floor(options, 1);
        state.ResumeTiming();
    }
    const double bytes = double(QFileInfo(out).size());
    state.counters["lesson_s"] = lessonSeconds;
    state.counters["x_realtime"] = lessonSeconds * double(state.iterations()) / wallSeconds;
    state.counters["export_s"] = wallSeconds / double(state.iterations());
    state.counters["floor_s"] = floorSeconds / double(state.iterations());
    state.counters["x_floor"] = wallSeconds / floorSeconds;
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["MB_per_lesson_min"] = bytes / 1e6 / (lessonSeconds / 60);
    state.counters["width"] = options.size.width();
    state.counters["fps"] = options.fps;
}
BENCHMARK_CAPTURE(BM_ExportAllCarryLesson, mp4_1920x1080_30fps, "lesson.mp4", &EncoderAloneSeconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportAllCarryLesson, gif_1024_15fps, "lesson.gif", &FfmpegGifSeconds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace tarnby::bench
