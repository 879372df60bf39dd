#pragma once
// Drives a runtime on a virtual clock: advancing time fires every timer and
// animation frame that falls due on the way, in time order, without sleeping.
// The runtime keeps the lesson's time, which rides on the virtual clock and
// stands still while the lesson is paused.
#include "clock.h"
#include "lesson_clock.h"
#include "runtime.h"

namespace platform {

class VirtualTime {
public:
    VirtualTime() : lessonClock_(clock_), runtime_(lessonClock_) {}
    // The time that passes in the room, pauses included.
    VirtualClock& clock() { return clock_; }
    // The lesson's time, which the runtime keeps.
    LessonClock& lessonClock() { return lessonClock_; }
    Runtime& runtime() { return runtime_; }
    double Seconds() const { return ToSeconds(clock_.Elapsed()); }

    void AdvanceTo(Nanoseconds target);
    void AdvanceBy(double seconds) { AdvanceTo(clock_.Elapsed() + FromSeconds(seconds)); }
    // Fires what falls due up to the target and leaves the clock at the last
    // of them: the moment things stopped, for a caller waiting for the end.
    void RunDueUntil(Nanoseconds target);
    // Runs until nothing is scheduled any more, or until the limit.
    void RunUntilIdle(double limitSeconds = 3600.0);

    // The room's moment at which the next thing falls due; nothing while idle
    // or paused.
    std::optional<Nanoseconds> NextDueInRoom() const;

private:
    VirtualClock clock_;
    LessonClock lessonClock_;
    Runtime runtime_;
};

}  // namespace platform
