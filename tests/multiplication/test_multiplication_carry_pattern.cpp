// Where a multiplication by one digit carries: hand-worked questions, and the
// definition over every small multiplicand.
#include "lesson/multiplication/multiplication_carry_pattern.h"
#include "pattern_by_definition.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnby::testing {
namespace {

using uf_Tarnby::MultiplicationCarryPattern;

// The pattern has one character for each digit of the multiplicand, highest column first, while
// the notes beside the cases work from the units. For 1005 × 7 the notes read 35, 3, 0, 7, and the
// single carry, out of the units, is the last character of "0001".
TEST(MultiplicationCarryPattern, HandWorkedQuestions)
{
    const struct {
        long long a;
        int m;
        const char* pattern;
    } cases[] = {
        {347, 6, "111"},       // 42, 28, 20
        {9, 9, "1"},           // 81, written whole
        {1005, 7, "0001"},     // 35, 3, 0, 7
        {99999, 9, "11111"},   // 81, then 89 four times
        {15, 2, "01"},         // 10, 3
        {51, 2, "10"},         // 2, 10
        {4, 2, "0"},           // 8
        {5, 2, "1"},           // 10: the highest column counts
        {125, 8, "111"},       // 40, 16+4=20, 8+2=10
        {1111, 9, "0000"},     // 9 in every column
        {123, 0, "000"},       // 0 and 1 never carry
        {987, 1, "000"},
        {0, 9, "0"},
        {10, 5, "00"},         // 0, 5
        {12, 5, "01"},         // 10, then 5+1=6
    };
    for (const auto& c : cases)
        EXPECT_EQ(MultiplicationCarryPattern(c.a, c.m), QString::fromLatin1(c.pattern)) << c.a << "×" << c.m;
}

TEST(MultiplicationCarryPattern, MatchesTheDefinitionForEveryFourDigitMultiplicand)
{
    // The loop below stops at four digits, so these four stand for the five-digit multiplicands,
    // among them the smallest and the largest.
    std::vector<long long> multiplicands{10000, 12345, 50000, 99999};
    for (long long a = 0; a < 10000; ++a) multiplicands.push_back(a);
    // A failed ASSERT leaves the test, so a broken rule reports its first question and not
    // thousands.
    for (long long a : multiplicands)
        for (int m = 0; m <= 9; ++m)
            ASSERT_EQ(MultiplicationCarryPattern(a, m), PatternByDefinition(a, m)) << a << "×" << m;
}

TEST(MultiplicationCarryPattern, NothingForWhatIsNoOneDigitMultiplication)
{
    // Refusal is an empty string, which can't be confused with "000", the pattern of a question
    // that never carries.
    EXPECT_TRUE(MultiplicationCarryPattern(347, 10).isEmpty());
    EXPECT_TRUE(MultiplicationCarryPattern(347, -1).isEmpty());
    EXPECT_TRUE(MultiplicationCarryPattern(-347, 6).isEmpty());
}

}  // namespace
}  // namespace tarnby::testing
