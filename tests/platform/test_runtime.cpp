// The runtime's schedule: idle when nothing is due, frames at 60 Hz, timers and
// frames in time order, and the drivers that move time.
#include "platform/float_animation.h"
#include "platform/form.h"
#include "platform/realtime_driver.h"
#include "platform/timer.h"
#include "platform/virtual_time.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace platform;

// A control that records every value an animation writes, with the time of writing.
class WriteLog : public TControl {
public:
    WriteLog(TComponent* owner, TControl* parent, const Clock& clock) : TControl(owner), clock_(clock)
    {
        SetParent(parent);
    }
    void SetAnimated(TAnimatedProperty p, double value) override
    {
        writes.push_back({clock_.Elapsed(), value});
        TControl::SetAnimated(p, value);
    }
    struct Write {
        Nanoseconds at;
        double value;
    };
    std::vector<Write> writes;

private:
    const Clock& clock_;
};

// An animation of a control's property, made but not started.
TFloatAnimation* NewAnimation(TControl* target, const char* property, double from, double to, double seconds)
{
    auto* a = new TFloatAnimation(target);
    a->SetParent(target);
    a->SetPropertyName(QString::fromLatin1(property));
    a->SetStartValue(from);
    a->SetStopValue(to);
    a->SetDuration(seconds);
    return a;
}

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : form(new TForm(&app)) {}

    Runtime& runtime() { return vt.runtime(); }

    VirtualTime vt;
    TApplication app{vt.runtime()};
    TForm* form;
};

TEST_F(RuntimeTest, NothingIsDueWithoutTimersOrAnimations)
{
    EXPECT_FALSE(runtime().NextDue());
    EXPECT_TRUE(runtime().Idle());
    // Controls, effects and idle animations schedule nothing.
    auto* c = new TControl(form);
    c->SetParent(form);
    NewAnimation(c, "Opacity", 0, 1, 1.0);
    EXPECT_FALSE(runtime().NextDue());
    vt.AdvanceBy(10.0);
    EXPECT_FALSE(runtime().NextDue());
}

TEST_F(RuntimeTest, RunningAnimationAsksForFramesAt60HzUntilItEnds)
{
    auto* c = new TControl(form);
    c->SetParent(form);
    TFloatAnimation* a = NewAnimation(c, "Position.X", 0, 100, 0.5);
    vt.AdvanceBy(1.0);
    a->SetEnabled(true);
    EXPECT_EQ(runtime().NextDue(), FromSeconds(1.0) + Runtime::kFrameInterval);
    EXPECT_EQ(runtime().RunningAnimationCount(), 1u);
    vt.AdvanceBy(0.25);
    EXPECT_TRUE(runtime().NextDue());
    vt.AdvanceBy(0.25);
    EXPECT_FALSE(a->Running());
    EXPECT_EQ(runtime().RunningAnimationCount(), 0u);
    EXPECT_FALSE(runtime().NextDue());
}

TEST_F(RuntimeTest, StoppingTheLastAnimationLeavesNothingDue)
{
    auto* c = new TControl(form);
    c->SetParent(form);
    TFloatAnimation* a = NewAnimation(c, "Position.X", 0, 100, 5.0);
    TFloatAnimation* b = NewAnimation(c, "Position.Y", 0, 100, 5.0);
    a->SetEnabled(true);
    b->SetEnabled(true);
    vt.AdvanceBy(0.1);

    a->SetEnabled(false);
    EXPECT_TRUE(runtime().NextDue()) << "one is still running";
    b->SetEnabled(false);
    EXPECT_EQ(runtime().RunningAnimationCount(), 0u);
    EXPECT_FALSE(runtime().NextDue());

    // The same when the animation goes away with its control.
    b->SetEnabled(true);
    ASSERT_TRUE(runtime().NextDue());
    delete c;
    EXPECT_FALSE(runtime().NextDue());
}

TEST_F(RuntimeTest, ScheduleListenerHearsStartsAndStops)
{
    auto* c = new TControl(form);
    c->SetParent(form);
    TFloatAnimation* a = NewAnimation(c, "Position.X", 0, 100, 5.0);
    std::vector<bool> idleWhenTold;
    runtime().SetScheduleListener([&] { idleWhenTold.push_back(runtime().Idle()); });
    a->SetEnabled(true);
    ASSERT_FALSE(idleWhenTold.empty());
    EXPECT_FALSE(idleWhenTold.back());
    a->SetEnabled(false);
    ASSERT_FALSE(idleWhenTold.empty());
    EXPECT_TRUE(idleWhenTold.back()) << "a driver told last that work is due keeps waking up";

    auto* t = new TTimer(&app);
    t->SetInterval(100);
    t->SetOnTimer([](TObject*) {});
    EXPECT_FALSE(idleWhenTold.back());
    delete t;
    EXPECT_TRUE(idleWhenTold.back());
    runtime().SetScheduleListener({});
}

TEST_F(RuntimeTest, FramesComeEveryFrameIntervalAndWriteTheValueForThatMoment)
{
    auto* c = new WriteLog(form, form, vt.clock());
    NewAnimation(c, "Position.X", 0, 300, 1.0)->SetEnabled(true);
    vt.AdvanceBy(0.1);
    const auto& w = c->writes;
    ASSERT_EQ(w.size(), 8u);  // the start, six frames, the exact value for the moment
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(w[i].at, Nanoseconds(i) * Runtime::kFrameInterval) << i;
    EXPECT_EQ(w.back().at, FromSeconds(0.1));
    for (const auto& write : w) EXPECT_NEAR(write.value, 300 * ToSeconds(write.at), 1e-9);
    EXPECT_DOUBLE_EQ(c->X(), 30.0);
}

TEST_F(RuntimeTest, TimersAndFramesRunInTimeOrder)
{
    auto* c = new TControl(form);
    c->SetParent(form);
    NewAnimation(c, "Position.X", 0, 600, 1.0)->SetEnabled(true);
    std::vector<std::pair<double, double>> seen;  // (time, X) at each tick
    auto* t = new TTimer(&app);
    t->SetInterval(250);
    t->SetOnTimer([&](TObject*) { seen.emplace_back(vt.Seconds(), c->X()); });
    vt.AdvanceBy(1.2);
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [time, x] : seen) {
        // The frames up to the tick have run, none after it.
        EXPECT_LE(x, 600 * time + 1e-6) << time;
        EXPECT_GE(x, 600 * (time - ToSeconds(Runtime::kFrameInterval)) - 1e-6) << time;
    }
    EXPECT_DOUBLE_EQ(c->X(), 600.0);
}

TEST_F(RuntimeTest, RunUntilIdleFinishesAnimationsAndStopsAtTheLimit)
{
    auto* c = new TControl(form);
    c->SetParent(form);
    NewAnimation(c, "Position.Y", 10, 20, 2.0)->SetEnabled(true);
    vt.RunUntilIdle();
    EXPECT_DOUBLE_EQ(c->Y(), 20.0);
    EXPECT_TRUE(runtime().Idle());
    EXPECT_GE(vt.Seconds(), 2.0);
    EXPECT_LT(vt.Seconds(), 2.0 + 2 * ToSeconds(Runtime::kFrameInterval));

    // A timer keeps the runtime busy for ever: the limit ends the run.
    int ticks = 0;
    auto* t = new TTimer(&app);
    t->SetInterval(100);
    t->SetOnTimer([&](TObject*) { ++ticks; });
    vt.RunUntilIdle(1.0);
    EXPECT_EQ(ticks, 10);
}

TEST_F(RuntimeTest, RealtimeDriverRunsWhatIsDueFromTheEventLoop)
{
    RealtimeDriver driver(runtime());
    int ticks = 0;
    auto* t = new TTimer(&app);
    t->SetInterval(100);
    t->SetOnTimer([&](TObject*) { ++ticks; });
    // Move the clock past the tick, then let a schedule change re-arm the driver:
    // the tick is overdue, so the driver wakes at the next pass of the event loop.
    vt.clock().Set(FromSeconds(0.5));
    auto* wake = new TTimer(&app);
    wake->SetInterval(10'000);
    wake->SetOnTimer([](TObject*) {});
    for (int pass = 0; pass < 20 && ticks == 0; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(runtime().NextDue(), FromSeconds(0.6));
}

// A small lesson on one control: glides on X and Y that overlap and end at
// different frames, a step-like timer (quiet until its next action's moment)
// whose actions start glides from the value they find, and a reader timer
// that notes what it sees. Played straight, or replayed to a limit visiting
// only what SkipWhatChangesNothing leaves.
class SkippingLesson {
public:
    struct Outcome {
        std::vector<double> seen;  // the reader's notes and the actions' starting values
        double x = 0, y = 0;
        std::optional<Nanoseconds> nextDue;
        int beats = 0;  // the step-like timer's beats carried out
        bool operator==(const Outcome& o) const
        {
            return seen == o.seen && x == o.x && y == o.y && nextDue == o.nextDue;
        }
    };

    SkippingLesson()
    {
        target->SetParent(form);
        Glide("Position.X", 0, 600, 1.0)->SetEnabled(true);
        Glide("Position.Y", 0, 50, 0.3)->SetEnabled(true);  // ends inside the frame rhythm
        // Against X's running glide, from wherever X stands: both write X.
        TFloatAnimation* back = Glide("Position.X", 0, 0, 0.25, true);
        // After every glide ended: the frames start a new rhythm.
        TFloatAnimation* late = Glide("Position.Y", 0, 200, 0.2, true);
        actions = {{FromSeconds(0.403), back}, {FromSeconds(1.5005), late}};
        step->SetInterval(5);
        step->SetOnTimer([this](TObject*) {
            ++beats;
            const Nanoseconds now = vt.runtime().Elapsed();
            while (next < actions.size() && actions[next].due < now) {
                actions[next].glide->SetEnabled(true);
                seen.push_back(actions[next].glide->PropertyName() == QLatin1String("Position.X") ? target->X()
                                                                                                   : target->Y());
                ++next;
            }
            if (next == actions.size()) step->SetEnabled(false);
        });
        step->QuietUntil = [this]() -> std::optional<Nanoseconds> {
            if (next == actions.size()) return std::nullopt;
            return actions[next].due + 1;
        };
        reader->SetInterval(250);
        reader->SetOnTimer([this](TObject*) {
            seen.push_back(target->X());
            seen.push_back(target->Y());
        });
    }

    Outcome Straight(Nanoseconds limit)
    {
        vt.AdvanceTo(limit);
        return Result();
    }
    Outcome Replayed(Nanoseconds limit)
    {
        Runtime& runtime = vt.runtime();
        for (;;) {
            runtime.SkipWhatChangesNothing(limit);
            const auto due = runtime.NextDue();
            if (!due || *due > limit) break;
            vt.clock().Set(*due);
            runtime.RunDue();
        }
        vt.clock().Set(limit);
        if (runtime.RunningAnimationCount() > 0) runtime.TickAnimations();
        return Result();
    }

private:
    TFloatAnimation* Glide(const char* property, double from, double to, double seconds, bool fromCurrent = false)
    {
        TFloatAnimation* a = NewAnimation(target, property, from, to, seconds);
        a->SetStartFromCurrent(fromCurrent);
        return a;
    }
    Outcome Result() { return {seen, target->X(), target->Y(), vt.runtime().NextDue(), beats}; }

    struct Action {
        Nanoseconds due;
        TFloatAnimation* glide;
    };
    VirtualTime vt;
    TApplication app{vt.runtime()};
    TForm* form = new TForm(&app);
    TControl* target = new TControl(form);
    TTimer* step = new TTimer(&app);
    TTimer* reader = new TTimer(&app);
    std::vector<Action> actions;
    std::size_t next = 0;
    std::vector<double> seen;
    int beats = 0;
};

TEST(RuntimeSkipping, AReplayThatSkipsEndsWhereTheStraightPlayStands)
{
    const Nanoseconds ms = kNanosPerMilli;
    const Nanoseconds frame = Runtime::kFrameInterval;
    // Around the actions, the end of Y's glide (not on a frame), the glide
    // started against X and its end, the end of every glide, and the new rhythm.
    std::vector<Nanoseconds> limits{0,        1,         300 * ms - 1, 300 * ms,      300 * ms + 1, 17 * frame,
                                    403 * ms, 405 * ms,  405 * ms + 1, 410 * ms,      653 * ms,     655 * ms,
                                    1000 * ms, 1000 * ms + frame, 1500 * ms, 1505 * ms - 1, 1505 * ms, 1505 * ms + frame,
                                    1705 * ms, 1705 * ms + frame, 2600 * ms};
    for (Nanoseconds l = 0; l < 2200 * ms; l += 37 * ms) limits.push_back(l);
    for (Nanoseconds limit : limits) {
        const auto straight = std::make_unique<SkippingLesson>()->Straight(limit);
        const auto replayed = std::make_unique<SkippingLesson>()->Replayed(limit);
        EXPECT_TRUE(replayed == straight) << "limit " << limit << " ns: x " << replayed.x << " / " << straight.x
                                          << ", y " << replayed.y << " / " << straight.y;
        if (limit >= 1600 * ms) {
            EXPECT_EQ(straight.seen.size(), replayed.seen.size());
            EXPECT_LT(replayed.beats, 10) << "the quiet beats were passed over";
            EXPECT_GT(straight.beats, 300);
        }
    }
}

}  // namespace
