// A question: the reveal interval, the button's life cycle, presses at any
// moment, and the speed control acting on the next question only.
#include "lesson_fixture.h"

namespace tarnby::testing {
namespace {

using namespace uf_AnimationEffect;

// The interval is in milliseconds and grows with the speed setting: 8 gives 1729, 100 gives 21612.
// The 125 case is 27016, one more than 1.25 × 21612 = 27015, so a new case can't be worked out
// exactly from the rounded figure for 100.
struct RevealCase {
    double speed;
    int interval;
};

// Each speed runs as its own test on a new fixture, so no timer or scale carries over from one
// case to the next.
class RevealInterval : public LessonTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(RevealInterval, ButtonComesBackAfterTheScaledSchedule)
{
    const RevealCase c = GetParam();
    lesson.Activate();
    lesson.ChooseDigits(2);
    lesson.SetSpeed(c.speed);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("01")));
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    EXPECT_EQ(main().timShowCalculation->Interval(), c.interval);
    EXPECT_DOUBLE_EQ(main().fAnimation->time_Scale, c.speed / 100);
    // Brackets the reveal to within a millisecond on either side: at speed 8 the button must still
    // be hidden at 1.728 s and be there at 1.730 s.
    lesson.AdvanceBy(c.interval / 1000.0 - 0.001);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    lesson.AdvanceBy(0.002);
    EXPECT_TRUE(main().btnShowCalculation->Visible());
    EXPECT_FALSE(main().timShowCalculation->Enabled()) << "the reveal fires once per question";
    // Pressed, it hides at once and stays hidden.
    lesson.ShowWorking();
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    // Two more full intervals pass, so a reveal that was still armed or had been started again
    // would show itself here.
    lesson.AdvanceBy(c.interval / 1000.0 * 2);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
}

INSTANTIATE_TEST_SUITE_P(Speeds, RevealInterval,
                         ::testing::Values(RevealCase{30, 6484}, RevealCase{8, 1729}, RevealCase{125, 27016},
                                           RevealCase{100, 21612}));

TEST_F(LessonTest, TheQuestionIsLaidOutFromTheGridEdges)
{
    lesson.Activate();
    lesson.ChooseDigits(3);
    lesson.SetSpeed(8);
    lesson.Present(345, 278);
    lesson.AdvanceBy(3);
    // W is fifteen cells of 64 plus 1, so places counted from the right edge fall one off the
    // multiples of 64: the last column starts at 897, not 896. The formula counts from the left,
    // the columns from the right.
    const double B = 64, W = 961;
    // The horizontal formula from three cells in, the columns against the right edge.
    for (auto [text, x] : std::initializer_list<std::pair<const char*, double>>{
             {"3", 3 * B}, {"4", 4 * B}, {"5", 5 * B}, {"+", 6 * B}, {"2", 7 * B}, {"7", 8 * B}, {"8", 9 * B}})
        EXPECT_NE(SeenAt(QString::fromLatin1(text), x, 0), nullptr) << text;
    // Row 0 holds both the formula and the upper number, so only x tells them apart: the formula's
    // 3 is at 192, its copy at 769.
    for (auto [text, x, y] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"3", W - 3 * B, 0}, {"4", W - 2 * B, 0}, {"5", W - B, 0},
             {"+", W - 4 * B, B}, {"2", W - 3 * B, B}, {"7", W - 2 * B, B}, {"8", W - B, B}}) {
        platform::TLabel* copy = SeenAt(QString::fromLatin1(text), x, y);
        ASSERT_NE(copy, nullptr) << text;
        EXPECT_EQ(copy->FontColor(), TAlphaColors::Black);
    }
    // The rule runs under all four columns, plus sign included: from x = 705, 256 wide and 2 high,
    // with its top at 127.5.
    bool rule = false;
    for (auto* r : SeenRectangles())
        rule |= r->X() == W - 4 * B && r->Y() == 2 * B - 0.5 && r->Width() == 4 * B && r->Height() == 2;
    EXPECT_TRUE(rule);
}

TEST_F(LessonTest, APressDuringAQuestionStartsAfreshAndNothingOldRuns)
{
    lesson.Activate();
    lesson.ChooseDigits(3);
    lesson.SetSpeed(100);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("111")));
    // At speed 100 the reveal is due only after 21.6 s, so six seconds in, the first question is
    // still under way and leaves something to clear.
    lesson.AdvanceBy(6);  // copies are gliding
    ASSERT_FALSE(SeenLabels().empty());
    lesson.SetSpeed(8);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("000")));
    // Emptied at once: what is on the grid is the new question's, still hidden.
    int made = 0;
    // Jobs are numbered from 1 up to and including the counter. Three digits, a plus and three
    // digits make 7 labels, 14 with the copies; the grid must hold just as many, so no label of
    // the old question is left among them.
    for (int j = 1; j <= Animation_JobCounter; ++j) made += Animation_JobType[j] == Animation_JobType_isLabel;
    EXPECT_EQ(made, 2 * (3 + 1 + 3)) << "the formula's characters and their copies";
    EXPECT_EQ(int(LabelsOnGrid().size()), made);
    EXPECT_TRUE(SeenLabels().empty());
    // The speed set just before the second press already counts: 1729 belongs to 8, not to 100.
    EXPECT_EQ(main().timShowCalculation->Interval(), 1729);
    // Every job still pending belongs to the new numbering.
    for (double entry : Animation_Job) EXPECT_LE(int(entry), Animation_JobCounter);
    lesson.AdvanceBy(1.8);
    EXPECT_TRUE(main().btnShowCalculation->Visible());
    EXPECT_TRUE(Animation_Job.empty());
    for (auto* l : SeenLabels()) EXPECT_NE(l->FontColor(), TAlphaColors::Red) << "the new question is at rest";
}

TEST_F(LessonTest, APressDuringAWalkthroughHidesTheButtonUntilTheNewReveal)
{
    PlayQuestion(2, 8, 58, 67);
    lesson.ShowWorking();
    lesson.AdvanceBy(2);
    // The walkthrough's jobs are numbered on after the question's, so a lower count after the
    // press shows that numbering began again instead of growing.
    const int walkthroughJobs = Animation_JobCounter;
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("10")));
    EXPECT_LT(Animation_JobCounter, walkthroughJobs);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    // The new reveal is due at 1.729 s: hidden at 1.7 s, shown at 1.8 s.
    lesson.AdvanceBy(1.7);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    lesson.AdvanceBy(0.1);
    EXPECT_TRUE(main().btnShowCalculation->Visible());
    // Nothing yellow or red from the walkthrough is left.
    for (auto* r : SeenRectangles()) EXPECT_NE(r->FillColor(), TAlphaColors::Yellow);
}

TEST_F(LessonTest, TheSpeedControlScalesTheNextQuestionOnly)
{
    lesson.Activate();
    lesson.ChooseDigits(2);
    lesson.SetSpeed(50);
    lesson.Present(12, 34);
    std::vector<double> half;
    // Job j is kept at half[j - 1], since jobs count from 1 and the vector from 0.
    for (int j = 1; j <= Animation_JobCounter; ++j) half.push_back(Animation_JobStart[j]);
    lesson.SetSpeed(100);  // moved after the press: the question keeps its pace
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    const int questionJobs = Animation_JobCounter;
    lesson.ShowWorking();
    EXPECT_DOUBLE_EQ(main().fAnimation->time_Scale, 0.5);
    double lastStart = 0;
    // Looks only at the jobs the walkthrough added, and takes the largest start so that their
    // order doesn't matter.
    for (int j = questionJobs + 1; j <= Animation_JobCounter; ++j) lastStart = std::max(lastStart, Animation_JobStart[j]);
    // 36 s at full scale become 18 at 0.5; had the walkthrough taken up the new speed of 100, this
    // would be 36.
    EXPECT_DOUBLE_EQ(lastStart, 0.5 * (12 + 12 + 9 + 3)) << "two plain columns, the closing statement, the bar";

    lesson.Present(12, 34);
    // The same sum again must make the same number of jobs, or half[j - 1] below would pair
    // different jobs or run past the end. With the scale now 1 instead of 0.5, each start doubles.
    ASSERT_EQ(int(half.size()), Animation_JobCounter);
    for (int j = 1; j <= Animation_JobCounter; ++j) EXPECT_DOUBLE_EQ(Animation_JobStart[j], 2 * half[j - 1]);
}

TEST_F(LessonTest, ShowWorkingBeforeAnyQuestionPlaysZeroPlusZeroAtOnce)
{
    lesson.Activate();
    lesson.AdvanceBy(0.1);
    lesson.ShowWorking();
    lesson.AdvanceBy(0.1);
    EXPECT_TRUE(Animation_Job.empty());
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    // No digit count has been chosen here, and the place is reckoned in cells of 72, not the 64 of
    // the three-digit layout: x = 216, y = 144.
    EXPECT_NE(SeenAt(QStringLiteral("0"), 3 * 72, 2 * 72), nullptr) << "= 0 in the margin";
}

}  // namespace
}  // namespace tarnby::testing
