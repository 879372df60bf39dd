// Diagnostic tests: every two methods apart on two questions at least, for
// every digit count and many seeds, and the same seed the same test.
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/operations/operation_list.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/diagnosis/error_catalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

// Makes diagnostic tests over a grid of digit counts, question counts and seeds, and checks what
// each has to keep: enough questions on which any two ways of working differ, the right number
// lengths, and no question twice. FewestPartings recounts the differences from PupilAnswer, so the
// generator is not judged by the library's own FewestSeparations, which has worked cases of its
// own at the end. The other tests cover repeatable seeds, the limits of the arguments, and the
// operations or digit counts for which no test can be made.
int Digits(int v) { return int(QString::number(v).size()); }

// The fewest questions that part any two methods of the operation, counted
// here from the answers.
int FewestPartings(const std::vector<TQuestion>& questions, TOperation op = {})
{
    // No pair can differ on more questions than there are, so this is a safe start for the
    // minimum. It is also the result when the catalogue has a single method and so no pair.
    int fewest = int(questions.size());
    for (const TMethodEntry& x : Catalogue(op))
        for (const TMethodEntry& y : Catalogue(op)) {
            // Takes each pair once and never a method with itself, which would always give 0.
            if (x.method >= y.method) continue;
            int parted = 0;
            // The comparison adds 1 or 0. For 58+67 the right way gives 125 and no-carry 115, so
            // that pair gains 1.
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
                // Stops here on an empty optional, since every check below dereferences it.
                ASSERT_TRUE(test) << name;
                ASSERT_EQ(int(test->questions.size()), count) << name;
                EXPECT_GE(FewestPartings(test->questions), kDiagnosticSeparations) << name;
                bool differentLengths = false;
                for (const TQuestion& q : test->questions) {
                    // The longer addend has exactly the digits asked for; the other may be
                    // shorter.
                    EXPECT_EQ(std::max(Digits(q.n), Digits(q.m)), digits) << name;
                    // At least one question needs addends of unequal length, because misaligning
                    // equal lengths still gives the right sum, as in 23+14=37.
                    differentLengths |= Digits(q.n) != Digits(q.m);
                    EXPECT_EQ(std::count(test->questions.begin(), test->questions.end(), q), 1) << name;
                }
                EXPECT_TRUE(differentLengths) << name;
            }
}

TEST(DiagnosticTest, ASubtractionTestPartsEveryTwoWaysTwiceForEveryDigitCountAndSeed)
{
    // Starts at subtraction's own minimum, which is higher than the general one.
    for (int digits = kMinSubtractionDiagnosticDigits; digits <= kMaxDiagnosticDigits; ++digits)
        for (const int count : {kMinDiagnosticQuestions, kDefaultDiagnosticQuestions})
            for (std::uint32_t seed = 0; seed < 150; ++seed) {
                const std::optional<TQuestionSet> test = MakeDiagnosticTest(digits, count, seed, kSubtraction);
                const std::string name = std::to_string(digits) + " digits, " + std::to_string(count) + " questions, seed " +
                                         std::to_string(seed);
                ASSERT_TRUE(test) << name;
                ASSERT_EQ(int(test->questions.size()), count) << name;
                EXPECT_GE(FewestPartings(test->questions, kSubtraction), kDiagnosticSeparations) << name;
                for (const TQuestion& q : test->questions) {
                    EXPECT_EQ(q.op, kSubtraction) << name;
                    // In subtraction the length is that of the minuend. The subtrahend runs from 1
                    // up to the minuend, so no difference is negative.
                    EXPECT_EQ(Digits(q.n), digits) << name;
                    EXPECT_GE(q.m, 1) << name;
                    EXPECT_LE(q.m, q.n) << name;
                    EXPECT_EQ(std::count(test->questions.begin(), test->questions.end(), q), 1) << name;
                }
            }
}

TEST(DiagnosticTest, TwoDigitsCannotMakeASubtractionTest)
{
    // The tens are the minuend's highest digit, never a 0 to borrow across:
    // borrow-from-zero subtracts as the right method does on every question.
    for (int n = 10; n <= 99; ++n)
        for (int m = 1; m <= n; ++m) {
            const TQuestion q{n, m, kSubtraction};
            // In 52-28 the ones borrow from the 5, which drops to 4 in both ways: 12-8=4 and 4-2=2
            // give 24. With no question to part this pair, the required separations cannot be
            // reached.
            ASSERT_EQ(PupilAnswer(TMethod::BorrowFromZero, q), PupilAnswer(TMethod::Correct, q)) << n << "-" << m;
        }
    EXPECT_FALSE(MakeDiagnosticTest(2, 10, 1u, kSubtraction));
    // The same arguments work for addition, so it is the operation that rules out two digits, not
    // the digit count itself.
    EXPECT_TRUE(MakeDiagnosticTest(2, 10, 1u, kAddition));
    EXPECT_EQ(MinDiagnosticDigits(kSubtraction), 3);
}

TEST(DiagnosticTest, TheSameSeedMakesTheSameTest)
{
    // Goes through every listed operation, so a newly listed one is tested here without a change,
    // along either branch.
    for (const TOperation op : Operations()) {
        const auto a = MakeDiagnosticTest(4, 10, 12345u, op);
        const auto b = MakeDiagnosticTest(4, 10, 12345u, op);
        const auto c = MakeDiagnosticTest(4, 10, 12346u, op);
        if (!HasWrongWays(op)) {  // nothing to tell apart: never a test, whatever the seed
            EXPECT_FALSE(a || b || c) << FactsOf(op).id;
            continue;
        }
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(a->questions, b->questions);
        // The formatted text is compared as well as the questions, because it also carries the
        // origin.
        EXPECT_EQ(FormatQuestionSet(*a), FormatQuestionSet(*b));
        // Even the neighbouring seed has to give other questions.
        EXPECT_NE(a->questions, c->questions);
        EXPECT_TRUE(a->origin.contains(QStringLiteral("12345")));
        // The printed test reads back as the same set.
        const TSetParse back = ParseQuestionSet(FormatQuestionSet(*a));
        ASSERT_TRUE(back.set);
        EXPECT_EQ(back.set->questions, a->questions);
    }
}

TEST(DiagnosticTest, RefusesDigitCountsAndCountsOutOfRange)
{
    EXPECT_FALSE(MakeDiagnosticTest(1, 10, 1u));
    EXPECT_FALSE(MakeDiagnosticTest(kMaxAddendDigits + 1, 10, 1u));
    EXPECT_FALSE(MakeDiagnosticTest(3, kMinDiagnosticQuestions - 1, 1u));
    EXPECT_FALSE(MakeDiagnosticTest(3, kMaxSetQuestions + 1, 1u));
    // The largest count is itself allowed; only one more is refused.
    EXPECT_TRUE(MakeDiagnosticTest(3, kMaxSetQuestions, 1u));
}

TEST(DiagnosticTest, FewestSeparationsCountsThePairLeastParted)
{
    // 345+27: 372, 362, 3612, 472, 381, 615, all different.
    EXPECT_EQ(FewestSeparations({{345, 27}}, kAddition), 1);
    // A repeated question counts each time, so every pair is parted twice.
    EXPECT_EQ(FewestSeparations({{345, 27}, {345, 27}}, kAddition), 2);
    // 23+14 and 58+67 are both right when misaligned: equal lengths.
    EXPECT_EQ(FewestSeparations({{23, 14}, {58, 67}}, kAddition), 0);
    // 1300-522: 778, 1222, 1888, 878, 822, all different; 702-258 has the
    // right method's 444 twice.
    const TQuestion q1300{1300, 522, kSubtraction}, q702{702, 258, kSubtraction};
    // Five different answers part every pair exactly once.
    EXPECT_EQ(FewestSeparations({q1300}, kSubtraction), 1);
    // The minimum is taken over pairs, not questions. The two ways that share 444 on 702-258 are
    // parted by 1300-522 alone, so the result stays at 1 although other pairs reach 2.
    EXPECT_EQ(FewestSeparations({q1300, q702}, kSubtraction), 1);
    EXPECT_EQ(FewestSeparations({q702}, kSubtraction), 0);
}

}  // namespace
