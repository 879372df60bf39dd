#pragma once
// The runtime holds what the whole platform layer shares: the clock, the timers
// and running animations it schedules, and the two outside services (the modal
// message and opening a web page). It never sleeps: a driver asks when the next
// thing is due, moves time there and calls RunDue(). The real driver is a single
// Qt timer re-armed to that moment; tests and tools move a virtual clock.
#include "clock.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class TTimer;
class TFloatAnimation;

class Runtime {
public:
    // Animated values are written at this rate; they follow elapsed time, so a
    // late frame never slows anything down.
    static constexpr Nanoseconds kFrameInterval = kNanosPerSecond / 60;

    explicit Runtime(Clock& clock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Clock& clock() const { return clock_; }
    Nanoseconds Elapsed() const { return clock_.Elapsed(); }

    // When the next timer, animation frame or alarm is due; nothing when idle.
    std::optional<Nanoseconds> NextDue() const;
    // How long on the base clock until the next thing is due; nothing when idle
    // or while the clock stands still (a paused lesson wakes nobody).
    std::optional<Nanoseconds> WaitForNextDue() const;
    // Carries out, in time order, everything due at the clock's present time.
    void RunDue();
    bool Idle() const { return !NextDue().has_value(); }
    // Counts what ran (a timer's beat, an animation frame, the alarm): while it
    // stands still, nothing the runtime drives can have changed on screen.
    std::uint64_t Activity() const { return activity_; }
    std::size_t RunningAnimationCount() const;

    // Called whenever the schedule changed (a timer armed, an animation started),
    // so that a real driver can re-arm its wake-up.
    void SetScheduleListener(std::function<void()> listener) { scheduleListener_ = std::move(listener); }
    // The clock stood still, ran on or was moved: a driver re-arms.
    void ClockChanged() { ScheduleChanged(); }
    // The clock is about to be set `by` away from where it stands: every timer
    // and the next frame move with it, so each keeps what it had left to wait.
    void ShiftSchedule(Nanoseconds by);

    // One alarm, for whoever steers the lesson's time: it goes off at its moment,
    // after every timer and frame due up to that moment, and only once; when
    // its handler leaves the clock standing, nothing more runs until the clock
    // runs on (a lesson waiting at a stop moves to it and stands). Setting
    // it again replaces it; an empty moment removes it.
    void SetAlarm(std::optional<Nanoseconds> moment, std::function<void()> handler = {});

    // For a replay on a standing clock that visits only the moments that change
    // something. Moves the schedule over what would change nothing before
    // `limit`, exactly as if it had run: the beats of timers that are quiet
    // (TTimer::QuietUntil), and the frames whose values a later frame writes
    // over before anything reads them. A frame still runs where an animation
    // finishes, last before any counting timer beat or the alarm, and last at
    // or before `limit`. The caller then runs what is due next, as always.
    void SkipWhatChangesNothing(Nanoseconds limit);

    // Outside services. The defaults show nothing and open nothing.
    std::function<void(const QString&)> messageSink;
    // A message with a second button (its caption given): true when it was
    // pressed. Without it, the message goes to messageSink unasked.
    std::function<bool(const QString& text, const QString& action)> askSink;
    std::function<void(const QUrl&)> urlOpener;

    // Used by TTimer and TFloatAnimation.
    void TimerChanged(TTimer* timer);
    void TimerDestroyed(TTimer* timer);
    void AnimationStarted(TFloatAnimation* animation);
    void AnimationStopped(TFloatAnimation* animation);
    // Writes the value of every running animation for the present time.
    void TickAnimations();

private:
    struct TimerEntry {
        TTimer* timer;
        Nanoseconds due;
        std::uint64_t order;
    };
    void ScheduleChanged();
    TimerEntry* EarliestTimer();
    // The first beat of the entry's timer at or after the moment.
    static Nanoseconds FirstBeatFrom(const TimerEntry& entry, Nanoseconds moment);

    Clock& clock_;
    std::vector<TimerEntry> timers_;
    std::vector<TFloatAnimation*> animations_;
    std::optional<Nanoseconds> nextFrame_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t activity_ = 0;
    std::function<void()> scheduleListener_;
    std::optional<Nanoseconds> alarm_;
    std::function<void()> alarmHandler_;
};

}  // namespace platform
