// Rendering with the window's own drawing code (the scene drawn into an image,
// as TForm::RenderToImage does for every snapshot):
//  - the busiest frame of a five-digit all-carry walkthrough, at the window's
//    1024 x 768 and scaled to a projector's 1920 x 1080, drawn whole again and
//    again ("Repeated": nothing kept from the picture before) and as the lesson
//    meets it, the frame before it drawn just before ("InLesson": whatever
//    changed since that frame is drawn anew);
//  - a whole walkthrough frame by frame at 60 frames per second of lesson
//    time on the virtual clock, reported as frames per second of wall time.
#include "lesson_moments.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace tarnby::bench {
namespace {

constexpr std::uint32_t kSeed = 1;

const BusiestFrame& Busiest(uf_Tarnby::TOperation op = {})
{
    static const BusiestFrame addition = FindBusiestFrame(kSeed, kDefaultSpeed);
    static const BusiestFrame subtraction = FindBusiestFrame(kSeed, kDefaultSpeed, uf_Tarnby::kSubtraction);
    return op == uf_Tarnby::kSubtraction ? subtraction : addition;
}

void Describe(benchmark::State& state, uf_Tarnby::TOperation op = {})
{
    const BusiestFrame& b = Busiest(op);
    state.counters["frame"] = b.frame;
    state.counters["at_s"] = b.seconds;
    state.counters["labels"] = b.onScreen.labels;
    state.counters["glows"] = b.onScreen.glows;
    state.counters["moving"] = b.onScreen.moving;
}

// The previous frame is rendered at the size measured, as a window of that size would have.
std::unique_ptr<LessonHarness> LessonAtBusiestFrame(QSize size,
                                                    uf_Tarnby::TOperation op = {})
{
    auto lesson = std::make_unique<LessonHarness>(kSeed);
    PrepareFiveDigitLesson(*lesson, kDefaultSpeed, op);
    PlayAllCarryQuestion(*lesson);
    lesson->ShowWorking();
    PlayWalkthroughTo(*lesson, Busiest(op).frame, size);
    return lesson;
}

void BM_RenderBusiestFrameRepeated(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    auto lesson = LessonAtBusiestFrame(size);
    for (auto _ : state) {
        QImage image = lesson->main().RenderWholeToImage(size, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    Describe(state);
}
BENCHMARK(BM_RenderBusiestFrameRepeated)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same for the subtraction lesson's busiest frame ("01111": every borrow
// across the columns, its marks staying to the end), beside addition's.
void BM_RenderBusiestSubtractionFrameRepeated(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    auto lesson = LessonAtBusiestFrame(size, uf_Tarnby::kSubtraction);
    for (auto _ : state) {
        QImage image = lesson->main().RenderWholeToImage(size, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    Describe(state, uf_Tarnby::kSubtraction);
}
BENCHMARK(BM_RenderBusiestSubtractionFrameRepeated)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RenderBusiestFrameInLesson(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    std::unique_ptr<LessonHarness> lesson;
    for (auto _ : state) {
        state.PauseTiming();
        lesson.reset();  // one lesson at a time: the job table is the unit's
        lesson = LessonAtBusiestFrame(size);
        state.ResumeTiming();
        QImage image = lesson->main().RenderToImage(size);
        benchmark::DoNotOptimize(image.constBits());
    }
    Describe(state);
}
BENCHMARK(BM_RenderBusiestFrameInLesson)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The busiest frame at full screen: the window's size (logical pixels) and the
// display's pixel ratio (x100) as arguments. At 1920 x 1080 and 3840 x 2160
// the lesson is fitted into the screen, margins included; 1024 x 768 at ratio
// 2 is a HiDPI screen's 2048 x 1536 device pixels.
//  - "FullScreen": as the lesson meets it, the frame before it drawn just
//    before at the same size; what changed since is drawn (a lesson played to
//    that frame anew for each measurement, outside the timing);
//  - "FullScreenWhole": drawn whole, nothing kept (a window's first frame, or
//    one after a resize).
std::unique_ptr<LessonHarness> FullScreenLesson(QSize window, uf_Tarnby::TOperation op, double ratio,
                                                bool drawPrevious)
{
    auto lesson = std::make_unique<LessonHarness>(kSeed);
    lesson->main().SetWindowSize(window);
    PrepareFiveDigitLesson(*lesson, kDefaultSpeed, op);
    PlayAllCarryQuestion(*lesson);
    lesson->ShowWorking();
    const platform::Nanoseconds pressedAt = lesson->time().clock().Elapsed();
    auto frameTime = [&](int frame) { return pressedAt + platform::FromSeconds(frame / kFramesPerSecond); };
    lesson->time().AdvanceTo(frameTime(Busiest(op).frame - 1));
    if (drawPrevious) benchmark::DoNotOptimize(lesson->Render(ratio).constBits());  // as the window drew it
    lesson->time().AdvanceTo(frameTime(Busiest(op).frame));
    return lesson;
}

void DescribeFullScreen(benchmark::State& state, QSize window, double ratio, uf_Tarnby::TOperation op)
{
    Describe(state, op);
    state.counters["device_px"] = double(std::lround(window.width() * ratio) * std::lround(window.height() * ratio));
}

void RenderBusiestFullScreen(benchmark::State& state, uf_Tarnby::TOperation op)
{
    const QSize window(int(state.range(0)), int(state.range(1)));
    const double ratio = double(state.range(2)) / 100;
    std::unique_ptr<LessonHarness> lesson;
    for (auto _ : state) {
        state.PauseTiming();
        lesson.reset();  // one lesson at a time: the job table is the unit's
        lesson = FullScreenLesson(window, op, ratio, true);
        state.ResumeTiming();
        QImage image = lesson->Render(ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
    DescribeFullScreen(state, window, ratio, op);
}

void RenderBusiestFullScreenWhole(benchmark::State& state, uf_Tarnby::TOperation op)
{
    const QSize window(int(state.range(0)), int(state.range(1)));
    const double ratio = double(state.range(2)) / 100;
    auto lesson = FullScreenLesson(window, op, ratio, false);
    for (auto _ : state) {
        QImage image = lesson->main().RenderWholeToImage(window, ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
    DescribeFullScreen(state, window, ratio, op);
}

void BM_RenderBusiestFrameFullScreen(benchmark::State& state)
{
    RenderBusiestFullScreen(state, uf_Tarnby::kAddition);
}
void BM_RenderBusiestSubtractionFrameFullScreen(benchmark::State& state)
{
    RenderBusiestFullScreen(state, uf_Tarnby::kSubtraction);
}
void BM_RenderBusiestFrameFullScreenWhole(benchmark::State& state)
{
    RenderBusiestFullScreenWhole(state, uf_Tarnby::kAddition);
}
void BM_RenderBusiestSubtractionFrameFullScreenWhole(benchmark::State& state)
{
    RenderBusiestFullScreenWhole(state, uf_Tarnby::kSubtraction);
}
constexpr int kLessonsPlayed = 20;  // each measurement plays a lesson to the frame before
BENCHMARK(BM_RenderBusiestFrameFullScreen)
    ->Args({1920, 1080, 100})
    ->Args({3840, 2160, 100})
    ->Args({1024, 768, 200})
    ->Iterations(kLessonsPlayed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderBusiestSubtractionFrameFullScreen)
    ->Args({1920, 1080, 100})
    ->Args({3840, 2160, 100})
    ->Iterations(kLessonsPlayed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderBusiestFrameFullScreenWhole)
    ->Args({1920, 1080, 100})
    ->Args({3840, 2160, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderBusiestSubtractionFrameFullScreenWhole)
    ->Args({1920, 1080, 100})
    ->Args({3840, 2160, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

void BM_WalkthroughFrameByFrame(benchmark::State& state)
{
    const double speed = double(state.range(0));
    const QSize size(1024, 768);
    double frames = 0, wall = 0, lessonSeconds = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        auto lesson = std::make_unique<LessonHarness>(kSeed);
        PrepareFiveDigitLesson(*lesson, speed);
        PlayAllCarryQuestion(*lesson);
        lesson->ShowWorking();
        const platform::Nanoseconds pressedAt = lesson->time().clock().Elapsed();
        state.ResumeTiming();

        using Clock = std::chrono::steady_clock;
        const auto begin = Clock::now();
        int frame = 0;
        while (Running(*lesson)) {
            ++frame;
            const auto f0 = Clock::now();
            lesson->time().AdvanceTo(pressedAt + platform::FromSeconds(frame / kFramesPerSecond));
            QImage image = lesson->main().RenderToImage(size);
            benchmark::DoNotOptimize(image.constBits());
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - f0).count());
        }
        wall += std::chrono::duration<double>(Clock::now() - begin).count();
        frames += frame;
        lessonSeconds += frame / kFramesPerSecond;

        state.PauseTiming();
        lesson.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["lesson_s"] = lessonSeconds / double(state.iterations());
    state.counters["fps"] = frames / wall;
    state.counters["x_realtime"] = frames / wall / kFramesPerSecond;
    state.counters["frame_p50_ms"] = Percentile(frameMs, 0.50);
    state.counters["frame_p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["frame_max_ms"] = Percentile(frameMs, 1.0);
}
BENCHMARK(BM_WalkthroughFrameByFrame)
    ->Arg(int(kFastestSpeed))
    ->Arg(int(kDefaultSpeed))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tarnby::bench
