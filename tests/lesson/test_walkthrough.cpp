// The column walkthrough, on the worked example 58 + 67 and on the extremes:
// a one-digit carry, no carry at all, and five columns that all carry.
#include "lesson_fixture.h"

namespace tarnby::testing {
namespace {

using namespace uf_AnimationEffect;

class WalkthroughTest : public LessonTest {
protected:
    // Plays N + M up to the show-working press; times below count from it.
    void StartWalkthrough(int digits, int N, int M)
    {
        PlayQuestion(digits, 100, N, M);
        questionJobs_ = Animation_JobCounter;
        lesson.ShowWorking();
        pressed_ = lesson.time().Seconds();
    }
    void At(double seconds) { lesson.time().AdvanceTo(platform::FromSeconds(pressed_ + seconds)); }
    // The walkthrough's last label job with this text standing at this place.
    int LabelJob(const QString& text, double left, double top) const
    {
        for (int j = Animation_JobCounter; j > questionJobs_; --j)
            if (Animation_JobType[j] == Animation_JobType_isLabel && Animation_Label[j] &&
                Animation_Label[j]->Text() == text && std::abs(Animation_Label[j]->X() - left) < 0.01 &&
                std::abs(Animation_Label[j]->Y() - top) < 0.01)
                return j;
        return 0;
    }

    double pressed_ = 0;
    int questionJobs_ = 0;
};

TEST_F(WalkthroughTest, FiftyEightPlusSixtySevenWorksLikeTheWrittenMethod)
{
    StartWalkthrough(2, 58, 67);
    const double B = 68, W = 953, q = 0.3 * B, d = B / 4;
    auto slot = [&](int k, int s) { return W - k * B + s * q + d; };
    auto line = [&](int L) { return (1.7 + 0.5 * L) * B; };

    // Units column: 8 + 7 on the first working line, = 15 on the second.
    At(8.5);
    for (auto [text, s, L] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"8", -3, 0}, {"+", -2, 0}, {"7", -1, 0}, {"=", -4, 1}, {"1", -3, 1}, {"5", -2, 1}})
        EXPECT_NE(SeenAt(QString::fromLatin1(text), slot(1, s), line(L)), nullptr) << text << " slot " << s;
    // From 11 the 5 glides into the answer row and the 1 onto the column boundary.
    At(11 + 2.8 + 0.05);
    platform::TLabel* five = SeenAt(QStringLiteral("5"), W - B, 2 * B);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->FontColor(), TAlphaColors::Blue);
    EXPECT_DOUBLE_EQ(five->FontSize(), 51);
    platform::TLabel* carry = SeenAt(QStringLiteral("1"), W - 1.5 * B, 1.7 * B);
    ASSERT_NE(carry, nullptr);
    EXPECT_EQ(carry->FontColor(), TAlphaColors::Red);
    EXPECT_DOUBLE_EQ(carry->FontSize(), 25.5);
    // The units working has faded (from 9.75, for 1.8 s).
    EXPECT_EQ(SeenAt(QStringLiteral("="), slot(1, -4), line(1)), nullptr);

    // Tens column from 17: 5 + 6 + 1, = 11 + 1, = 12.
    EXPECT_DOUBLE_EQ(Animation_JobStart[LabelJob(QStringLiteral("5"), W - 2 * B, 0)], 17);
    At(36.5);
    for (auto [text, s, L] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"5", -3, 0}, {"+", -2, 0}, {"6", -1, 0}, {"+", 0, 0},
             {"=", -4, 1}, {"1", -3, 1}, {"1", -2, 1}, {"+", -1, 1}, {"1", 0, 1},
             {"=", -4, 2}, {"1", -3, 2}, {"2", -2, 2}})
        EXPECT_NE(SeenAt(QString::fromLatin1(text), slot(2, s), line(L)), nullptr) << text << " slot " << s
                                                                                   << " line " << L;
    // At 39 the 2 and the 1 glide into the answer, growing and turning blue.
    EXPECT_DOUBLE_EQ(Animation_JobStart[LabelJob(QStringLiteral("2"), slot(2, -2), line(2))], 36);
    At(45);
    EXPECT_NE(SeenAt(QStringLiteral("1"), W - 3 * B, 2 * B), nullptr);
    EXPECT_NE(SeenAt(QStringLiteral("2"), W - 2 * B, 2 * B), nullptr);

    // The closing statement: "=" at 45, the answer's copies at 48, gliding from
    // 51, underlines at 54 and 55, the closing bar at 57.
    EXPECT_DOUBLE_EQ(Animation_JobStart[LabelJob(QStringLiteral("="), 2 * B, 2 * B)], 45);
    EXPECT_DOUBLE_EQ(Animation_JobStart[LabelJob(QStringLiteral("1"), W - 3 * B, 2 * B)], 48);
    std::vector<double> rules;
    for (int j = 1; j <= Animation_JobCounter; ++j)
        if (Animation_JobType[j] == Animation_JobType_isRectangle && Animation_Rectangle[j]->Y() > 2 * B)
            rules.push_back(Animation_JobStart[j]);
    EXPECT_EQ(rules, (std::vector<double>{54, 55, 57}));

    // What stays: the blue answer in the answer row, and "= 125" under the
    // formula, underlined twice, with the closing bar.
    At(70);
    EXPECT_TRUE(Animation_Job.empty());
    for (auto [text, x] : std::initializer_list<std::pair<const char*, double>>{
             {"1", W - 3 * B}, {"2", W - 2 * B}, {"5", W - B}, {"1", 3 * B}, {"2", 4 * B}, {"5", 5 * B}}) {
        platform::TLabel* l = SeenAt(QString::fromLatin1(text), x, 2 * B);
        ASSERT_NE(l, nullptr) << text << " at " << x;
        EXPECT_EQ(l->FontColor(), TAlphaColors::Blue);
        EXPECT_FALSE(l->HasEnabledGlow());
    }
    platform::TLabel* equals = SeenAt(QStringLiteral("="), 2 * B, 2 * B);
    ASSERT_NE(equals, nullptr);
    EXPECT_EQ(equals->FontColor(), TAlphaColors::Black);
    std::vector<std::tuple<double, double, double>> bars;
    for (auto* r : SeenRectangles())
        if (r->FillColor() == TAlphaColors::Black && r->Y() > 2 * B) bars.emplace_back(r->X(), r->Y(), r->Width());
    EXPECT_EQ(bars, (std::vector<std::tuple<double, double, double>>{
                        {3 * B, 3 * B, 3 * B}, {3 * B, 3.1 * B, 3 * B}, {2 * B, 4 * B, W - 2 * B}}));
    // The working lines and the highlight are gone; the carry mark stays.
    for (auto* l : SeenLabels()) {
        const bool carryMark = l->X() == W - 1.5 * B && l->Y() == 1.7 * B;
        EXPECT_TRUE(carryMark || l->Y() == 0 || l->Y() == B || l->Y() == 2 * B)
            << l->Text().toStdString() << " at " << l->X() << ", " << l->Y();
    }
    for (auto* r : SeenRectangles()) EXPECT_NE(r->FillColor(), TAlphaColors::Yellow);
}

TEST_F(WalkthroughTest, AOneDigitCarryGoesStraightIntoTheAnswer)
{
    StartWalkthrough(1, 7, 5);
    const double B = 72, W = 865;
    At(30);
    platform::TLabel* one = SeenAt(QStringLiteral("1"), W - 2 * B, 2 * B);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->FontColor(), TAlphaColors::Blue);
    EXPECT_DOUBLE_EQ(one->FontSize(), 54);
    EXPECT_NE(SeenAt(QStringLiteral("2"), W - B, 2 * B), nullptr);
    EXPECT_NE(SeenAt(QStringLiteral("1"), 3 * B, 2 * B), nullptr);
    EXPECT_NE(SeenAt(QStringLiteral("2"), 4 * B, 2 * B), nullptr);
}

TEST_F(WalkthroughTest, AColumnWithoutCarryTakesTwelveSeconds)
{
    StartWalkthrough(1, 3, 4);
    const double B = 72, W = 865;
    // Two working lines, 3 + 4 then = 7, and the result from 8.
    EXPECT_DOUBLE_EQ(Animation_JobStart[LabelJob(QStringLiteral("7"), W - 1.65 * B, 2.2 * B)], 8);
    EXPECT_DOUBLE_EQ(Animation_JobStart[LabelJob(QStringLiteral("="), 2 * B, 2 * B)], 12);
}

TEST_F(WalkthroughTest, FiveColumnsThatAllCarryRunEveryJobAndLeakNothing)
{
    lesson.Activate();
    lesson.ChooseDigits(5);
    lesson.SetSpeed(8);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11111")));
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    const int N = main().CommonN, M = main().CommonM;
    lesson.ShowWorking();
    EXPECT_LT(Animation_JobCounter, 1000);
    lesson.AdvanceBy(60);
    EXPECT_TRUE(Animation_Job.empty());
    EXPECT_FALSE(main().fAnimation->timStepByStep->Enabled());
    EXPECT_EQ(lesson.time().runtime().RunningAnimationCount(), 0u);
    EXPECT_TRUE(lesson.time().runtime().Idle()) << "nothing wakes the program any more";

    // Every control on the grid was made by a job of this question.
    int made = 0;
    for (int j = 1; j <= Animation_JobCounter; ++j)
        made += Animation_JobType[j] == Animation_JobType_isLabel || Animation_JobType[j] == Animation_JobType_isRectangle;
    EXPECT_EQ(grid()->ComponentCount(), made);
    EXPECT_EQ(int(grid()->Controls().size()), made);

    // The answer row holds the six digits of the sum, blue.
    const QString sum = QString::number(N + M);
    ASSERT_EQ(sum.size(), 6);
    for (int k = 1; k <= 6; ++k) {
        platform::TLabel* digit = SeenAt(sum.mid(6 - k, 1), 1009 - k * 48.0, 96);
        ASSERT_NE(digit, nullptr) << "column " << k;
        EXPECT_EQ(digit->FontColor(), TAlphaColors::Blue);
    }

    // The next question frees all of it.
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("00000")));
    made = 0;
    for (int j = 1; j <= Animation_JobCounter; ++j)
        made += Animation_JobType[j] == Animation_JobType_isLabel || Animation_JobType[j] == Animation_JobType_isRectangle;
    EXPECT_EQ(grid()->ComponentCount(), made);
}

}  // namespace
}  // namespace tarnby::testing
