// Recording: from the press of a button to the timeline's start, for "11111"
// on five digits. Each timed press finds the window as a teacher leaves it:
// the previous question played out (and, for the walkthrough, its question).
#include "lesson_moments.h"
#include "lesson/operations/operation_list.h"

#include <benchmark/benchmark.h>

namespace tarnby::bench {
namespace {

void BM_QuestionRecording(benchmark::State& state)
{
    LessonHarness lesson(1);
    PrepareFiveDigitLesson(lesson, kDefaultSpeed);
    platform::TButton* button = lesson.PatternButton(kAllCarryPattern);
    if (!button) {
        state.SkipWithError("no 11111 button on the five-digit panel");
        return;
    }
    button->Click();
    for (auto _ : state) {
        state.PauseTiming();
        lesson.WaitForShowWorkingButton(600);
        state.ResumeTiming();
        button->Click();  // clears the old question, records the new one, starts the timeline
    }
    state.counters["jobs"] = uf_AnimationEffect::Animation_JobCounter;
}
BENCHMARK(BM_QuestionRecording)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Argument 0: addition's "11111"; 1: subtraction's "01111", every borrow across the columns.
void BM_WalkthroughRecording(benchmark::State& state)
{
    LessonHarness lesson(1);
    PrepareFiveDigitLesson(lesson, kDefaultSpeed, uf_Tarnby::Operations()[std::size_t(state.range(0))]);
    int walkthroughJobs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!PlayAllCarryQuestion(lesson)) {
            state.SkipWithError("the show-working button never came back");
            return;
        }
        const int before = uf_AnimationEffect::Animation_JobCounter;
        state.ResumeTiming();
        lesson.ShowWorking();  // records the whole written method, starts the timeline
        walkthroughJobs = uf_AnimationEffect::Animation_JobCounter - before;
    }
    state.counters["jobs"] = walkthroughJobs;
}
BENCHMARK(BM_WalkthroughRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace tarnby::bench
