// Timers on virtual time: when they fire, when they do not, and being freed.
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace platform;

class TimerTest : public ::testing::Test {
protected:
    // Fire times in milliseconds, read from the clock inside the handler.
    TTimer* NewTimer(int intervalMs, std::vector<Nanoseconds>* log)
    {
        auto* t = new TTimer(&app);
        t->SetInterval(intervalMs);
        // The log is held by pointer, so the vector must live until the timer's last tick. The
        // division turns nanoseconds into whole milliseconds.
        t->SetOnTimer([this, log](TObject*) { log->push_back(vt.clock().Elapsed() / kNanosPerMilli); });
        return t;
    }

    VirtualTime vt;
    // Declared after vt because it is built on vt's runtime; members are destroyed in reverse, so
    // the application goes first.
    TApplication app{vt.runtime()};
};

TEST_F(TimerTest, FiresEveryIntervalWhileEnabled)
{
    std::vector<Nanoseconds> fired;
    NewTimer(100, &fired);
    vt.AdvanceBy(0.55);
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{100, 200, 300, 400, 500}));
    // Reaches exactly 600 ms, and a tick due at the very end of an advance still fires.
    vt.AdvanceBy(0.05);
    EXPECT_EQ(fired.size(), 6u);
    EXPECT_EQ(fired.back(), 600);
}

TEST_F(TimerTest, SenderIsTheTimer)
{
    auto* t = new TTimer(&app);
    t->SetInterval(10);
    TObject* sender = nullptr;
    t->SetOnTimer([&](TObject* s) { sender = s; });
    vt.AdvanceBy(0.01);
    EXPECT_EQ(sender, t);
}

TEST_F(TimerTest, TimerWithoutHandlerIsNotScheduled)
{
    auto* t = new TTimer(&app);  // enabled, 1000 ms, nothing to do
    EXPECT_TRUE(t->Enabled());
    // An empty NextDue means that nothing is armed. Setting a handler arms the timer a full
    // interval ahead, and clearing it disarms the timer again.
    EXPECT_FALSE(vt.runtime().NextDue());
    t->SetOnTimer([](TObject*) {});
    EXPECT_EQ(vt.runtime().NextDue(), 1000 * kNanosPerMilli);
    t->SetOnTimer(nullptr);
    EXPECT_FALSE(vt.runtime().NextDue());
}

TEST_F(TimerTest, DisabledTimerNeverFires)
{
    std::vector<Nanoseconds> fired;
    auto* t = new TTimer(&app);
    // Switched off before the interval and handler are set, so neither of those setters may arm
    // it.
    t->SetEnabled(false);
    t->SetInterval(10);
    t->SetOnTimer([&](TObject*) { fired.push_back(0); });
    EXPECT_FALSE(vt.runtime().NextDue());
    vt.AdvanceBy(5.0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, DisablingStopsAndEnablingCountsTheIntervalFromThen)
{
    std::vector<Nanoseconds> fired;
    TTimer* t = NewTimer(100, &fired);
    vt.AdvanceBy(0.25);
    t->SetEnabled(false);
    vt.AdvanceBy(1.0);
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{100, 200}));
    t->SetEnabled(true);  // at 1250 ms
    vt.AdvanceBy(0.25);
    // At 250 ms, 50 ms were left until the next tick. That remainder is dropped: the count starts
    // anew at 1250, giving 1350 and 1450.
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{100, 200, 1350, 1450}));
}

TEST_F(TimerTest, ChangingTheIntervalReschedulesFromNow)
{
    std::vector<Nanoseconds> fired;
    TTimer* t = NewTimer(1000, &fired);
    vt.AdvanceBy(0.5);
    t->SetInterval(200);
    vt.AdvanceBy(0.5);
    // The change comes at 500 ms, so ticks fall at 700 and 900. The old tick at 1000 must be gone,
    // or it would show up here.
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{700, 900}));
}

TEST_F(TimerTest, AnIntervalOfZeroOrLessNeverFires)
{
    for (int interval : {0, -5}) {
        std::vector<Nanoseconds> fired;
        TTimer* t = NewTimer(interval, &fired);
        EXPECT_FALSE(vt.runtime().NextDue()) << interval;
        vt.AdvanceBy(1.0);
        EXPECT_TRUE(fired.empty()) << interval;
        // Freed before the log goes out of scope, since the handler points to it.
        delete t;
    }
}

TEST_F(TimerTest, HandlerThatDisablesItsTimerFiresOnce)
{
    int count = 0;
    auto* t = new TTimer(&app);
    t->SetInterval(50);
    t->SetOnTimer([&](TObject* s) {
        ++count;
        // Disabling inside the handler must win over arming the next tick, or count would go on
        // rising.
        static_cast<TTimer*>(s)->SetEnabled(false);
    });
    vt.AdvanceBy(1.0);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(vt.runtime().NextDue());
}

TEST_F(TimerTest, TimerFreedWhileEnabledNeverFiresAgain)
{
    std::vector<Nanoseconds> fired;
    TTimer* t = NewTimer(100, &fired);
    vt.AdvanceBy(0.15);
    delete t;
    EXPECT_FALSE(vt.runtime().NextDue());
    // The freed timer must also have left its owner's list.
    EXPECT_EQ(app.ComponentCount(), 0);
    vt.AdvanceBy(1.0);
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{100}));
}

TEST_F(TimerTest, TimerMayFreeItselfInItsHandler)
{
    int count = 0;
    auto* t = new TTimer(&app);
    t->SetInterval(100);
    t->SetOnTimer([&](TObject* s) {
        ++count;
        // Comes last, because the timer that the handler was set on is gone afterwards.
        delete s;
    });
    std::vector<Nanoseconds> other;
    NewTimer(100, &other);  // due at the same moments, armed later
    vt.AdvanceBy(0.35);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(other, (std::vector<Nanoseconds>{100, 200, 300}));
}

TEST_F(TimerTest, TimerFreedByAnotherTimerDueAtTheSameMomentDoesNotFire)
{
    std::vector<Nanoseconds> victim;
    // Declared before the killer because its handler captures this variable by reference; the
    // timer itself is made later.
    TTimer* first = nullptr;
    auto* killer = new TTimer(&app);
    killer->SetInterval(100);
    killer->SetOnTimer([&](TObject*) {
        delete first;
        // The killer ticks again at 200 ms and later, and deleting a null pointer does nothing,
        // where a stale one would be freed twice.
        first = nullptr;
    });
    first = NewTimer(100, &victim);  // armed after the killer: fires after it
    vt.AdvanceBy(0.5);
    EXPECT_TRUE(victim.empty());
}

TEST_F(TimerTest, TimersFireInTimeOrderAndTiesInTheOrderTheyWereArmed)
{
    std::vector<std::pair<Nanoseconds, char>> fired;
    const auto make = [&](int ms, char name) {
        auto* t = new TTimer(&app);
        t->SetInterval(ms);
        // The name is captured by value because the parameter is gone by the time the timer fires.
        t->SetOnTimer([&, name](TObject*) { fired.emplace_back(vt.clock().Elapsed() / kNanosPerMilli, name); });
    };
    make(30, 'a');
    make(20, 'b');
    make(20, 'c');
    vt.AdvanceBy(0.05);
    // The 30 ms timer was armed first yet comes after both 20 ms ones; arming order decides only
    // between equal times. Its second tick, at 60, lies beyond the 50 ms advanced.
    const std::vector<std::pair<Nanoseconds, char>> expected{{20, 'b'}, {20, 'c'}, {30, 'a'}, {40, 'b'}, {40, 'c'}};
    EXPECT_EQ(fired, expected);
}

TEST_F(TimerTest, LateTicksAreNotCaughtUp)
{
    // A busy program wakes up late: one tick, and the next a whole interval later.
    std::vector<Nanoseconds> fired;
    NewTimer(100, &fired);
    // Moves the clock without running timers, unlike AdvanceBy, so ten intervals have passed when
    // RunDue looks.
    vt.clock().Set(FromSeconds(1.03));
    vt.runtime().RunDue();
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{1030}));
    // Counted from the late tick, 1030 + 100, and not from the old grid, which would give 1100.
    EXPECT_EQ(vt.runtime().NextDue(), FromSeconds(1.13));
}

TEST_F(TimerTest, TimerStartedFromAHandlerRunsOnTheSameTimeLine)
{
    std::vector<Nanoseconds> inner;
    auto* outer = new TTimer(&app);
    outer->SetInterval(100);
    outer->SetOnTimer([&](TObject* s) {
        static_cast<TTimer*>(s)->SetEnabled(false);
        NewTimer(30, &inner);
    });
    vt.AdvanceBy(0.2);
    // The inner timer is armed at 100 ms, in the middle of the advance, so it ticks at 130, 160
    // and 190 within the same call.
    EXPECT_EQ(inner, (std::vector<Nanoseconds>{130, 160, 190}));
}

}  // namespace
