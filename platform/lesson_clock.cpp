/*
 * Shows the base clock's time less an offset, or a frozen moment while standing.
 */
#include "lesson_clock.h"

namespace platform {

LessonClock::LessonClock(Clock& base) : Clock(base.Now() - ToSeconds(base.Elapsed()) / kSecondsPerDay), base_(base)
{
}

Nanoseconds LessonClock::Elapsed() const { return standing_ ? standingAt_ : base_.Elapsed() - offset_; }

std::optional<Nanoseconds> LessonClock::BaseMomentOf(Nanoseconds lessonMoment) const
{
    if (standing_) return std::nullopt;
    return lessonMoment + offset_;
}

void LessonClock::Stand()
{
    if (standing_) return;
    // Read before the flag is set: afterwards Elapsed would return the old standingAt_.
    standingAt_ = Elapsed();
    standing_ = true;
}

void LessonClock::StandAt(Nanoseconds moment)
{
    Stand();
    standingAt_ = moment;
}

void LessonClock::Run()
{
    if (!standing_) return;
    // Standing at 10 s with the base at 25 s gives 15 s, so Elapsed continues from 10 s.
    offset_ = base_.Elapsed() - standingAt_;
    standing_ = false;
}

}  // namespace platform
