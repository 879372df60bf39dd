// The pupils' turn without the window: an answer written from the units
// leftwards, checked column by column, and a run's outcomes and answers.
#include "lesson/diagnosis/answers_file.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/practice/practice_run.h"

#include <gtest/gtest.h>

namespace uf_Tarnby {
namespace {

// Typed as the pupil types, one key at a time; '<' is Backspace.
PracticeAnswer Written(TQuestion q, const char* keys, int* refused = nullptr)
{
    PracticeAnswer answer(q);
    const QString text = QString::fromUtf8(keys);
    for (QChar c : text) {
        const bool taken = c == QLatin1Char('<') ? answer.TakeBack() : answer.Type(c);
        if (!taken && refused) ++*refused;
    }
    return answer;
}

TEST(PracticeAnswer, DigitsFillTheRowFromTheUnitsLeftwardsAndAreCheckedColumnByColumn)
{
    struct Case {
        TQuestion q;
        const char* keys;  // in the order typed: the units first
        std::optional<TAnswer> value;
        int refused;
        bool right;
        std::optional<int> firstWrong;
    };
    // 58 + 67 = 125: the row has three cells (two columns and the carry's).
    const Case cases[] = {
        {{58, 67}, "521", 125, 0, true, std::nullopt},
        {{58, 67}, "５２１", 125, 0, true, std::nullopt},       // full-width, from a Chinese input method
        {{58, 67}, "5211", 125, 1, true, std::nullopt},         // beyond the row: refused
        {{58, 67}, "5x2+1", 125, 2, true, std::nullopt},        // not digits: refused
        {{58, 67}, "", std::nullopt, 0, false, 0},              // Return on nothing
        {{58, 67}, "<", std::nullopt, 1, false, 0},             // Backspace on nothing
        {{58, 67}, "52", 25, 0, false, 2},                      // the carry's cell left empty
        {{58, 67}, "511", 115, 0, false, 1},                    // the tens forgot the carry
        {{58, 67}, "59<21", 125, 0, true, std::nullopt},        // a slip taken back
        {{58, 67}, "4", 4, 0, false, 0},
        {{9, 1}, "01", 10, 0, true, std::nullopt},
        {{286, 92}, "8730", 378, 0, true, std::nullopt},        // a 0 before the highest digit changes nothing
        {{286, 92}, "8721", 1278, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QuestionText(c.q).toStdString() + " typed " + c.keys);
        int refused = 0;
        const PracticeAnswer answer = Written(c.q, c.keys, &refused);
        EXPECT_EQ(answer.Value(), c.value);
        EXPECT_EQ(refused, c.refused);
        const PracticeAnswer::Check check = answer.Mark();
        EXPECT_EQ(check.right, c.right);
        EXPECT_EQ(check.firstWrongColumn, c.firstWrong);
    }
}

TEST(PracticeAnswer, ZerosBeforeTheHighestDigitAreWipedALoneZeroStays)
{
    const TQuestion q{716, 713, kSubtraction};
    const struct {
        const char* keys;
        bool zeros;
        std::vector<int> wiped;
    } cases[] = {{"300", true, {3}}, {"30", true, {3}}, {"003", false, {0, 0, 3}}, {"3", false, {3}},
                 {"0", false, {0}}, {"00", true, {0}}, {"000", true, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        PracticeAnswer answer = Written(q, c.keys);
        EXPECT_EQ(answer.HasLeadingZeros(), c.zeros);
        const auto value = answer.Value();
        answer.WipeLeadingZeros();
        EXPECT_EQ(answer.Digits(), c.wiped);
        EXPECT_EQ(answer.Value(), value) << "the number stays";
    }
}

TEST(PracticeAnswer, CarryMarksToggleAboveTheColumnsOnly)
{
    PracticeAnswer answer({58, 67});
    answer.ToggleCarry(1);
    answer.ToggleCarry(2);
    answer.ToggleCarry(0);  // no carry comes into the units
    answer.ToggleCarry(3);  // beyond the row
    EXPECT_TRUE(answer.CarryAt(1));
    EXPECT_TRUE(answer.CarryAt(2));
    EXPECT_FALSE(answer.CarryAt(0));
    EXPECT_FALSE(answer.CarryAt(3));
    answer.ToggleCarry(2);
    EXPECT_FALSE(answer.CarryAt(2));
    EXPECT_FALSE(answer.Mark().right) << "carry marks are no answer";
}

TEST(PracticeRun, OutcomesAnswersFileAndDiagnosisOfARun)
{
    PracticeRun run({{58, 67}, {286, 92}, {172, 76}, {23, 14}, {949, 1}});
    ASSERT_EQ(run.Count(), 5);
    // 1: right at once.
    EXPECT_TRUE(run.Check(Written({58, 67}, "521")).right);
    run.Next();
    // 2: wrong (the carry forgotten), a hint, then right.
    EXPECT_EQ(run.Check(Written({286, 92}, "872")).firstWrongColumn, 2);
    EXPECT_FALSE(run.WholeWalkthroughDue());
    run.HintShown();
    EXPECT_TRUE(run.Check(Written({286, 92}, "873")).right);
    run.Next();
    // 3: wrong twice: the whole walkthrough is due; left wrong.
    run.Check(Written({172, 76}, "841"));
    run.Check(Written({172, 76}, "841"));
    EXPECT_TRUE(run.WholeWalkthroughDue());
    run.Next();
    // 4: skipped; 5: right, after a hint shown before any check.
    run.Next();
    run.HintShown();
    run.Check(Written({949, 1}, "059"));
    EXPECT_EQ(run.Position(), 5);
    run.Next();
    EXPECT_TRUE(run.Finished());

    EXPECT_EQ(run.CountOf(PracticeOutcome::RightFirstTime), 1);
    EXPECT_EQ(run.CountOf(PracticeOutcome::RightAfterHelp), 2);
    EXPECT_EQ(run.CountOf(PracticeOutcome::Wrong), 1);
    EXPECT_EQ(run.CountOf(PracticeOutcome::Skipped), 1);

    const QByteArray file = run.AnswersFile();
    EXPECT_EQ(file, QString::fromUtf8("58+67=125\n286+92=278  # 再試：378\n172+76=148  # 再試：148\n23+14=\n949+1=950\n")
                        .toUtf8());
    const TAnswersParse read = ParseAnswers(file);
    ASSERT_EQ(read.fault, TSetFault::None);
    ASSERT_EQ(read.answers.size(), 5u);
    EXPECT_EQ(read.answers[2].answer, TAnswer(148));
    EXPECT_FALSE(read.answers[3].answer) << "skipped: blank";
    EXPECT_EQ(read.answers[1].answer, TAnswer(278)) << "the first answer, before the hint";
}

// A pupil who forgets the carry and mends each answer after a hint: the first
// answers show the way, in the run's diagnosis and in the file's, and the
// later tries stand beside them where every reader passes over them.
TEST(PracticeRun, TheFirstAnswersShowThePupilsWayAndTheLaterTriesAreKept)
{
    const std::pair<TQuestion, std::vector<const char*>> tried[] = {
        {{636, 288}, {"418", "429"}},         // 814, then 924
        {{58, 67}, {"511", "521"}},            // 115, then 125
        {{286, 92}, {"872", "873"}},           // 278, then 378
        {{172, 76}, {"841", "84", "842"}},     // 148, a slip of the pen (no whole answer), then 248
    };
    std::vector<TQuestion> questions;
    for (const auto& [q, keys] : tried) questions.push_back(q);
    PracticeRun run(questions);
    for (const auto& [q, keys] : tried) {
        for (const char* k : keys) {
            const PracticeAnswer answer = Written(q, k);
            if (answer.Whole()) run.Check(answer);
        }
        run.Next();
    }
    EXPECT_EQ(run.TriesOf(3), (std::vector<TAnswer>{148, 248})) << "the short answer is no try";
    EXPECT_EQ(run.CountOf(PracticeOutcome::RightAfterHelp), 4);
    EXPECT_EQ(Diagnose(run.Answers()).method, TMethod::NoCarry);

    const QByteArray file = run.AnswersFile();
    EXPECT_EQ(file, QString::fromUtf8("636+288=814  # 再試：924\n58+67=115  # 再試：125\n"
                                      "286+92=278  # 再試：378\n172+76=148  # 再試：248\n")
                        .toUtf8());
    const TAnswersParse read = ParseAnswers(file);
    ASSERT_EQ(read.fault, TSetFault::None);
    EXPECT_EQ(Diagnose(read.answers).method, TMethod::NoCarry) << "as 批改 and tarnby-diagnose read the file";
}

TEST(PracticeAnswer, AWholeAnswerHasADigitInEveryColumnItNeeds)
{
    const std::tuple<TQuestion, const char*, bool> cases[] = {
        {{58, 67}, "5", false},  {{58, 67}, "52", true},  // the last carry's cell is the pupil's to fill
        {{58, 67}, "", false},   {{9, 1}, "0", true},
        {{702, 698, kSubtraction}, "4", true},  // 4: its leading zeros not written
        {{702, 258, kSubtraction}, "44", false}, {{702, 258, kSubtraction}, "444", true},
        {{345, 345, kSubtraction}, "0", true},
    };
    for (const auto& [q, keys, whole] : cases)
        EXPECT_EQ(Written(q, keys).Whole(), whole) << QuestionText(q).toStdString() << " typed " << keys;
}

// The answer row has as many cells as the answer can have digits: a sum one
// more than the longer number, a product as many as its two numbers together.
TEST(PracticeAnswer, TheRowHoldsTheLongestAnswerOfTheQuestionsDigits)
{
    const struct {
        TQuestion q;
        int cells;
        const char* keys;  // the answer, the units first, and one digit more
        TAnswer value;
    } cases[] = {
        {{58, 67}, 3, "5211", 125},
        {{702, 258, kSubtraction}, 3, "4441", 444},
        {{347, 6, kMultiplication}, 4, "28021", 2082},
        {{47, 36, kMultiplication}, 4, "29611", 1692},
        {{123, 3, kMultiplication}, 4, "96301", 369},  // shorter than the row can hold
        {{99999, 99, kMultiplication}, 7, "10999891", 9899901},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuestionText(c.q).toStdString());
        int refused = 0;
        const PracticeAnswer answer = Written(c.q, c.keys, &refused);
        EXPECT_EQ(answer.Cells(), c.cells);
        EXPECT_EQ(refused, 1) << "the digit beyond the row";
        EXPECT_EQ(answer.Value(), c.value);
        EXPECT_TRUE(answer.Whole());
        EXPECT_TRUE(answer.Mark().right);
    }
}

}  // namespace
}  // namespace uf_Tarnby
