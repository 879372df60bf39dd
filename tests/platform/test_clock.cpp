// The clock: monotonic nanoseconds, and the date-time in days that rides on them.
#include "platform/clock.h"
#include "platform/virtual_time.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace platform;

constexpr double kNanosecondInDays = 1.0 / (kSecondsPerDay * kNanosPerSecond);

TEST(FromSeconds, RoundsToTheNearestNanosecond)
{
    EXPECT_EQ(FromSeconds(1.5), 1'500'000'000);
    EXPECT_EQ(FromSeconds(0.2), 200'000'000);  // 0.2 is not exact in binary; no truncation to ...199
    EXPECT_EQ(FromSeconds(1e-9 * 0.6), 1);
    EXPECT_EQ(FromSeconds(-0.25), -250'000'000);
}

TEST(FromSeconds, NonFiniteValuesStayUsable)
{
    EXPECT_EQ(FromSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(FromSeconds(-std::numeric_limits<double>::infinity()), 0);
    // Far in the future, yet far enough from the limit that adding to it cannot overflow.
    const Nanoseconds far = FromSeconds(std::numeric_limits<double>::infinity());
    EXPECT_GT(far, FromSeconds(50.0 * 365 * 86400));
    EXPECT_GT(std::numeric_limits<Nanoseconds>::max() - far, far);
}

TEST(VirtualClock, NowIsTheAnchorPlusElapsedTime)
{
    VirtualClock clock(1000.25);
    EXPECT_DOUBLE_EQ(clock.Now(), 1000.25);
    clock.Set(6 * 3600 * kNanosPerSecond);  // a quarter of a day
    EXPECT_NEAR(clock.Now(), 1000.5, 1e-9);
    clock.Set(30 * 3600 * kNanosPerSecond);
    EXPECT_NEAR(clock.Now(), 1001.5, 1e-9);
}

TEST(VirtualClock, NeverRunsBackwards)
{
    VirtualClock clock;
    clock.Set(5 * kNanosPerSecond);
    const double now = clock.Now();
    clock.Set(2 * kNanosPerSecond);
    EXPECT_EQ(clock.Elapsed(), 5 * kNanosPerSecond);
    EXPECT_EQ(clock.Now(), now);
    clock.Set(-1);
    EXPECT_EQ(clock.Elapsed(), 5 * kNanosPerSecond);
}

TEST(VirtualTime, AdvancingMovesTheDateTimeByExactlyThatMuch)
{
    VirtualTime vt;
    const double start = vt.clock().Now();
    EXPECT_DOUBLE_EQ(start, VirtualClock::kDefaultAnchorDays);
    vt.AdvanceBy(90.0);
    EXPECT_EQ(vt.clock().Elapsed(), 90 * kNanosPerSecond);
    EXPECT_NEAR(vt.clock().Now() - start, 90.0 / kSecondsPerDay, 1e3 * kNanosecondInDays);
    vt.AdvanceBy(-10.0);  // time does not go back
    EXPECT_EQ(vt.clock().Elapsed(), 90 * kNanosPerSecond);
    EXPECT_DOUBLE_EQ(vt.Seconds(), 90.0);
}

TEST(SteadyClock, StartsAtTheLocalDateTimeAndNeverGoesBack)
{
    // Read the wall clock around the construction: the anchor lies between.
    const auto toDays = [](const QDateTime& t) {
        const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
        const qint64 localMs = t.toMSecsSinceEpoch() + qint64(t.offsetFromUtc()) * 1000;
        return double(localMs - epoch.toMSecsSinceEpoch()) / (kSecondsPerDay * 1000.0);
    };
    const double before = toDays(QDateTime::currentDateTime());
    SteadyClock clock;
    const double now = clock.Now();
    const double after = toDays(QDateTime::currentDateTime());
    const double ms = 1.0 / (kSecondsPerDay * 1000.0);
    EXPECT_GE(now, before - ms);
    EXPECT_LE(now, after + ms);

    Nanoseconds last = clock.Elapsed();
    EXPECT_GE(last, 0);
    for (int i = 0; i < 1000; ++i) {
        const Nanoseconds e = clock.Elapsed();
        ASSERT_GE(e, last);
        last = e;
    }
}

}  // namespace
