/*
 * Sleeps in the event loop until the runtime's next due moment, runs what is due, then arms again.
 * A changed schedule comes in through the listener to Rearm; an expired timer goes to Wake, which
 * calls RunDue and then Rearm. The runtime must outlive the driver, whose destructor still calls
 * it.
 */
#include "realtime_driver.h"

#include "runtime.h"

#include <QSocketNotifier>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace platform {

RealtimeDriver::RealtimeDriver(Runtime& runtime) : runtime_(runtime)
{
#ifdef __linux__
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(timerFd_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            if (read(timerFd_, &expirations, sizeof expirations) != ssize_t(sizeof expirations)) return;  // re-armed meanwhile
            Wake();
        });
    }
#endif
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RealtimeDriver::Wake);
    runtime_.SetScheduleListener([this] { Rearm(); });
    Rearm();
}

RealtimeDriver::~RealtimeDriver()
{
    // The listener captures this, so it must be gone before the driver is.
    runtime_.SetScheduleListener({});
    // The notifier stops watching the descriptor before it is closed.
    notifier_.reset();
#ifdef __linux__
    if (timerFd_ >= 0) close(timerFd_);
#endif
}

void RealtimeDriver::Wake()
{
    ++wakeups_;
    // RunDue reports schedule changes while it runs; the flag makes Rearm ignore them, so the
    // timer is set once, at the end.
    running_ = true;
    runtime_.RunDue();
    running_ = false;
    Rearm();
}

void RealtimeDriver::Rearm()
{
    if (running_) return;  // Wake re-arms once it is done
    const auto wait = runtime_.WaitForNextDue();
    if (!wait) {
        Disarm();
        return;
    }
    Arm(*wait);
}

void RealtimeDriver::Arm(std::int64_t wait)
{
#ifdef __linux__
    if (timerFd_ >= 0) {
        // A relative time, so a virtual clock (in tests) works as well as the real one.
        itimerspec when{};
        const std::int64_t ns = wait > 0 ? wait : 1;  // zero would disarm: overdue means at once
        when.it_value.tv_sec = time_t(ns / kNanosPerSecond);
        when.it_value.tv_nsec = long(ns % kNanosPerSecond);
        timerfd_settime(timerFd_, 0, &when, nullptr);
        return;
    }
#endif
    // Rounded up: 16,666,666 ns gives 17 ms, since 16 would wake before anything is due.
    timer_.start(wait <= 0 ? 0 : int((wait + kNanosPerMilli - 1) / kNanosPerMilli));
}

void RealtimeDriver::Disarm()
{
#ifdef __linux__
    if (timerFd_ >= 0) {
        const itimerspec never{};
        timerfd_settime(timerFd_, 0, &never, nullptr);
        return;
    }
#endif
    timer_.stop();
}

}  // namespace platform
