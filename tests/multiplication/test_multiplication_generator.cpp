// The generators of multiplication questions: every pattern of one to five
// columns is drawn exactly, every fitting pair equally often, and what no
// panel offers is refused; the two-digit multipliers are even too.
#include "chi_square.h"
#include "lesson/multiplication/multiplication_generator.h"
#include "lesson/multiplication/two_digit_multiplication.h"
#include "pattern_by_definition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace tarnby::testing {
namespace {

using uf_Tarnby::CountMultiplicationsForPattern;
using uf_Tarnby::DrawMultiplicationForPattern;
using uf_Tarnby::DrawTwoDigitMultiplication;

// What a refused draw returns. It has two elements like a real pair, so a size check can't tell
// them apart, but -1 lies outside both the multiplicands and the multipliers that are drawn.
const std::vector<int> kUnusable{-1, -1};

// Every pattern of a number of columns, "00..0" to "11..1".
std::vector<QString> PatternsOf(int columns)
{
    std::vector<QString> patterns;
    // Counting from 0 to 2^columns - 1 gives each choice of carrying columns once, so three
    // columns make 8 patterns.
    for (int bits = 0; bits < (1 << columns); ++bits) {
        QString p(columns, QLatin1Char('0'));
        // Bit k sets the character k places from the left, so the strings are not in numeric
        // order: with three columns, bits = 1 gives "100". The callers need the full set, not an
        // order.
        for (int k = 0; k < columns; ++k)
            if (bits >> k & 1) p[k] = QLatin1Char('1');
        patterns.push_back(p);
    }
    return patterns;
}

// The smallest multiplicand of the digit count, 1000 for four columns. One column starts at 1, so
// 0 is not among the fitting pairs. Lowest(columns) * 10 is the first number too long.
int Lowest(int columns) { return columns == 1 ? 1 : int(std::pow(10, columns - 1)); }

// Every multiplicand of the digit count with every multiplier from 2 to 9, by pattern.
std::map<QString, std::vector<std::pair<int, int>>> PairsByPattern(int columns)
{
    // Found by trying each pair against the definition, which makes it a count independent of the
    // generator's own. Five columns mean 90000 multiplicands times 8 multipliers, 720000 pairs.
    std::map<QString, std::vector<std::pair<int, int>>> pairs;
    for (int a = Lowest(columns); a < Lowest(columns) * 10; ++a)
        for (int m = 2; m <= 9; ++m) pairs[PatternByDefinition(a, m)].push_back({a, m});
    return pairs;
}

// One to five columns have 2 + 4 + 8 + 16 + 32 = 62 patterns, each drawn 40 times from each of 12
// seeds.
TEST(MultiplicationGenerator, EveryPatternOfOneToFiveColumnsIsDrawnExactly)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // One engine runs through all the patterns of a seed, so each pattern is met in a
        // different state of the engine.
        std::mt19937 random(seed);
        for (int columns = 1; columns <= 5; ++columns) {
            for (const QString& pattern : PatternsOf(columns)) {
                for (int draw = 0; draw < 40; ++draw) {
                    const auto pair = DrawMultiplicationForPattern(pattern, random);
                    // Checked before the indexing below, which would read past the end of a
                    // shorter vector.
                    ASSERT_EQ(pair.size(), 2u);
                    const int a = pair[0], m = pair[1];
                    SCOPED_TRACE(pattern.toStdString() + ": " + std::to_string(a) + "×" + std::to_string(m));
                    // A refusal of a valid pattern also fails here, because its -1 is below the
                    // lowest multiplicand.
                    ASSERT_GE(a, Lowest(columns));  // no leading zero
                    ASSERT_LT(a, Lowest(columns) * 10);
                    ASSERT_GE(m, 2);
                    ASSERT_LE(m, 9);
                    ASSERT_EQ(PatternByDefinition(a, m), pattern);
                }
            }
        }
    }
}

// Every pattern has pairs for every digit count, and the generator draws from
// exactly as many as there are.
TEST(MultiplicationGenerator, CountsEveryFittingPair)
{
    for (int columns = 1; columns <= 5; ++columns) {
        const auto pairs = PairsByPattern(columns);
        for (const QString& pattern : PatternsOf(columns)) {
            // A missing pattern has to be caught before the iterator is read, hence the ASSERT
            // that follows.
            const auto it = pairs.find(pattern);
            ASSERT_NE(it, pairs.end()) << pattern.toStdString() << " has no pair";
            EXPECT_EQ(CountMultiplicationsForPattern(pattern), (long long)it->second.size()) << pattern.toStdString();
        }
    }
}

TEST(MultiplicationGenerator, RefusesWhatNoPanelOffers)
{
    std::mt19937 random(1);
    // In turn: no columns, digits other than 0 and 1, a letter, a space, six columns, and an
    // Arabic-Indic zero, which Unicode counts as a digit but which is not the character '0'.
    for (const char* p : {"", "2", "0a", "012", "1 1", "000000", "111111", "٠"}) {
        EXPECT_EQ(DrawMultiplicationForPattern(QString::fromUtf8(p), random), kUnusable) << '"' << p << '"';
        EXPECT_EQ(CountMultiplicationsForPattern(QString::fromUtf8(p)), 0) << '"' << p << '"';
    }
}

TEST(MultiplicationGenerator, TheSameSeedDrawsTheSameQuestions)
{
    // Two engines in the same state must stay in step for 50 draws, so a draw may depend on
    // nothing but the pattern and the engine it is given.
    std::mt19937 a(99), b(99);
    for (int i = 0; i < 50; ++i) {
        // Cycles through the 16 patterns of four columns, each used at least three times.
        const QString pattern = PatternsOf(4)[std::size_t(i % 16)];
        EXPECT_EQ(DrawMultiplicationForPattern(pattern, a), DrawMultiplicationForPattern(pattern, b));
    }
}

// Every fitting pair equally likely, over the pairs themselves: every pattern
// of one to three columns, and the rarest of four and five.
TEST(MultiplicationGeneratorEvenness, EveryFittingPairEquallyOften)
{
    std::mt19937 random(5);
    std::vector<std::pair<QString, std::vector<std::pair<int, int>>>> cases;
    for (int columns = 1; columns <= 3; ++columns)
        for (const auto& entry : PairsByPattern(columns)) cases.push_back(entry);
    // These are tested pair by pair like the short patterns; the other long patterns are checked
    // by column in the next test.
    for (const char* rare : {"0000", "00000", "10000"}) {
        const QString pattern = QString::fromLatin1(rare);
        cases.push_back({pattern, PairsByPattern(int(pattern.size()))[pattern]});
    }
    for (const auto& [pattern, fitting] : cases) {
        SCOPED_TRACE(pattern.toStdString());
        // Thirty draws for each fitting pair, so the expected count in each cell is 30 whatever
        // the pattern. The pattern "0" has 14 pairs, such as 4 × 2 and 1 × 9, and so gets 420
        // draws.
        const int draws = int(fitting.size()) * 30;
        std::map<std::pair<int, int>, double> expected;
        for (const auto& pair : fitting) expected[pair] = 30;
        std::map<std::pair<int, int>, int> drawn;
        for (int i = 0; i < draws; ++i) {
            const auto pair = DrawMultiplicationForPattern(pattern, random);
            ++drawn[{pair[0], pair[1]}];
        }
        EXPECT_TRUE(EvenAsExpected(drawn, expected));
    }
}

// Over the many pairs of four and five columns: each column's digit with the
// multiplier comes as often as the fitting pairs hold it. Some 220 checks, each
// at 99.999% (one chance in five hundred that a right generator fails one).
TEST(MultiplicationGeneratorEvenness, EachColumnsDigitAndTheMultiplierAsOftenAsThePairsHoldThem)
{
    // Stricter than a single check would need, because there are 16 × 4 + 32 × 5 = 224 of them and
    // each can fail by chance.
    constexpr double kQuantile99999 = 4.265;
    std::mt19937 random(7);
    for (int columns = 4; columns <= 5; ++columns) {
        for (const auto& [pattern, fitting] : PairsByPattern(columns)) {
            SCOPED_TRACE(pattern.toStdString());
            const int draws = 12000;
            // One table for each column, units first, keyed by multiplier and then digit.
            std::vector<std::map<std::pair<int, int>, double>> expected(static_cast<std::size_t>(columns));
            // Each pair adds an equal share of the draws to one cell in each column's table: 1347
            // × 6 adds to {6, 7}, {6, 4}, {6, 3} and {6, 1}. Each table therefore sums to the
            // number of draws, and a digit no fitting pair holds gets no cell.
            for (const auto& [a, m] : fitting)
                for (int k = 0, v = a; k < columns; ++k, v /= 10)
                    expected[std::size_t(k)][{m, v % 10}] += double(draws) / double(fitting.size());
            std::vector<std::map<std::pair<int, int>, int>> drawn(static_cast<std::size_t>(columns));
            for (int i = 0; i < draws; ++i) {
                const auto pair = DrawMultiplicationForPattern(pattern, random);
                // The key order, multiplier before digit, must match the expected tables.
                for (int k = 0, v = pair[0]; k < columns; ++k, v /= 10) ++drawn[std::size_t(k)][{pair[1], v % 10}];
            }
            for (std::size_t k = 0; k < expected.size(); ++k)
                EXPECT_TRUE(EvenAsExpected(drawn[k], expected[k], kQuantile99999)) << "column " << k;
        }
    }
}

TEST(TwoDigitMultiplication, MultiplicandOfTheDigitsTimesElevenToNinetyNineWithNoZeroUnits)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        for (int digits = 1; digits <= 5; ++digits) {
            for (int draw = 0; draw < 2000; ++draw) {
                const auto pair = DrawTwoDigitMultiplication(digits, random);
                ASSERT_EQ(pair.size(), 2u);
                ASSERT_EQ(QString::number(pair[0]).size(), digits) << pair[0];
                // The length check alone would let 0 through, since "0" is one character long too.
                ASSERT_GE(pair[0], 1);
                ASSERT_GE(pair[1], 11);
                ASSERT_LE(pair[1], 99);
                ASSERT_NE(pair[1] % 10, 0) << pair[1];
            }
        }
    }
}

TEST(TwoDigitMultiplication, EveryPairEquallyOften)
{
    std::mt19937 random(11);
    // One-digit multiplicands: every pair a cell.
    std::map<std::pair<int, int>, double> expected;
    // 9 multiplicands with 81 multipliers make 729 pairs, so 21870 draws give 30 to a cell.
    for (int a = 1; a <= 9; ++a)
        for (int b = 11; b <= 99; ++b)
            if (b % 10 != 0) expected[{a, b}] = 30;
    std::map<std::pair<int, int>, int> drawn;
    for (int i = 0; i < int(expected.size()) * 30; ++i) {
        const auto pair = DrawTwoDigitMultiplication(1, random);
        ++drawn[{pair[0], pair[1]}];
    }
    EXPECT_TRUE(EvenAsExpected(drawn, expected));

    // Longer ones: the multiplicand's highest and units digits, and the multiplier.
    for (int digits = 2; digits <= 5; ++digits) {
        SCOPED_TRACE(digits);
        // Two digits already have 90 × 81 = 7290 pairs, fewer than three draws each, so the digits
        // and the multiplier are tallied separately.
        const int draws = 20000;
        std::map<int, int> highest, units, multiplier;
        for (int i = 0; i < draws; ++i) {
            const auto pair = DrawTwoDigitMultiplication(digits, random);
            // Dividing by the lowest number of that length leaves the first digit: 4321 / 1000 =
            // 4.
            ++highest[pair[0] / Lowest(digits)];
            ++units[pair[0] % 10];
            ++multiplier[pair[1]];
        }
        // The first digit can't be 0 and so has nine values, while the units digit has ten. The
        // multipliers from 11 to 99 without a units 0 are 81, about 247 draws each.
        std::map<int, double> nine, ten, multipliers;
        for (int d = 1; d <= 9; ++d) nine[d] = draws / 9.0;
        for (int d = 0; d <= 9; ++d) ten[d] = draws / 10.0;
        for (int b = 11; b <= 99; ++b)
            if (b % 10 != 0) multipliers[b] = draws / 81.0;
        EXPECT_TRUE(EvenAsExpected(highest, nine));
        EXPECT_TRUE(EvenAsExpected(units, ten));
        EXPECT_TRUE(EvenAsExpected(multiplier, multipliers));
    }
}

TEST(TwoDigitMultiplication, RefusesDigitCountsNoPanelOffers)
{
    std::mt19937 random(1);
    // The digit counts just outside 1 to 5, and a negative one, give the refusal pair.
    for (int digits : {-1, 0, 6}) EXPECT_EQ(DrawTwoDigitMultiplication(digits, random), kUnusable) << digits;
}

}  // namespace
}  // namespace tarnby::testing
