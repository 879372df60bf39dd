#pragma once
// The one clock of the platform layer. Everything that needs the time (timers,
// animations, the timeline's schedule) asks the clock it was given, so a program
// runs on real monotonic time and a test or tool runs on virtual time.
#include <cstdint>
#include <optional>

namespace platform {

using Nanoseconds = std::int64_t;

inline constexpr Nanoseconds kNanosPerMilli = 1'000'000;
inline constexpr Nanoseconds kNanosPerSecond = 1'000'000'000;
inline constexpr double kSecondsPerDay = 86400.0;

inline double ToSeconds(Nanoseconds ns) { return static_cast<double>(ns) / kNanosPerSecond; }
Nanoseconds FromSeconds(double seconds);

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time since the clock was made; never jumps with the wall clock.
    virtual Nanoseconds Elapsed() const = 0;
    // A clock that stands still (a paused lesson) has nothing coming due.
    virtual bool Standing() const { return false; }
    // The base clock's moment at which this clock shows the given moment;
    // nothing while it stands still. A plain clock is its own base.
    virtual std::optional<Nanoseconds> BaseMomentOf(Nanoseconds moment) const { return moment; }
    // Local date and time in days (a TDateTime): the wall clock read once when the
    // clock was made, advanced by monotonic time from then on.
    double Now() const;

protected:
    explicit Clock(double anchorDays) : anchorDays_(anchorDays) {}

private:
    double anchorDays_;
};

// Real time: the wall clock is read once, then a steady clock takes over.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    Nanoseconds Elapsed() const override;

private:
    std::int64_t origin_;
};

// Virtual time for tests and tools: it moves only when told to.
class VirtualClock final : public Clock {
public:
    // 2026-09-01 08:00, a school morning; any fixed value keeps runs identical.
    static constexpr double kDefaultAnchorDays = 46266.0 + 8.0 / 24.0;
    explicit VirtualClock(double anchorDays = kDefaultAnchorDays) : Clock(anchorDays) {}
    Nanoseconds Elapsed() const override { return now_; }
    void Set(Nanoseconds t) { if (t > now_) now_ = t; }

private:
    Nanoseconds now_ = 0;
};

}  // namespace platform
