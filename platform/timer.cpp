/*
 * Tells the runtime, which does the timing, when the interval, switch or handler is set through
 * its setter.
 */
#include "timer.h"

#include "runtime.h"

namespace platform {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() { runtime().TimerDestroyed(this); }

void TTimer::SetInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    runtime().TimerChanged(this);
}

void TTimer::SetEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    runtime().TimerChanged(this);
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    OnTimer = std::move(handler);
    runtime().TimerChanged(this);
}

void TTimer::Fire()
{
    // A beat does nothing while the timer is off or has no handler.
    if (enabled_ && OnTimer) OnTimer(this);
}

}  // namespace platform
