// One step of the timeline with 1,000 pending jobs of which 10 are due. The
// jobs are label jobs (the lesson's most common kind): a due one shows its
// label and starts its growth and fade-in. Only the step itself is timed;
// between steps the carried-out labels are hidden again and the table restored.
#include "lesson_moments.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace tarnby::bench {
namespace {

using namespace uf_AnimationEffect;

constexpr int kPending = 1000;
constexpr int kDue = 10;

void BM_TimelineStep(benchmark::State& state)
{
    LessonHarness lesson(1);
    lesson.ChooseDigits(kFiveDigits);
    TfAnimation& timeline = lesson.timeline();
    platform::TControl* grid = lesson.main().paneCAL_Left;
    timeline.Reset();
    std::vector<int> dueJobs;
    for (int i = 0; i < kPending; ++i) {
        const bool due = i % (kPending / kDue) == kPending / kDue / 2;
        timeline.Create_Label_Animation(grid, 10.0 * (i % 50), 10.0 * (i / 50), due ? 0.0 : 1000.0, 1.8,
                                        QString::number(i % 10), QString::fromUtf8(platform::FontNames::InkFree), 36,
                                        platform::TAlphaColors::Red, 48, 48, platform::TTextAlign::Center,
                                        platform::TTextAlign::Center);
        if (due) dueJobs.push_back(Animation_JobCounter);
    }
    timeline.Start();
    auto& clock = lesson.time().clock();
    clock.Set(clock.Elapsed() + platform::FromSeconds(0.5));  // the due jobs' time has passed
    const TNbrArray pending = Animation_Job;

    std::size_t carriedOut = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        timeline.timStepByStepTimer(timeline.timStepByStep);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());

        carriedOut = pending.size() - Animation_Job.size();
        for (int j : dueJobs) {
            Animation_Label[j]->SetVisible(false);
            Animation_FontSize[j]->SetEnabled(false);
            Animation_Opacity[j]->SetEnabled(false);
        }
        lesson.time().runtime().TickAnimations();  // drops the stopped animations, as the next frame would
        Animation_Job = pending;
    }
    if (carriedOut != kDue) state.SkipWithError("the step did not carry out exactly the due jobs");
    state.counters["pending"] = double(pending.size());
    state.counters["due"] = double(carriedOut);
}
BENCHMARK(BM_TimelineStep)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
}  // namespace tarnby::bench
