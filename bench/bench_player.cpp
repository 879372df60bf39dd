// Seeking: a five-digit all-carry walkthrough at the slowest speed (125), the
// lesson player moved to moments spread over the whole lesson (in the
// presentation, the wait for the button, mid-glide, exactly on the step's
// beats), each seek timed until its first frame is drawn at 1024 x 768.
// Reported per seek: median, 99th percentile and the slowest, in ms.
#include "lesson_moments.h"

#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <vector>

namespace tarnby::bench {
namespace {

constexpr double kSlowestSpeed = 125;
constexpr int kMoments = 400;

void BM_SeekUntilFirstFrameDrawn(benchmark::State& state)
{
    LessonHarness lesson(1);
    PrepareFiveDigitLesson(lesson, kSlowestSpeed);
    PlayAllCarryQuestion(lesson);
    lesson.ShowWorking();
    LessonPlayer& player = lesson.player();
    const platform::Nanoseconds length = player.Length();
    // Moments anywhere, half of them exactly on a beat of the 5 ms step.
    std::mt19937 random(7);
    std::uniform_int_distribution<platform::Nanoseconds> anywhere(0, length);
    std::vector<platform::Nanoseconds> moments;
    for (int i = 0; i < kMoments; ++i) {
        platform::Nanoseconds m = anywhere(random);
        if (i % 2) m -= m % (5 * platform::kNanosPerMilli);
        moments.push_back(m);
    }
    std::vector<double> ms;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.SeekTo(moments[next++ % moments.size()]);
        QImage frame = lesson.Render();
        benchmark::DoNotOptimize(frame.constBits());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["lesson_s"] = platform::ToSeconds(length);
}
BENCHMARK(BM_SeekUntilFirstFrameDrawn)->Iterations(kMoments)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnby::bench
