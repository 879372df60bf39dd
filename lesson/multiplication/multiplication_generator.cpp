#include "multiplication_generator.h"

#include "multiplication_limits.h"

#include <array>
#include <optional>

namespace uf_Tarnby {

namespace {
// 9 × 9 + 8 = 89: no column carries more than 8.
constexpr int kCarryStates = 9;
constexpr int kMultiplierCount = kHighestPatternMultiplier - kLowestPatternMultiplier + 1;

// ways[k][c]: how many ways the digits of column k and up (the highest not 0)
// carry as the pattern says when c comes into column k. The highest column
// writes its whole product, so whatever it makes finishes one way.
using Ways = std::vector<std::array<long long, kCarryStates>>;

// Whether each column carries, the units first; nothing for a pattern no panel offers.
std::optional<std::vector<bool>> ColumnCarries(const QString& pattern)
{
    if (pattern.isEmpty() || pattern.size() > kMaxMultiplicandDigits) return std::nullopt;
    std::vector<bool> carries;
    for (qsizetype k = pattern.size() - 1; k >= 0; --k) {
        if (pattern[k] != QLatin1Char('0') && pattern[k] != QLatin1Char('1')) return std::nullopt;
        carries.push_back(pattern[k] == QLatin1Char('1'));
    }
    return carries;
}

int LowestDigit(std::size_t column, std::size_t columns) { return column + 1 == columns ? 1 : 0; }

Ways CountWays(const std::vector<bool>& carries, int multiplier)
{
    const std::size_t columns = carries.size();
    Ways ways(columns + 1);
    ways[columns].fill(1);
    for (std::size_t k = columns; k-- > 0;) {
        for (int c = 0; c < kCarryStates; ++c) {
            long long n = 0;
            for (int d = LowestDigit(k, columns); d <= 9; ++d) {
                const int product = d * multiplier + c;
                if ((product >= 10) == carries[k]) n += ways[k + 1][std::size_t(product / 10)];
            }
            ways[k][std::size_t(c)] = n;
        }
    }
    return ways;
}

std::array<Ways, kMultiplierCount> CountWaysForEveryMultiplier(const std::vector<bool>& carries)
{
    std::array<Ways, kMultiplierCount> ways;
    for (int i = 0; i < kMultiplierCount; ++i) ways[std::size_t(i)] = CountWays(carries, kLowestPatternMultiplier + i);
    return ways;
}

long long Total(const std::array<Ways, kMultiplierCount>& ways)
{
    long long total = 0;
    for (const Ways& w : ways) total += w[0][0];
    return total;
}
}  // namespace

long long CountMultiplicationsForPattern(const QString& pattern)
{
    const auto carries = ColumnCarries(pattern);
    return carries ? Total(CountWaysForEveryMultiplier(*carries)) : 0;
}

std::vector<int> DrawMultiplicationForPattern(const QString& pattern, std::mt19937& random)
{
    const std::vector<int> unusable{-1, -1};
    const auto carries = ColumnCarries(pattern);
    if (!carries) return unusable;
    const auto ways = CountWaysForEveryMultiplier(*carries);
    const long long total = Total(ways);
    if (total == 0) return unusable;

    // One number below the total names one pair: the multipliers in turn, then
    // each column's digits from the units up, each taking as many numbers as
    // it has ways to finish. Every pair has exactly one number, so a uniform
    // number is a uniform pair, in one draw whatever the pattern.
    long long rank = std::uniform_int_distribution<long long>(0, total - 1)(random);
    int i = 0;
    while (rank >= ways[std::size_t(i)][0][0]) rank -= ways[std::size_t(i++)][0][0];
    const int multiplier = kLowestPatternMultiplier + i;
    const Ways& w = ways[std::size_t(i)];

    const std::size_t columns = carries->size();
    int multiplicand = 0, place = 1, carry = 0;
    for (std::size_t k = 0; k < columns; ++k, place *= 10) {
        for (int d = LowestDigit(k, columns); d <= 9; ++d) {
            const int product = d * multiplier + carry;
            if ((product >= 10) != (*carries)[k]) continue;
            const long long n = w[k + 1][std::size_t(product / 10)];
            if (rank < n) {
                multiplicand += d * place;
                carry = product / 10;
                break;
            }
            rank -= n;
        }
    }
    return {multiplicand, multiplier};
}

}  // namespace uf_Tarnby
