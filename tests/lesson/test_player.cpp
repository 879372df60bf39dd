// The lesson player on virtual time: pausing and seeking give the pictures of
// a straight play at the same lesson moment; stops, Next, Back, Home and
// step-by-step mode at the lesson's boundaries.
#include "lesson_fixture.h"

#include <QImage>
#include <QPainter>
#include <map>
#include <random>
#include <set>

namespace tarnby::testing {
namespace {

using platform::FromSeconds;
using platform::Nanoseconds;

// A five-digit question that carries in every column, at the default speed.
constexpr int kN = 48765, kM = 57897;
constexpr double kSpeed = 30;

Nanoseconds Ms(double ms) { return FromSeconds(ms / 1000.0); }

class PlayerTest : public LessonTest {
protected:
    LessonPlayer& player() { return lesson.player(); }

    // Presents the question; lesson time counts from here.
    void Present(LessonHarness& h, int digits = 5, double speed = kSpeed, int N = kN, int M = kM)
    {
        h.Activate();
        h.ChooseDigits(digits);
        h.SetSpeed(speed);
        h.Present(N, M);
    }
    // Plays to the button's return and presses it there.
    void PresentAndShowWorking(LessonHarness& h)
    {
        Present(h);
        h.AdvanceLessonTo(h.player().Record()->revealAt);
        ASSERT_TRUE(h.main().btnShowCalculation->Visible());
        h.ShowWorking();
    }
    // Pictures of a straight play (button pressed as soon as it is back) at
    // these lesson moments, in order.
    std::map<Nanoseconds, QImage> StraightPictures(const std::vector<Nanoseconds>& moments)
    {
        LessonHarness straight{7};
        Present(straight);
        const Nanoseconds reveal = straight.player().Record()->revealAt;
        bool pressed = false;
        std::map<Nanoseconds, QImage> out;
        for (Nanoseconds m : moments) {
            if (!pressed && m >= reveal) {
                straight.AdvanceLessonTo(reveal);
                straight.ShowWorking();
                pressed = true;
            }
            straight.AdvanceLessonTo(m);
            out[m] = straight.Render();
        }
        return out;
    }
    // The window without the progress strip: before the show-working press a
    // straight play's strip knows no walkthrough yet, a replayed lesson's does.
    QImage WithoutStrip(QImage image)
    {
        const ProgressStrip& strip = lesson.progress();
        QPainter painter(&image);
        painter.fillRect(QRectF(strip.X(), strip.Y(), strip.Width(), strip.Height()), Qt::magenta);
        return image;
    }
    // Everything a frame would draw of the window's controls, exactly.
    static std::vector<double> StateOf(const platform::TControl& control)
    {
        std::vector<double> out{double(control.Visible()), control.X(), control.Y(), control.Width(),
                                control.Height(), control.Opacity(), control.RotationAngle()};
        if (auto* label = dynamic_cast<const platform::TLabel*>(&control)) {
            out.push_back(label->FontSize());
            out.push_back(double(label->FontColor()));
            out.push_back(double(qHash(label->Text())));
        }
        for (const platform::TGlowEffect* glow : control.Effects()) out.push_back(double(glow->Enabled()));
        for (const platform::TControl* child : control.Controls()) {
            const auto inner = StateOf(*child);
            out.insert(out.end(), inner.begin(), inner.end());
        }
        return out;
    }
    // The moment a walkthrough step carries out jobs: a beat of the 5 ms step.
    Nanoseconds StepBeatAfterPress(double seconds)
    {
        return player().Record()->workingAt.value_or(0) + Ms(std::ceil(seconds * 1000 / 5) * 5);
    }
};

TEST_F(PlayerTest, PausingAnywhereThenResumingGivesTheStraightPlaysPictures)
{
    PresentAndShowWorking(lesson);
    const LessonRecord record = *player().Record();
    const Nanoseconds ps = *record.workingAt;
    const Nanoseconds col1 = record.columnEnds.at(0);
    // Pauses: during the presentation's wait, mid-glide of the first result
    // digit (from 15 s for 2.8 s, scaled by 0.3), exactly on a step beat that
    // carries out jobs, and in the closing statement.
    const std::vector<Nanoseconds> pauses{ps - Ms(100), ps + Ms(0.3 * 16.4 * 1000), StepBeatAfterPress(0.6) ,
                                          record.columnEnds.back() + Ms(1234)};
    std::vector<Nanoseconds> moments;
    for (Nanoseconds p : pauses) {
        moments.push_back(p);
        moments.push_back(p + Ms(7));
        moments.push_back(p + Ms(250));
    }
    moments.push_back(col1);
    moments.push_back(record.closingEnd);
    std::sort(moments.begin(), moments.end());
    moments.erase(std::remove_if(moments.begin(), moments.end(), [&](Nanoseconds m) { return m < ps; }),
                  moments.end());
    const auto expected = StraightPictures(moments);

    // The same lesson, paused for 3 s of the room's time at each pause.
    LessonHarness paused{7};
    PresentAndShowWorking(paused);
    for (Nanoseconds m : moments) {
        paused.AdvanceLessonTo(m);
        if (std::find(pauses.begin(), pauses.end(), m) != pauses.end()) {
            paused.player().SetPaused(true);
            const QImage atPause = paused.Render();
            EXPECT_FALSE(paused.time().runtime().WaitForNextDue()) << "nothing may wake a paused lesson";
            paused.AdvanceBy(3.0);
            EXPECT_EQ(paused.player().Position(), m);
            EXPECT_TRUE(paused.Render() == atPause) << "the picture stood still at " << m;
            paused.player().SetPaused(false);
        }
        EXPECT_TRUE(paused.Render() == expected.at(m)) << "lesson moment " << m << " ns";
    }
}

TEST_F(PlayerTest, SeekingBackAndForthGivesTheStraightPlaysPictures)
{
    PresentAndShowWorking(lesson);
    const LessonRecord record = *player().Record();
    const Nanoseconds ps = *record.workingAt;
    // Targets: in the reveal wait, mid-glide, exactly on a job's beat, the
    // presentation's first frame, a column's end and the very end.
    const std::vector<Nanoseconds> targets{record.revealAt - Ms(333), ps + Ms(0.3 * 16.4 * 1000),
                                           StepBeatAfterPress(2.0 * 0.3), Ms(5), record.columnEnds.at(2),
                                           record.closingEnd};
    for (Nanoseconds target : targets) {
        const std::vector<Nanoseconds> moments{target, target + Ms(7), target + Ms(1500)};
        const auto expected = StraightPictures(moments);
        // Play somewhere else first, far on or not at all.
        lesson.AdvanceLessonTo(std::min(record.closingEnd, target + Ms(9000)));
        player().SeekTo(target);
        EXPECT_EQ(player().Position(), target);
        for (Nanoseconds m : moments) {
            lesson.AdvanceLessonTo(m);
            EXPECT_TRUE(WithoutStrip(lesson.Render()) == WithoutStrip(expected.at(m)))
                << "seek to " << target << ", at " << m;
        }
    }
}

// The replay passes over the step's empty beats and the frames that a later
// frame writes over: at every moment a job is carried out, a nanosecond before
// it, a frame after it, and moments anywhere, the window's controls stand
// exactly as in a straight play.
TEST_F(PlayerTest, SeekingToAnyJobsMomentGivesTheStraightPlaysState)
{
    LessonHarness straight{7};
    std::set<Nanoseconds> carriedOut;
    straight.timeline().OnJobCarriedOut = [&](int) { carriedOut.insert(straight.player().Position()); };
    PresentAndShowWorking(straight);
    const LessonRecord record = *straight.player().Record();
    straight.AdvanceLessonTo(record.closingEnd);
    ASSERT_GT(carriedOut.size(), 50u);

    std::vector<Nanoseconds> moments;
    for (Nanoseconds m : carriedOut)
        for (Nanoseconds near : {m - 1, m, m + platform::Runtime::kFrameInterval}) moments.push_back(near);
    std::mt19937 random(11);
    std::uniform_int_distribution<Nanoseconds> anywhere(0, record.closingEnd);
    for (int i = 0; i < 40; ++i) moments.push_back(anywhere(random));
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    std::erase_if(moments, [&](Nanoseconds m) { return m < 0 || m > record.closingEnd; });

    LessonHarness played{7};
    Present(played);
    std::map<Nanoseconds, std::vector<double>> expected;
    for (Nanoseconds m : moments) {
        if (!played.player().Record()->workingAt && m >= *record.workingAt) {
            played.AdvanceLessonTo(*record.workingAt);
            played.ShowWorking();
        }
        played.AdvanceLessonTo(m);
        expected[m] = StateOf(*played.main().paneCAL_Left);
    }
    ASSERT_EQ(played.player().Record()->workingAt, record.workingAt);
    // Seek to them in a shuffled order, back and forth.
    std::shuffle(moments.begin(), moments.end(), random);
    for (Nanoseconds m : moments) {
        played.player().SeekTo(m);
        ASSERT_EQ(StateOf(*played.main().paneCAL_Left), expected.at(m)) << "seek to " << m << " ns";
    }
}

TEST_F(PlayerTest, NothingRunsWhilePausedAndTheButtonWaitsForTheLesson)
{
    Present(lesson);
    const Nanoseconds reveal = player().Record()->revealAt;
    lesson.AdvanceLessonTo(reveal - Ms(10));
    player().SetPaused(true);
    lesson.AdvanceBy(600);
    EXPECT_FALSE(main().btnShowCalculation->Visible()) << "the reveal timer stands still with the lesson";
    player().SetPaused(false);
    lesson.AdvanceBy(0.009);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    lesson.AdvanceBy(0.001);
    EXPECT_TRUE(main().btnShowCalculation->Visible());
}

TEST_F(PlayerTest, StopsAreTheRevealTheColumnEndsAndTheClosingEnd)
{
    PresentAndShowWorking(lesson);
    const LessonRecord& r = *player().Record();
    ASSERT_EQ(r.columnEnds.size(), 5u);
    const auto stops = player().Stops();
    ASSERT_EQ(stops.size(), 7u);
    EXPECT_EQ(stops.front(), r.revealAt);
    EXPECT_EQ(stops.back(), r.closingEnd);
    EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));
    // Nothing of the walkthrough changes after its closing end: the timeline
    // is done and the picture stays.
    lesson.AdvanceLessonTo(r.closingEnd);
    EXPECT_TRUE(uf_AnimationEffect::Animation_Job.empty());
    const QImage atEnd = lesson.Render();
    lesson.AdvanceBy(10);
    EXPECT_TRUE(lesson.Render() == atEnd);
    EXPECT_TRUE(lesson.time().runtime().Idle());
}

TEST_F(PlayerTest, NextJumpsToTheEndOfThePartAndShowsTheWorkingWhenReady)
{
    Present(lesson);
    lesson.AdvanceLessonTo(Ms(1000));
    player().Next();  // presenting: to the button's return
    EXPECT_EQ(player().Position(), player().Record()->revealAt);
    EXPECT_TRUE(main().btnShowCalculation->Visible());
    lesson.AdvanceBy(2);
    player().Next();  // ready: the working, as the button shows it
    ASSERT_TRUE(player().Record()->workingAt);
    EXPECT_EQ(*player().Record()->workingAt, player().Record()->revealAt + FromSeconds(2));
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    const auto stops = player().Stops();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        lesson.AdvanceBy(0.5);
        player().Next();
        EXPECT_EQ(player().Position(), stops[i]) << "stop " << i;
        EXPECT_FALSE(player().Paused());
    }
    // After the closing statement: a new question of the last pattern pressed,
    // which before any press is the all-carry pattern of the digit count.
    const int oldN = player().Record()->N;
    player().Next();
    EXPECT_EQ(player().Position(), 0);
    EXPECT_EQ(player().Record()->pattern, QStringLiteral("11111"));
    EXPECT_NE(player().Record()->N, oldN);
}

TEST_F(PlayerTest, NextAfterTheClosingPresentsTheLastPatternAgainOrAQuestionSourcesOne)
{
    lesson.Activate();
    lesson.ChooseDigits(3);
    player().Next();  // no question yet: the all-carry pattern of three digits
    ASSERT_TRUE(player().HasQuestion());
    EXPECT_EQ(player().Record()->pattern, QStringLiteral("111"));
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("010")));
    player().SeekTo(player().Length());
    player().Next();
    player().SeekTo(player().Length());
    player().Next();
    EXPECT_EQ(player().Record()->pattern, QStringLiteral("010"));
    EXPECT_EQ(player().Record()->N / 10 % 10 + player().Record()->M / 10 % 10 + 1 >= 10, true);

    int asked = 0;
    player().nextQuestion = [&] {
        ++asked;
        lesson.Present(123, 456);
    };
    player().SeekTo(player().Length());
    player().Next();
    player().SeekTo(player().Length());
    player().Next();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(player().Record()->N, 123);
}

TEST_F(PlayerTest, BackGoesToThePartsStartAndFurtherWhenPressedAgainWithinASecond)
{
    PresentAndShowWorking(lesson);
    const LessonRecord r = *player().Record();
    const Nanoseconds ps = *r.workingAt;
    struct Case {
        const char* where;
        Nanoseconds at;
        Nanoseconds first, again;  // after Back, and after Back again within a second
    };
    const std::vector<Case> cases{
        {"in the presentation", Ms(3000), 0, 0},
        {"at the question's start", 0, 0, 0},
        {"first column, just begun", ps + Ms(5), ps, 0},
        {"second column", r.columnEnds[0] + Ms(2000), r.columnEnds[0], ps},
        {"exactly at the end of column 2", r.columnEnds[1], r.columnEnds[0], ps},
        {"in the closing statement", r.columnEnds[4] + Ms(100), r.columnEnds[4], r.columnEnds[3]},
        {"after the end", r.closingEnd, r.columnEnds[4], r.columnEnds[3]},
    };
    for (const Case& c : cases) {
        lesson.AdvanceBy(5);  // the last Back is long ago
        player().SeekTo(c.at);
        player().Back();
        EXPECT_EQ(player().Position(), c.first) << c.where;
        lesson.AdvanceBy(0.4);
        player().Back();
        EXPECT_EQ(player().Position(), c.again) << c.where << ", again";
        EXPECT_TRUE(player().Record()->workingAt) << "Back keeps the recorded walkthrough";
    }
}

TEST_F(PlayerTest, BackToTheStartReplaysTheWorkingPressAtItsMoment)
{
    Present(lesson);
    const Nanoseconds ps = player().Record()->revealAt + Ms(2000);
    lesson.AdvanceLessonTo(ps);
    lesson.ShowWorking();
    lesson.AdvanceLessonTo(ps + Ms(4000));
    player().Home();
    EXPECT_EQ(player().Position(), 0);
    lesson.AdvanceLessonTo(ps - Ms(1));
    EXPECT_TRUE(main().btnShowCalculation->Visible());
    lesson.AdvanceLessonTo(ps);
    EXPECT_FALSE(main().btnShowCalculation->Visible()) << "the walkthrough starts again where it started";
    EXPECT_EQ(main().CommonN, kN);
    EXPECT_EQ(main().CommonM, kM);
}

TEST_F(PlayerTest, StepModePlaysToEachStopAndWaitsForNext)
{
    player().SetStepMode(true);
    Present(lesson);
    lesson.AdvanceBy(60);
    EXPECT_TRUE(player().WaitingAtStop());
    EXPECT_EQ(player().Position(), player().Record()->revealAt);
    EXPECT_TRUE(main().btnShowCalculation->Visible());
    player().Next();  // shows the working, then plays column by column
    const auto stops = player().Stops();
    std::vector<Nanoseconds> waited;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        lesson.AdvanceBy(60);
        ASSERT_TRUE(player().WaitingAtStop());
        waited.push_back(player().Position());
        if (i + 1 < stops.size()) player().Next();
    }
    EXPECT_EQ(waited, std::vector<Nanoseconds>(stops.begin() + 1, stops.end()));
    // Next mid-part jumps to the part's end and waits there.
    player().SeekTo(stops[2] - Ms(3000));
    EXPECT_FALSE(player().Paused());
    player().Next();
    EXPECT_TRUE(player().WaitingAtStop());
    EXPECT_EQ(player().Position(), stops[2]);
    // Step mode off while waiting: the lesson plays on.
    player().SetStepMode(false);
    EXPECT_FALSE(player().Paused());
}

TEST_F(PlayerTest, ASeekUsesTheRecordedSpeedAndANewDigitCountEndsTheQuestion)
{
    PresentAndShowWorking(lesson);
    const Nanoseconds target = *player().Record()->workingAt + Ms(6000);
    lesson.AdvanceLessonTo(target);
    const QImage before = lesson.Render();
    lesson.SetSpeed(125);
    player().SeekTo(target);
    EXPECT_EQ(main().tbTime_Scale->Value(), 125) << "the teacher's new speed is kept for the next question";
    const QRect grid(int(main().paneCAL_Left->X()), int(main().paneCAL_Left->Y()), int(main().paneCAL_Left->Width()),
                     int(main().paneCAL_Left->Height()));
    EXPECT_TRUE(lesson.Render().copy(grid) == before.copy(grid));
    // A new digit count clears the grid: nothing is left to replay.
    lesson.ChooseDigits(2);
    EXPECT_FALSE(player().HasQuestion());
    player().Home();
    EXPECT_TRUE(main().paneCAL_Left->Controls().empty());
}

// The strip draws inside its own place, its dot at the very end too: what it
// drew beyond was never cleared on screen, and stayed as a stray mark where
// the strip had stood before a new digit count moved it.
TEST_F(PlayerTest, TheStripDrawsOnlyWithinItsPlace)
{
    PresentAndShowWorking(lesson);
    ProgressStrip& strip = lesson.progress();
    for (const Nanoseconds moment : {Nanoseconds(0), player().Length() / 2, player().Length()}) {
        SCOPED_TRACE(moment);
        player().SeekTo(moment);
        ASSERT_TRUE(strip.Visible());
        const QImage with = lesson.Render();
        strip.SetVisible(false);
        const QImage without = lesson.Render();
        strip.SetVisible(true);
        const QRect place = QRectF(strip.X(), strip.Y(), strip.Width(), strip.Height()).toAlignedRect();
        int outside = 0, inside = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) ++(place.contains(x, y) ? inside : outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

// For every digit count the strip lies under the grid, left of the button,
// and clear of the logo and its caption in the corner (under the tall
// three-digit grid it came down onto the logo's sun).
TEST_F(PlayerTest, TheStripKeepsClearOfTheGridTheButtonAndTheLogo)
{
    lesson.Activate();
    auto rect = [](const platform::TControl* c) { return QRectF(c->X(), c->Y(), c->Width(), c->Height()); };
    for (int digits = 1; digits <= uf_Tarnby::kDigitCounts; ++digits) {
        SCOPED_TRACE(digits);
        lesson.ChooseDigits(digits);
        lesson.Present(digits == 1 ? 7 : 12, 5);
        const QRectF strip = rect(&lesson.progress());
        ASSERT_TRUE(lesson.progress().Visible());
        EXPECT_GT(strip.width(), 500) << "long enough to point at a moment";
        EXPECT_GE(strip.top(), rect(grid()).bottom());
        for (const platform::TControl* other : {static_cast<const platform::TControl*>(main().btnShowCalculation),
                                                static_cast<const platform::TControl*>(main().logoMIRO),
                                                static_cast<const platform::TControl*>(main().txtMIRO)})
            EXPECT_FALSE(strip.intersects(rect(other))) << other->Name().toStdString();
    }
}

}  // namespace
}  // namespace tarnby::testing
