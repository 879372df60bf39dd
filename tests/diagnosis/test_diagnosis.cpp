// The diagnosis rule over one sheet of ten questions, each answered the right
// way, with the carries forgotten, with a slip, or left blank.
#include "lesson/diagnosis/diagnosis.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/diagnosis/diagnostic_test.h"

#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

struct SheetQuestion {
    TQuestion q;
    TAnswer right, noCarry;  // worked by hand
};
// Every question carries, so forgetting the carry always shows.
const SheetQuestion kSheet[] = {
    {{58, 67}, 125, 115},     {{345, 27}, 372, 362},        {{7, 85}, 92, 82},  {{406, 5}, 411, 401},
    {{9999, 1}, 10000, 9990}, {{99999, 99999}, 199998, 188888}, {{19, 1}, 20, 10}, {{28, 14}, 42, 32},
    {{37, 46}, 83, 73},       {{555, 55}, 610, 500},
};

// One character a question: c right, n no carry, s a slip (an answer no
// method gives), - blank.
std::vector<TPupilAnswer> Sheet(const char* marks)
{
    std::vector<TPupilAnswer> answers;
    for (std::size_t i = 0; marks[i]; ++i) {
        const SheetQuestion& s = kSheet[i];
        switch (marks[i]) {
        case 'c': answers.push_back({s.q, s.right}); break;
        case 'n': answers.push_back({s.q, s.noCarry}); break;
        case 's': answers.push_back({s.q, 1}); break;
        default: answers.push_back({s.q, std::nullopt}); break;
        }
    }
    return answers;
}

struct RuleCase {
    const char* marks;
    std::optional<TMethod> diagnosis;
    int answered;
};

TEST(Diagnosis, TheMostExplainedMethodWinsOnlyWithMoreThanHalf)
{
    const RuleCase cases[] = {
        {"nnnnnnnnnn", TMethod::NoCarry, 10},
        {"nnnsnnnnnn", TMethod::NoCarry, 10},  // one slip among ten
        {"cnnnnnnnnn", TMethod::NoCarry, 10},  // one right by chance
        {"cccccccccs", TMethod::Correct, 10},
        {"nnnnnccccc", std::nullopt, 10},      // half is not more than half
        {"nnnnssssss", std::nullopt, 10},
        {"nnnnnssss", TMethod::NoCarry, 9},
        {"n--n-n----", TMethod::NoCarry, 3},  // blanks count for nothing
        {"nc--------", std::nullopt, 2},
        {"----------", std::nullopt, 0},
        {"ssssssssss", std::nullopt, 10},
    };
    for (const RuleCase& c : cases) {
        const TDiagnosis d = Diagnose(Sheet(c.marks));
        EXPECT_EQ(d.method, c.diagnosis) << c.marks;
        EXPECT_EQ(d.answered, c.answered) << c.marks;
    }
}

TEST(Diagnosis, CountsEveryMethodAndNamesTheWrongAnswersThatShowIt)
{
    const TDiagnosis d = Diagnose(Sheet("nnsnnnn-nc"));
    EXPECT_EQ(d.method, TMethod::NoCarry);
    EXPECT_EQ(d.explained[std::size_t(TMethod::NoCarry)], 7);
    // 555+55=610 is right, and as right for the carry added everywhere: 5+5+0, then carries.
    EXPECT_EQ(d.explained[std::size_t(TMethod::Correct)], 1);
    EXPECT_EQ(d.explained[std::size_t(TMethod::WholeColumnSums)], 0);
    EXPECT_EQ(d.explained[std::size_t(TMethod::ReversedCarry)], 0);
    EXPECT_EQ(d.evidence, (std::vector<std::size_t>{0, 1, 3, 4, 5, 6, 8}));
}

TEST(Diagnosis, TheRightMethodWinsATieAtTheTop)
{
    // Without carries most wrong methods write the right answer too: no
    // evidence of any of them.
    const std::vector<TPupilAnswer> answers{{{23, 14}, 37}, {{41, 35}, 76}, {{12, 12}, 24}};
    const TDiagnosis d = Diagnose(answers);
    EXPECT_EQ(d.explained[std::size_t(TMethod::NoCarry)], 3);
    EXPECT_EQ(d.explained[std::size_t(TMethod::Misaligned)], 3);
    EXPECT_EQ(d.explained[std::size_t(TMethod::CarryEveryColumn)], 0);
    EXPECT_EQ(d.method, TMethod::Correct);
    EXPECT_TRUE(d.evidence.empty());
}

TEST(Diagnosis, AnAnswerExplainedByAWrongMethodAndTheRightOneIsNoEvidence)
{
    // 58+67=125 is right and also what carry-every-column writes (the carry came).
    const std::vector<TPupilAnswer> answers{{{23, 14}, 47}, {{64, 3}, 77}, {{58, 67}, 125}};
    const TDiagnosis d = Diagnose(answers);
    EXPECT_EQ(d.method, TMethod::CarryEveryColumn);
    EXPECT_EQ(d.explained[std::size_t(TMethod::CarryEveryColumn)], 3);
    EXPECT_EQ(d.evidence, (std::vector<std::size_t>{0, 1}));
}

constexpr TQuestion Minus(int n, int m) { return {n, m, kSubtraction}; }

// A sheet of both operations: the additions' carries forgotten, the
// subtractions' smaller digits taken from the larger, one subtraction a slip.
const std::vector<TPupilAnswer> kMixedSheet{
    {{58, 67}, 115},   {Minus(143, 24), 121},  {{345, 27}, 362},  {Minus(702, 258), 556},
    {{7, 85}, 82},     {Minus(1300, 522), 999}, {{19, 1}, 10},     {Minus(140, 21), 121},
    {{37, 46}, std::nullopt},
};

TEST(Diagnosis, EachOperationOfAMixedSheetIsDiagnosedByItsOwnCatalogue)
{
    const std::vector<TDiagnosis> each = DiagnoseEach(kMixedSheet);
    ASSERT_EQ(each.size(), 2u);
    const TDiagnosis& plus = each[0];
    EXPECT_EQ(plus.operation, kAddition);
    EXPECT_EQ(plus.method, TMethod::NoCarry);
    EXPECT_EQ(plus.answered, 4);
    EXPECT_EQ(plus.evidence, (std::vector<std::size_t>{0, 2, 4, 6}));
    EXPECT_EQ(plus.explained[std::size_t(TMethod::SmallerFromLarger)], 0);

    const TDiagnosis& minus = each[1];
    EXPECT_EQ(minus.operation, kSubtraction);
    EXPECT_EQ(minus.method, TMethod::SmallerFromLarger);
    EXPECT_EQ(minus.answered, 4);
    EXPECT_EQ(minus.explained[std::size_t(TMethod::SmallerFromLarger)], 3);
    // 140-21=121 is zero-minus-n-is-n's answer too.
    EXPECT_EQ(minus.explained[std::size_t(TMethod::ZeroMinusNIsN)], 1);
    EXPECT_EQ(minus.explained[std::size_t(TMethod::Correct)], 0);
    EXPECT_EQ(minus.explained[std::size_t(TMethod::NoCarry)], 0);
    EXPECT_EQ(minus.evidence, (std::vector<std::size_t>{1, 3, 7}));

    // The sheet's first operation alone, and one operation asked for.
    EXPECT_EQ(Diagnose(kMixedSheet).method, TMethod::NoCarry);
    EXPECT_EQ(Diagnose(kMixedSheet, kSubtraction).evidence, minus.evidence);
}

TEST(Diagnosis, ASheetOfOneOperationIsOneDiagnosis)
{
    const std::vector<TPupilAnswer> borrows{{Minus(1300, 522), 878}, {Minus(1000, 1), 1099}, {Minus(702, 258), 544},
                                            {Minus(143, 28), 115}};
    const std::vector<TDiagnosis> each = DiagnoseEach(borrows);
    ASSERT_EQ(each.size(), 1u);
    EXPECT_EQ(each[0].operation, kSubtraction);
    EXPECT_EQ(each[0].method, TMethod::BorrowFromZero);
    EXPECT_EQ(each[0].explained[std::size_t(TMethod::BorrowFromZero)], 4);  // 143-28 is right its way too
    EXPECT_EQ(each[0].evidence, (std::vector<std::size_t>{0, 1, 2}));
    // Right but for one slip: right.
    const std::vector<TPupilAnswer> slip{{Minus(1300, 522), 778}, {Minus(1000, 1), 999}, {Minus(702, 258), 443},
                                         {Minus(143, 28), 115}};
    EXPECT_EQ(Diagnose(slip).method, TMethod::Correct);
    EXPECT_TRUE(DiagnoseEach({}).empty());
}

// No wrong way of multiplying is known yet: its answers are weighed by the
// right way alone, never by a way of adding or subtracting, and a wrong
// product is unclear, never a named wrong way.
TEST(Diagnosis, AMultiplicationIsRightOrUnclearNeverAWrongWay)
{
    constexpr auto Times = [](int n, int m) { return TQuestion{n, m, kMultiplication}; };
    EXPECT_FALSE(HasWrongWays(kMultiplication));
    EXPECT_TRUE(HasWrongWays(kAddition));
    EXPECT_TRUE(HasWrongWays(kSubtraction));
    ASSERT_EQ(Catalogue(kMultiplication).size(), 1u);
    EXPECT_EQ(Catalogue(kMultiplication).front().method, TMethod::Correct);

    // Every way, the right one and the other operations', writes the product
    // worked by hand (347 + 6 would be 353; 7 × 6 = 42, 4 × 6 + 4 = 28, 3 × 6 + 2 = 20).
    const struct {
        TQuestion q;
        TAnswer product;
    } products[] = {{Times(347, 6), 2082}, {Times(47, 36), 1692}, {Times(123, 0), 0}, {Times(99999, 99), 9899901},
                    {Times(5, 1), 5}};
    for (const auto& c : products)
        for (int m = 0; m < kMethodCount; ++m) {
            const TMethod method = TMethod(m);
            SCOPED_TRACE(QuestionText(c.q).toStdString() + " " + Entry(method).id);
            EXPECT_EQ(PupilAnswer(method, c.q), c.product);
            EXPECT_FALSE(FirstDeparture(method, c.q));
            EXPECT_EQ(Explains(method, c.q, c.product), method == TMethod::Correct);
            EXPECT_FALSE(Explains(method, c.q, c.product + 10));
        }
    EXPECT_EQ(FirstWrongColumn(Times(347, 6), 2072), 1);

    // Carries forgotten (347 × 6 as 1842, 58 × 7 as 356) and the tens row
    // alone (47 × 36 as 1410): wrong, and no way is said to explain them.
    const std::vector<TPupilAnswer> wrong{{Times(347, 6), 1842}, {Times(58, 7), 356}, {Times(47, 36), 1410}};
    const TDiagnosis unclear = Diagnose(wrong);
    EXPECT_EQ(unclear.operation, kMultiplication);
    EXPECT_EQ(unclear.answered, 3);
    EXPECT_FALSE(unclear.method);
    EXPECT_TRUE(unclear.evidence.empty());
    for (int m = 0; m < kMethodCount; ++m) EXPECT_EQ(unclear.explained[std::size_t(m)], 0) << Entry(TMethod(m)).id;
    const std::vector<TPupilAnswer> right{{Times(347, 6), 2082}, {Times(58, 7), 406}, {Times(47, 36), 1692}};
    EXPECT_EQ(Diagnose(right).method, TMethod::Correct);

    // Beside an addition sheet: each diagnosed on its own, addition's way still found.
    std::vector<TPupilAnswer> mixed = kMixedSheet;
    mixed.insert(mixed.end(), wrong.begin(), wrong.end());
    const std::vector<TDiagnosis> each = DiagnoseEach(mixed);
    ASSERT_EQ(each.size(), 3u);
    EXPECT_EQ(each[0].method, TMethod::NoCarry);
    EXPECT_EQ(each[2].operation, kMultiplication);
    EXPECT_FALSE(each[2].method);

    // A test tells wrong ways apart: there is none to tell, so none is made.
    for (int digits = kMinDiagnosticDigits; digits <= kMaxDiagnosticDigits; ++digits)
        EXPECT_FALSE(MakeDiagnosticTest(digits, kDefaultDiagnosticQuestions, 7u, kMultiplication)) << digits;
}

}  // namespace
