// The carry-pattern generator: every pattern is reproduced exactly, the pairs
// are uniform over what a column accepts, and unusable patterns are refused.
#include "lesson_fixture.h"
#include "lesson/addition/carry_buttons.h"
#include "lesson/addition/carry_pattern.h"

#include <map>
#include <stdexcept>

namespace tarnby::testing {
namespace {

// The carry pattern of N + M, recomputed column by column.
QString CarryPattern(int N, int M, int columns)
{
    QString pattern(columns, QLatin1Char('0'));
    int carry = 0;
    for (int k = 0; k < columns; ++k) {
        const int sum = N % 10 + M % 10 + carry;
        carry = sum >= 10 ? 1 : 0;
        pattern[columns - 1 - k] = carry ? QLatin1Char('1') : QLatin1Char('0');
        N /= 10;
        M /= 10;
    }
    return pattern;
}

class GeneratorTest : public LessonTest {
protected:
    uf_Tarnby::TNbrArray Draw(const QString& pattern)
    {
        return main().GenerateTWOnumbersForPattern(nullptr, pattern);
    }
};

TEST_F(GeneratorTest, EveryButtonPatternIsReproducedWithExactDigitCounts)
{
    for (const auto& place : uf_Tarnby::PatternButtonPlaces) {
        const QString pattern = QString::fromLatin1(place.pattern);
        for (int draw = 0; draw < 300; ++draw) {
            const auto pair = Draw(pattern);
            ASSERT_EQ(pair.size(), 2u);
            const int N = pair[0], M = pair[1];
            SCOPED_TRACE(pattern.toStdString() + ": " + std::to_string(N) + " + " + std::to_string(M));
            ASSERT_EQ(QString::number(N).size(), pattern.size());  // no leading zero either
            ASSERT_EQ(QString::number(M).size(), pattern.size());
            ASSERT_EQ(CarryPattern(N, M, int(pattern.size())), pattern);
            const bool longer = pattern.startsWith(QLatin1Char('1'));
            ASSERT_EQ(QString::number(N + M).size(), pattern.size() + (longer ? 1 : 0));
        }
    }
}

// Pearson's chi-square of the draws against a uniform spread over the cases.
double ChiSquare(const std::map<std::pair<int, int>, int>& counts, int cases, int draws)
{
    const double expected = double(draws) / cases;
    double chi = 0;
    for (const auto& [pair, n] : counts) chi += (n - expected) * (n - expected) / expected;
    chi += (cases - int(counts.size())) * expected;  // cases never drawn
    return chi;
}

struct UniformCase {
    const char* pattern;
    int column;          // 0 = units
    int acceptedPairs;   // pairs a column of this kind accepts
    double chiLimit;     // the 99.9% quantile of chi-square with acceptedPairs - 1 degrees of freedom
};

class GeneratorUniformity : public GeneratorTest, public ::testing::WithParamInterface<UniformCase> {};

TEST_P(GeneratorUniformity, ColumnDigitsAreUniformOverTheAcceptedPairs)
{
    const UniformCase c = GetParam();
    const int draws = c.acceptedPairs * 400;
    std::map<std::pair<int, int>, int> counts;
    int divisor = 1;
    for (int i = 0; i < c.column; ++i) divisor *= 10;
    for (int i = 0; i < draws; ++i) {
        const auto pair = Draw(QString::fromLatin1(c.pattern));
        ++counts[{pair[0] / divisor % 10, pair[1] / divisor % 10}];
    }
    EXPECT_EQ(int(counts.size()), c.acceptedPairs) << "every accepted pair occurs, and nothing else";
    EXPECT_LT(ChiSquare(counts, c.acceptedPairs, draws), c.chiLimit);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorUniformity,
                         ::testing::Values(UniformCase{"0", 0, 36, 66.62},    // highest, no carry: 1..8 pairs
                                           UniformCase{"1", 0, 45, 78.75},    // highest, carry out
                                           UniformCase{"01", 0, 45, 78.75},   // carry out, digits 0-9
                                           UniformCase{"01", 1, 28, 55.48},   // highest, carry in, none out
                                           UniformCase{"11", 1, 53, 89.27},   // highest, carry in and out
                                           UniformCase{"000", 0, 55, 91.87}));  // any digits, no carry

TEST_F(GeneratorTest, UnusablePatternsGiveMinusOnes)
{
    for (const char* pattern : {"", "2", "012", "9", "0000000000", "1111111111"})
        EXPECT_EQ(Draw(QString::fromLatin1(pattern)), (uf_Tarnby::TNbrArray{-1, -1})) << '"' << pattern << '"';
}

TEST_F(GeneratorTest, NineColumnsStillFitAndAreExact)
{
    const auto pair = Draw(QStringLiteral("011111111"));
    EXPECT_EQ(CarryPattern(pair[0], pair[1], 9), QStringLiteral("011111111"));
}

TEST_F(GeneratorTest, ANonDigitFailsAsAConversionWould)
{
    EXPECT_THROW(Draw(QStringLiteral("0a")), std::invalid_argument);
    EXPECT_THROW(Draw(QStringLiteral("٣")), std::invalid_argument);  // a digit, but not 0-9
}

TEST_F(GeneratorTest, TheSameSeedDrawsTheSameQuestions)
{
    LessonHarness a(99), b(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.main().GenerateTWOnumbersForPattern(nullptr, QStringLiteral("0110")),
                  b.main().GenerateTWOnumbersForPattern(nullptr, QStringLiteral("0110")));
}

}  // namespace
}  // namespace tarnby::testing
