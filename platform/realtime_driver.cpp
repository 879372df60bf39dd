#include "realtime_driver.h"

#include "runtime.h"

namespace platform {

RealtimeDriver::RealtimeDriver(Runtime& runtime) : runtime_(runtime)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RealtimeDriver::Wake);
    runtime_.SetScheduleListener([this] { Rearm(); });
    Rearm();
}

RealtimeDriver::~RealtimeDriver() { runtime_.SetScheduleListener({}); }

void RealtimeDriver::Wake()
{
    running_ = true;
    runtime_.RunDue();
    running_ = false;
    Rearm();
}

void RealtimeDriver::Rearm()
{
    if (running_) return;  // Wake re-arms once it is done
    const auto due = runtime_.NextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    const Nanoseconds wait = *due - runtime_.Elapsed();
    const int ms = wait <= 0 ? 0 : int((wait + kNanosPerMilli - 1) / kNanosPerMilli);
    timer_.start(ms);
}

}  // namespace platform
