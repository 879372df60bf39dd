#include "clock.h"

#include <QDateTime>
#include <chrono>
#include <cmath>

namespace platform {

Nanoseconds FromSeconds(double seconds)
{
    constexpr Nanoseconds kFar = INT64_MAX / 4;
    if (!std::isfinite(seconds)) return seconds > 0 ? kFar : 0;
    // Beyond the far value the rounding would leave the integer range, and
    // give a meaningless (often negative) count: a very long time stays very long.
    const double ns = seconds * kNanosPerSecond;
    if (ns >= double(kFar)) return kFar;
    if (ns <= -double(kFar)) return -kFar;
    return static_cast<Nanoseconds>(std::llround(ns));
}

double Clock::Now() const
{
    return anchorDays_ + static_cast<double>(Elapsed()) / (kSecondsPerDay * kNanosPerSecond);
}

namespace {
double LocalNowInDays()
{
    // Days since 1899-12-30, the TDateTime epoch, in local time.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 localMs = now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
    const qint64 epochMs = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return static_cast<double>(localMs - epochMs) / (kSecondsPerDay * 1000.0);
}

std::int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock() : Clock(LocalNowInDays()), origin_(SteadyNow()) {}

Nanoseconds SteadyClock::Elapsed() const { return SteadyNow() - origin_; }

}  // namespace platform
