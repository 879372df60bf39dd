#pragma once
// Pearson's chi-square of counted draws against the counts expected, and the
// quantile it must stay under, by the Wilson-Hilferty approximation: 99.9%
// unless a test that makes many checks asks for a stricter one.
// Cases expected fewer than five times are pooled into one, where the
// approximation holds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tarnby::testing {

inline constexpr double kQuantile999 = 3.09;  // the standard normal's 99.9% quantile

// Every key expected is a case; a key drawn that is not expected fails.
template <typename Key>
::testing::AssertionResult EvenAsExpected(const std::map<Key, int>& drawn, const std::map<Key, double>& expected,
                                          double z = kQuantile999)
{
    for (const auto& [key, n] : drawn)
        if (!expected.count(key)) return ::testing::AssertionFailure() << n << " draws of a case that does not fit";
    double chi = 0, pooledExpected = 0, pooledDrawn = 0;
    int cells = 0;
    for (const auto& [key, e] : expected) {
        const auto it = drawn.find(key);
        const double n = it == drawn.end() ? 0 : it->second;
        if (e < 5) {
            pooledExpected += e;
            pooledDrawn += n;
            continue;
        }
        chi += (n - e) * (n - e) / e;
        ++cells;
    }
    if (pooledExpected > 0) {
        chi += (pooledDrawn - pooledExpected) * (pooledDrawn - pooledExpected) / pooledExpected;
        ++cells;
    }
    const double dof = cells - 1;
    if (dof < 1) return ::testing::AssertionSuccess();
    const double limit = dof * std::pow(1 - 2 / (9 * dof) + z * std::sqrt(2 / (9 * dof)), 3);
    if (chi < limit) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "chi-square " << chi << " over " << cells << " cases, limit " << limit;
}

}  // namespace tarnby::testing
