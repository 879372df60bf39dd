// The pupils' turn without the window: an answer written from the units
// leftwards, checked column by column, and a run's outcomes and answers.
#include "lesson/diagnosis/answers_file.h"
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
    EXPECT_EQ(file, QByteArray("58+67=125\n286+92=378\n172+76=148\n23+14=\n949+1=950\n"));
    const TAnswersParse read = ParseAnswers(file);
    ASSERT_EQ(read.fault, TSetFault::None);
    ASSERT_EQ(read.answers.size(), 5u);
    EXPECT_EQ(read.answers[2].answer, TAnswer(148));
    EXPECT_FALSE(read.answers[3].answer) << "skipped: blank";
    const TDiagnosis d = Diagnose(run.Answers());
    EXPECT_EQ(d.answered, 4);
    EXPECT_EQ(d.method, TMethod::Correct) << "three right of four";
}

}  // namespace
}  // namespace uf_Tarnby
