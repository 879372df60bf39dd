#include "virtual_time.h"

namespace platform {

void VirtualTime::RunDueUntil(Nanoseconds target)
{
    while (auto due = runtime_.NextDue()) {
        if (*due > target) break;
        clock_.Set(*due);
        runtime_.RunDue();
    }
}

void VirtualTime::AdvanceTo(Nanoseconds target)
{
    RunDueUntil(target);
    clock_.Set(target);
    // Leave animated values exact for this moment, as a frame drawn now would.
    if (runtime_.RunningAnimationCount() > 0) runtime_.TickAnimations();
}

void VirtualTime::RunUntilIdle(double limitSeconds)
{
    const Nanoseconds limit = clock_.Elapsed() + FromSeconds(limitSeconds);
    while (auto due = runtime_.NextDue()) {
        if (*due > limit) break;
        clock_.Set(*due);
        runtime_.RunDue();
    }
}

}  // namespace platform
