#include "runtime.h"

#include "float_animation.h"
#include "timer.h"

#include <algorithm>
#include <limits>

namespace platform {

Runtime::Runtime(Clock& clock) : clock_(clock) {}

Runtime::~Runtime()
{
    for (auto* animation : animations_)
        if (animation) animation->DetachFromRuntime();
}

void Runtime::ScheduleChanged()
{
    if (scheduleListener_) scheduleListener_();
}

void Runtime::TimerChanged(TTimer* timer)
{
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [timer](const TimerEntry& e) { return e.timer == timer; });
    const bool runs = timer->Enabled() && timer->Interval() > 0 && timer->OnTimer;
    if (!runs) {
        if (it != timers_.end()) timers_.erase(it);
        ScheduleChanged();
        return;
    }
    const Nanoseconds due = Elapsed() + Nanoseconds(timer->Interval()) * kNanosPerMilli;
    if (it == timers_.end())
        timers_.push_back({timer, due, nextOrder_++});
    else
        *it = {timer, due, nextOrder_++};
    ScheduleChanged();
}

void Runtime::TimerDestroyed(TTimer* timer)
{
    if (std::erase_if(timers_, [timer](const TimerEntry& e) { return e.timer == timer; }) > 0) ScheduleChanged();
}

void Runtime::AnimationStarted(TFloatAnimation* animation)
{
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
        animations_.push_back(animation);
    if (!nextFrame_) nextFrame_ = Elapsed() + kFrameInterval;
    ScheduleChanged();
}

void Runtime::AnimationStopped(TFloatAnimation* animation)
{
    // Leave a hole: this may be called from inside TickAnimations.
    std::replace(animations_.begin(), animations_.end(), animation, static_cast<TFloatAnimation*>(nullptr));
    // With nothing left running no frame is due: an idle runtime wakes up for nothing.
    if (nextFrame_ && RunningAnimationCount() == 0) {
        nextFrame_.reset();
        ScheduleChanged();
    }
}

std::size_t Runtime::RunningAnimationCount() const
{
    return std::count_if(animations_.begin(), animations_.end(), [](auto* a) { return a != nullptr; });
}

Runtime::TimerEntry* Runtime::EarliestTimer()
{
    TimerEntry* best = nullptr;
    for (auto& e : timers_)
        if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) best = &e;
    return best;
}

std::optional<Nanoseconds> Runtime::NextDue() const
{
    std::optional<Nanoseconds> due = nextFrame_;
    for (const auto& e : timers_)
        if (!due || e.due < *due) due = e.due;
    if (alarm_ && (!due || *alarm_ < *due)) due = alarm_;
    return due;
}

std::optional<Nanoseconds> Runtime::WaitForNextDue() const
{
    const auto due = NextDue();
    if (!due || clock_.Standing()) return std::nullopt;
    return *due - clock_.Elapsed();
}

void Runtime::ShiftSchedule(Nanoseconds by)
{
    for (auto& e : timers_) e.due += by;
    if (nextFrame_) *nextFrame_ += by;
    ScheduleChanged();
}

void Runtime::SetAlarm(std::optional<Nanoseconds> moment, std::function<void()> handler)
{
    alarm_ = moment;
    alarmHandler_ = moment ? std::move(handler) : std::function<void()>{};
    ScheduleChanged();
}

void Runtime::TickAnimations()
{
    if (!animations_.empty()) ++activity_;
    // Index loop: an animation that finishes may start or stop others.
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (auto* a = animations_[i]) a->Advance(Elapsed());
    std::erase(animations_, nullptr);
    if (animations_.empty()) nextFrame_.reset();
}

Nanoseconds Runtime::FirstBeatFrom(const TimerEntry& entry, Nanoseconds moment)
{
    if (moment <= entry.due) return entry.due;
    const Nanoseconds interval = Nanoseconds(entry.timer->Interval()) * kNanosPerMilli;
    return entry.due + (moment - entry.due + interval - 1) / interval * interval;
}

void Runtime::SkipWhatChangesNothing(Nanoseconds limit)
{
    // The first timer beat that may change anything (or the alarm): nothing
    // is moved past it, since what it does may arm or read anything. Beats
    // after the limit are due after it in a straight play too.
    Nanoseconds firstChange = limit < std::numeric_limits<Nanoseconds>::max() ? limit + 1 : limit;
    for (const auto& e : timers_) {
        std::optional<Nanoseconds> quiet;
        if (e.timer->QuietUntil) quiet = e.timer->QuietUntil();
        firstChange = std::min(firstChange, quiet ? FirstBeatFrom(e, std::min(*quiet, firstChange)) : e.due);
    }
    if (alarm_) firstChange = std::min(firstChange, *alarm_);

    // A quiet timer's beats up to there do nothing. Its place among timers due
    // at the same moment is as if it had just beaten, as it would have.
    for (auto& e : timers_) {
        if (!e.timer->QuietUntil) continue;
        const Nanoseconds beat = FirstBeatFrom(e, firstChange);
        if (beat == e.due) continue;
        e.due = beat;
        e.order = nextOrder_++;
    }

    // Frames write values that the next frame writes over, unless an
    // animation finishes there (the running set and the frame rhythm change)
    // or something reads them before the next frame: a counting timer beat
    // (a job may start an animation from a value) or the limit.
    if (!nextFrame_) return;
    Nanoseconds until = std::min(firstChange, limit);
    for (const auto* a : animations_) {
        if (!a || !a->Running() || a->EndsAt() >= until) continue;
        // The first frame at or after its end (one of this rhythm's frames).
        const Nanoseconds end = a->EndsAt();
        const Nanoseconds finishing =
            end <= *nextFrame_ ? *nextFrame_
                               : *nextFrame_ + (end - *nextFrame_ + kFrameInterval - 1) / kFrameInterval * kFrameInterval;
        until = std::min(until, finishing);
    }
    if (until >= *nextFrame_ + kFrameInterval) *nextFrame_ += (until - *nextFrame_) / kFrameInterval * kFrameInterval;
}

void Runtime::RunDue()
{
    Nanoseconds now = Elapsed();
    for (;;) {
        TimerEntry* timer = EarliestTimer();
        const bool frameDue = nextFrame_ && *nextFrame_ <= now;
        const bool timerDue = timer && timer->due <= now;
        // The alarm goes off once everything due up to its moment has run; it
        // may stop or move the clock, so the present time is read again.
        const bool alarmFirst = alarm_ && *alarm_ <= now && (!frameDue || *alarm_ < *nextFrame_) &&
                                (!timerDue || *alarm_ < timer->due);
        if (alarmFirst) {
            alarm_.reset();
            auto handler = std::move(alarmHandler_);
            alarmHandler_ = {};
            ++activity_;
            if (handler) handler();
            // A handler that leaves the clock standing ends the run: what is
            // due where it stands waits until the clock runs on.
            if (clock_.Standing()) break;
            now = Elapsed();
            continue;
        }
        if (!frameDue && !timerDue) break;
        if (frameDue && (!timerDue || *nextFrame_ <= timer->due)) {
            *nextFrame_ += kFrameInterval;
            if (*nextFrame_ <= now) *nextFrame_ = now + kFrameInterval;
            TickAnimations();
            continue;
        }
        TTimer* t = timer->timer;
        const Nanoseconds interval = Nanoseconds(t->Interval()) * kNanosPerMilli;
        timer->due += interval;
        if (timer->due <= now) timer->due = now + interval;  // late: no catching up
        timer->order = nextOrder_++;
        ++activity_;
        t->Fire();
    }
    ScheduleChanged();
}

}  // namespace platform
