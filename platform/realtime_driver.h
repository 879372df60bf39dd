#pragma once
// Drives a runtime on real time with one timer, armed for the next thing due
// and stopped when nothing is: an idle program wakes up for nothing.
//
// The timer wakes the program at the nanosecond it is armed for (on Linux a
// timer file descriptor watched by the event loop); a Qt timer counts whole
// milliseconds only, and a frame due every 16.7 ms then comes up to a
// millisecond late, a different amount each time, which the eye sees as uneven
// motion. Elsewhere the Qt timer is the fallback.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

class QSocketNotifier;

namespace platform {

class Runtime;

class RealtimeDriver final : public QObject {
    Q_OBJECT
public:
    explicit RealtimeDriver(Runtime& runtime);
    ~RealtimeDriver() override;
    // How often the timer has woken the program (for measuring idleness).
    std::uint64_t Wakeups() const { return wakeups_; }

private:
    void Rearm();
    void Wake();
    void Arm(std::int64_t waitNanoseconds);
    void Disarm();

    Runtime& runtime_;
    bool running_ = false;
    std::uint64_t wakeups_ = 0;
    int timerFd_ = -1;  // the precise timer, where there is one
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer timer_;  // otherwise
};

}  // namespace platform
