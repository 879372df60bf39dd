/*
 * Moves the clock from one due moment to the next and runs what is due at each, asking again after
 * every step because running one thing may schedule or cancel another.
 */
#include "virtual_time.h"

#include <algorithm>

namespace platform {

std::optional<Nanoseconds> VirtualTime::NextDueInRoom() const
{
    const auto wait = runtime_.WaitForNextDue();
    if (!wait) return std::nullopt;
    // An overdue item counts as due now: a wait of -5 gives the present moment, not one before it.
    return clock_.Elapsed() + std::max<Nanoseconds>(*wait, 0);
}

void VirtualTime::RunDueUntil(Nanoseconds target)
{
    while (auto due = NextDueInRoom()) {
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
    // The limit counts from the present moment, not from the clock's zero.
    const Nanoseconds limit = clock_.Elapsed() + FromSeconds(limitSeconds);
    while (auto due = NextDueInRoom()) {
        if (*due > limit) break;
        clock_.Set(*due);
        runtime_.RunDue();
    }
}

}  // namespace platform
