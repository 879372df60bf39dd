// The lesson clock: it stands still while the room's time goes on, resumes
// from where it stood, and can be set to any moment while it stands; a
// runtime on it schedules nothing while it stands, and its one alarm goes off
// after whatever is due at the same moment.
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/virtual_time.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace platform;

TEST(LessonClock, StandsStillWhileTheRoomsTimeGoesOnAndResumesFromThere)
{
    VirtualClock room;
    LessonClock lesson(room);
    room.Set(FromSeconds(2));
    EXPECT_EQ(lesson.Elapsed(), FromSeconds(2));
    lesson.Stand();
    room.Set(FromSeconds(7));
    EXPECT_EQ(lesson.Elapsed(), FromSeconds(2));
    EXPECT_FALSE(lesson.BaseMomentOf(FromSeconds(3)));
    lesson.Run();
    room.Set(FromSeconds(8));
    EXPECT_EQ(lesson.Elapsed(), FromSeconds(3));
    EXPECT_EQ(lesson.BaseMomentOf(FromSeconds(4)), FromSeconds(9));
    // Set back while standing (a seek), then on from there.
    lesson.StandAt(FromSeconds(0.5));
    EXPECT_EQ(lesson.Elapsed(), FromSeconds(0.5));
    room.Set(FromSeconds(20));
    lesson.Run();
    room.Set(FromSeconds(21));
    EXPECT_EQ(lesson.Elapsed(), FromSeconds(1.5));
}

TEST(LessonClock, NothingIsScheduledWhileItStandsAndTimersKeepTheirPlace)
{
    VirtualTime vt;
    TApplication app(vt.runtime());
    std::vector<Nanoseconds> fired;
    auto* timer = new TTimer(&app);
    timer->SetInterval(100);
    timer->SetOnTimer([&](TObject*) { fired.push_back(vt.lessonClock().Elapsed()); });
    vt.AdvanceBy(0.25);
    vt.lessonClock().Stand();
    vt.runtime().ClockChanged();
    EXPECT_FALSE(vt.runtime().WaitForNextDue());
    vt.AdvanceBy(30);
    EXPECT_EQ(fired.size(), 2u);
    vt.lessonClock().Run();
    vt.AdvanceBy(0.05);
    EXPECT_EQ(fired, (std::vector<Nanoseconds>{FromSeconds(0.1), FromSeconds(0.2), FromSeconds(0.3)}));
}

TEST(LessonClock, TheAlarmGoesOffOnceAfterWhatIsDueAtTheSameMoment)
{
    VirtualTime vt;
    TApplication app(vt.runtime());
    std::vector<std::string> order;
    auto* timer = new TTimer(&app);
    timer->SetInterval(100);
    timer->SetOnTimer([&](TObject*) { order.push_back("timer"); });
    vt.runtime().SetAlarm(FromSeconds(0.2), [&] { order.push_back("alarm"); });
    EXPECT_EQ(vt.runtime().NextDue(), FromSeconds(0.1));
    vt.AdvanceBy(0.35);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "timer", "alarm", "timer"}));
    // Replaced, then removed: it never goes off.
    vt.runtime().SetAlarm(FromSeconds(0.5), [&] { order.push_back("first"); });
    vt.runtime().SetAlarm(std::nullopt);
    vt.AdvanceBy(1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "first"), 0);
}

TEST(LessonClock, AnAlarmThatStopsTheClockStopsEverythingAfterIt)
{
    VirtualTime vt;
    TApplication app(vt.runtime());
    int ticks = 0;
    auto* timer = new TTimer(&app);
    timer->SetInterval(10);
    timer->SetOnTimer([&](TObject*) { ++ticks; });
    vt.runtime().SetAlarm(FromSeconds(0.055), [&] { vt.lessonClock().StandAt(FromSeconds(0.055)); });
    vt.AdvanceBy(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(vt.lessonClock().Elapsed(), FromSeconds(0.055));
}

// A lesson waiting at a stop: the alarm goes off just before the stop, the
// handler stands the clock at the stop, and the beat due there waits for the
// clock to run on, then comes at once.
TEST(LessonClock, WhatIsDueWhereAnAlarmStandsTheClockWaitsUntilItRuns)
{
    VirtualTime vt;
    TApplication app(vt.runtime());
    std::vector<Nanoseconds> ticks;
    auto* timer = new TTimer(&app);
    timer->SetInterval(10);
    timer->SetEnabled(true);
    timer->SetOnTimer([&](TObject*) { ticks.push_back(vt.lessonClock().Elapsed()); });
    const Nanoseconds stop = FromSeconds(0.03);
    vt.runtime().SetAlarm(stop - 1, [&] { vt.lessonClock().StandAt(stop); });
    vt.AdvanceBy(5);
    EXPECT_EQ(ticks, (std::vector<Nanoseconds>{FromSeconds(0.01), FromSeconds(0.02)}));
    vt.lessonClock().Run();
    vt.runtime().ClockChanged();
    vt.AdvanceBy(0.015);
    EXPECT_EQ(ticks, (std::vector<Nanoseconds>{FromSeconds(0.01), FromSeconds(0.02), stop, FromSeconds(0.04)}));
}

}  // namespace
