// Random teacher actions on a whole lesson, seeded: fast clicks, double
// clicks, presses during animations, digit-count switches mid-question, the
// speed slider at any moment, hovering, and waits from an instant to a day.
// A short run is part of the normal tests; set TARNBY_SOAK_ACTIONS (and
// TARNBY_SOAK_SEED) for a long one.
#include "teacher_soak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#if defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace tarnby::soak {
namespace {

constexpr long long kShortRunActions = 2000;
constexpr std::uint32_t kDefaultSeed = 20260901;

long long EnvNumber(const char* name, long long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    return end && *end == '\0' && v > 0 ? v : fallback;
}

long PeakMemoryKiB()
{
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return long(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

TEST(Soak, RandomTeacherActionsKeepTheLessonSound)
{
    const auto seed = static_cast<std::uint32_t>(EnvNumber("TARNBY_SOAK_SEED", kDefaultSeed));
    const long long actions = EnvNumber("TARNBY_SOAK_ACTIONS", kShortRunActions);
    TeacherSoak soak(seed);
    soak.Run(actions);
    ASSERT_FALSE(soak.Failed()) << soak.Failure();

    const SoakFigures& f = soak.Figures();
    EXPECT_EQ(f.actions, actions);
    // The run reached what it is for: questions, walkthroughs played to the
    // end and checked on the board, and quiet moments.
    EXPECT_GT(f.questions, 0);
    EXPECT_GT(f.answersChecked, 0);
    EXPECT_GT(f.quietChecks, 0);
    EXPECT_GT(f.seeks, 0);
    EXPECT_GT(f.pauses, 0);
    EXPECT_GT(f.practiceChecks, 0);
    std::printf("soak: seed %u, %lld actions, %lld questions, %lld walkthroughs (%lld answers checked), "
                "%lld seeks, %lld pauses, %lld pupils' checks, %lld jobs carried out, %.0f s of lesson time, "
                "peak memory %ld KiB\n",
                seed, f.actions, f.questions, f.walkthroughs, f.answersChecked, f.seeks, f.pauses, f.practiceChecks,
                f.jobsCarriedOut, f.virtualSeconds, PeakMemoryKiB());
}

// The same seed gives the same lesson, action for action.
TEST(Soak, TheSameSeedRepeatsTheSameRun)
{
    auto run = [](std::uint32_t seed) {
        TeacherSoak soak(seed);
        soak.Run(250);
        EXPECT_FALSE(soak.Failed()) << soak.Failure();
        const SoakFigures& f = soak.Figures();
        std::vector<double> board;
        for (int j = 1; j <= uf_AnimationEffect::Animation_JobCounter; ++j)
            board.push_back(uf_AnimationEffect::Animation_JobStart[j]);
        return std::tuple(f.questions, f.walkthroughs, f.jobsCarriedOut, f.virtualSeconds, board);
    };
    const auto first = run(5);
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

}  // namespace
}  // namespace tarnby::soak
