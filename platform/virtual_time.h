#pragma once
// Drives a runtime on a virtual clock: advancing time fires every timer and
// animation frame that falls due on the way, in time order, without sleeping.
#include "clock.h"
#include "runtime.h"

namespace platform {

class VirtualTime {
public:
    VirtualTime() : runtime_(clock_) {}
    VirtualClock& clock() { return clock_; }
    Runtime& runtime() { return runtime_; }
    double Seconds() const { return ToSeconds(clock_.Elapsed()); }

    void AdvanceTo(Nanoseconds target);
    void AdvanceBy(double seconds) { AdvanceTo(clock_.Elapsed() + FromSeconds(seconds)); }
    // Fires what falls due up to the target and leaves the clock at the last
    // of them: the moment things stopped, for a caller waiting for the end.
    void RunDueUntil(Nanoseconds target);
    // Runs until nothing is scheduled any more, or until the limit.
    void RunUntilIdle(double limitSeconds = 3600.0);

private:
    VirtualClock clock_;
    Runtime runtime_;
};

}  // namespace platform
