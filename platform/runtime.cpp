#include "runtime.h"

#include "float_animation.h"
#include "timer.h"

#include <algorithm>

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
    // Index loop: an animation that finishes may start or stop others.
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (auto* a = animations_[i]) a->Advance(Elapsed());
    std::erase(animations_, nullptr);
    if (animations_.empty()) nextFrame_.reset();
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
            if (handler) handler();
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
        t->Fire();
    }
    ScheduleChanged();
}

}  // namespace platform
