// Diagnostic tests: every two methods apart on two questions at least, for
// every digit count and many seeds, and the same seed the same test.
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/diagnosis/error_catalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

// Counts the characters of the decimal text, so 0 has one digit; a minus sign would count as a
// digit too.
int Digits(int v) { return int(QString::number(v).size()); }

// The fewest questions that part any two methods, counted here from the answers.
int FewestPartings(const std::vector<TQuestion>& questions)
{
    // A question parts a given pair at most once, so the question count is an upper bound to start
    // the minimum from.
    int fewest = int(questions.size());
    for (const TMethodEntry& x : MethodCatalogue)
        for (const TMethodEntry& y : MethodCatalogue) {
            // The two loops meet each pair in both orders. Skipping one order also skips a method
            // paired with itself, which is never parted and would force the result to 0.
            if (x.method >= y.method) continue;
            int parted = 0;
            // Each comparison adds 0 or 1. For 58+67 the right method writes 125 and no-carry 115,
            // which adds 1; carry-every-column also writes 125, so against the right method it
            // adds 0.
            for (const TQuestion& q : questions) parted += PupilAnswer(x.method, q) != PupilAnswer(y.method, q);
            fewest = std::min(fewest, parted);
        }
    return fewest;
}

TEST(DiagnosticTest, PartsEveryTwoMethodsTwiceForEveryDigitCountAndSeed)
{
    for (int digits = kMinDiagnosticDigits; digits <= kMaxDiagnosticDigits; ++digits)
        for (const int count : {kMinDiagnosticQuestions, kDefaultDiagnosticQuestions})
            for (std::uint32_t seed = 0; seed < 150; ++seed) {
                const std::optional<TQuestionSet> test = MakeDiagnosticTest(digits, count, seed);
                const std::string name = std::to_string(digits) + " digits, " + std::to_string(count) + " questions, seed " +
                                         std::to_string(seed);
                ASSERT_TRUE(test) << name;
                ASSERT_EQ(int(test->questions.size()), count) << name;
                // Counts with the helper above instead of FewestSeparations, so a mistake in that
                // function cannot hide here.
                EXPECT_GE(FewestPartings(test->questions), kDiagnosticSeparations) << name;
                bool differentLengths = false;
                for (const TQuestion& q : test->questions) {
                    // Only the longer addend must have the full digit count; either one may be the
                    // shorter.
                    EXPECT_EQ(std::max(Digits(q.n), Digits(q.m)), digits) << name;
                    differentLengths |= Digits(q.n) != Digits(q.m);
                    EXPECT_EQ(std::count(test->questions.begin(), test->questions.end(), q), 1) << name;
                }
                // Addends of equal length line up the same from the left as from the right, so
                // without a question of unequal lengths the misaligned method would never part
                // from the right one.
                EXPECT_TRUE(differentLengths) << name;
            }
}

TEST(DiagnosticTest, TheSameSeedMakesTheSameTest)
{
    const auto a = MakeDiagnosticTest(4, 10, 12345u);
    const auto b = MakeDiagnosticTest(4, 10, 12345u);
    const auto c = MakeDiagnosticTest(4, 10, 12346u);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->questions, b->questions);
    EXPECT_EQ(FormatQuestionSet(*a), FormatQuestionSet(*b));
    EXPECT_NE(a->questions, c->questions);
    EXPECT_TRUE(a->origin.contains(QStringLiteral("12345")));
    // The printed test reads back as the same set.
    const TSetParse back = ParseQuestionSet(FormatQuestionSet(*a));
    // Stops the test here if parsing failed, since the next line dereferences the set.
    ASSERT_TRUE(back.set);
    EXPECT_EQ(back.set->questions, a->questions);
}

TEST(DiagnosticTest, RefusesDigitCountsAndCountsOutOfRange)
{
    EXPECT_FALSE(MakeDiagnosticTest(1, 10, 1u));
    EXPECT_FALSE(MakeDiagnosticTest(kMaxAddendDigits + 1, 10, 1u));
    EXPECT_FALSE(MakeDiagnosticTest(3, kMinDiagnosticQuestions - 1, 1u));
    EXPECT_FALSE(MakeDiagnosticTest(3, kMaxSetQuestions + 1, 1u));
    // The maximum itself is still accepted; only one more is refused.
    EXPECT_TRUE(MakeDiagnosticTest(3, kMaxSetQuestions, 1u));
}

TEST(DiagnosticTest, FewestSeparationsCountsThePairLeastParted)
{
    // 345+27: 372, 362, 3612, 472, 381, 615, all different.
    EXPECT_EQ(FewestSeparations({{345, 27}}), 1);
    // A repeated question counts again, so this function does not reveal duplicates.
    EXPECT_EQ(FewestSeparations({{345, 27}, {345, 27}}), 2);
    // 23+14 and 58+67 are both right when misaligned: equal lengths.
    EXPECT_EQ(FewestSeparations({{23, 14}, {58, 67}}), 0);
}

}  // namespace
