#pragma once
// The lesson's clock: it rides on a base clock (real or virtual) but can stand
// still. Paused, it shows the same moment for as long as the pause lasts, and
// resumes from there; a seek sets the moment it shows while it stands, moving
// it to any moment, earlier ones included. Nothing of the base clock's time
// spent standing reaches the lesson.
#include "clock.h"

#include <optional>

namespace platform {

class LessonClock final : public Clock {
public:
    explicit LessonClock(Clock& base);

    Nanoseconds Elapsed() const override;
    bool Standing() const override { return standing_; }
    std::optional<Nanoseconds> BaseMomentOf(Nanoseconds lessonMoment) const override;

    // Stands still at the present moment (nothing happens if it stands already).
    void Stand();
    // While standing: shows this moment from now on.
    void StandAt(Nanoseconds moment);
    // Runs on from the moment it stands at.
    void Run();
    // The room's time, which goes on while the lesson stands.
    const Clock& Base() const { return base_; }

private:
    Clock& base_;
    bool standing_ = false;
    Nanoseconds standingAt_ = 0;
    Nanoseconds offset_ = 0;  // base time minus lesson time while running
};

}  // namespace platform
