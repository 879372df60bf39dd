// A classroom computer left on all week: hundreds of pupils' turns begun and
// left from the keyboard (Ctrl+L, Return, Esc, Esc) on the window as shown,
// and the memory the program holds read before and after.
#include "harness/lesson_harness.h"
#include "heap_in_use.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace tarnby::soak {
namespace {

constexpr int kWarmUpRuns = 50;  // first uses fill Qt's caches and the lesson's history
#if defined(_WIN32)
// Under Wine each run's choice is a window of the X server's, about 2 s a
// run: fewer runs there, still ten times what a run's 21 KB needs to show.
constexpr int kRuns = 120;
#else
constexpr int kRuns = 500;
#endif
// What the runs may leave behind: allocator noise, not a per-run amount
// (each run kept 21 KB once, 10 MB over 500).
constexpr long long kAllowedGrowthBytes = 256 * 1024;

// One run as the teacher makes it: the choice, started, the turn left, and
// Esc again (which steps out of a view, or does nothing). Whether the pupils'
// turn began.
bool PractiseAndLeave(LessonHarness& lesson)
{
    QWidget* window = lesson.main().Window();
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&lesson.practice().Choice(), Qt::Key_Return);
    lesson.AdvanceBy(0.5);
    (void)lesson.Render();  // each run is on the screen, as the class sees it
    const bool practised = lesson.practice().Practising();
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    QApplication::processEvents();
    (void)lesson.Render();
    return practised;
}

TEST(PractiseAllWeek, RunsOfThePupilsTurnKeepNoMemory)
{
    LessonHarness lesson(11);
    lesson.main().Show();
    lesson.Activate();
    lesson.ChooseDigits(2);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("01")));
    for (int i = 0; i < kWarmUpRuns; ++i) PractiseAndLeave(lesson);
    ASSERT_FALSE(lesson.practice().Practising());

    const long long before = HeapInUse();
    if (before < 0) GTEST_SKIP() << "this system's allocator does not tell what it holds";
    int practised = 0;
    for (int i = 0; i < kRuns; ++i) practised += PractiseAndLeave(lesson);
    const long long after = HeapInUse();
    EXPECT_EQ(practised, kRuns) << "each run began the pupils' turn";
    EXPECT_FALSE(lesson.practice().Practising());
    std::printf("practice runs: heap in use %lld KiB before, %lld KiB after %d runs (%+.1f KiB a run)\n", before / 1024,
                after / 1024, kRuns, double(after - before) / 1024 / kRuns);
    EXPECT_LT(after - before, kAllowedGrowthBytes);
}

}  // namespace
}  // namespace tarnby::soak
