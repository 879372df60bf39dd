// Label jobs: a hidden label that, when due, fades in while its font grows
// from four fifths of its size to the full size; and the family around it.
#include "timeline_fixture.h"

namespace timeline_test {
namespace {

constexpr auto C = TTextAlign::Center;
constexpr TAlphaColor Black = TAlphaColors::Black;

// The plain fixture for the single-label members; the cases that vary the time scale or the member
// called have parameterised fixtures of their own.
class LabelJobs : public TimelineTest {};

TEST_F(LabelJobs, LabelIsPreparedHiddenAtFourFifthsOfItsSizeWithDisabledAnimations)
{
    // The numbers differ from one another so that two swapped arguments would show up in the
    // checks below: left 30, top 40, start 0, duration 2, font size 60, width 70, height 80.
    anim->Create_Label_Animation(panel, 30, 40, 0, 2, "8", "Comic", 60, TAlphaColors::Red, 70, 80,
                                 TTextAlign::Leading, TTextAlign::Trailing);
    // Jobs are numbered from 1 and the counter holds the number of the newest one, so straight
    // after a recording call it is the index of that job in every Animation_ column.
    const int z = Animation_JobCounter;
    TLabel* label = Animation_Label[z];
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Owner(), panel);
    EXPECT_EQ(label->Parent(), panel);
    EXPECT_FALSE(label->Visible());
    EXPECT_EQ(label->Text(), QStringLiteral("8"));
    EXPECT_EQ(label->StyledSettings(), 0);  // nothing comes from the style
    EXPECT_EQ(label->EffectiveFamily(), QStringLiteral("Comic"));
    // Four fifths of the 60 asked for: 60 × 0.8 = 48. The font animation has to start from here,
    // so the label must carry the reduced size before it is ever shown.
    EXPECT_DOUBLE_EQ(label->EffectiveSize(), 48.0);
    EXPECT_EQ(label->EffectiveColor(), TAlphaColors::Red);
    EXPECT_FALSE(label->AutoSize());
    EXPECT_DOUBLE_EQ(label->X(), 30.0);
    EXPECT_DOUBLE_EQ(label->Y(), 40.0);
    EXPECT_DOUBLE_EQ(label->Width(), 70.0);
    EXPECT_DOUBLE_EQ(label->Height(), 80.0);
    EXPECT_EQ(label->HorzAlign(), TTextAlign::Leading);
    EXPECT_EQ(label->VertAlign(), TTextAlign::Trailing);
    EXPECT_EQ(Animation_JobParent[z], nullptr);

    // Both animations belong to the label itself. They must stay disabled while recording, since
    // the job enables them only when it falls due; an enabled one would run from the moment it was
    // made.
    for (TFloatAnimation* a : {Animation_FontSize[z], Animation_Opacity[z]}) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Owner(), label);
        EXPECT_EQ(a->Parent(), label);
        EXPECT_FALSE(a->Enabled());
    }
}

// ---------------------------------------------------------------------------
// The pop: the font grows over the first half of the duration, the label
// fades in over the whole of it; both are stretched by the time scale.

struct PopCase {
    std::string name;
    double scale;
};
void PrintTo(const PopCase& c, std::ostream* os) { PrintCase(c, os); }

class Pop : public TimelineTest, public ::testing::WithParamInterface<PopCase> {};

// The three scales run the same checks, because every time is written as a multiple of s. The
// duration is 2, so the growth takes s seconds and the fade 2 × s: at scale 0.5 the font is full
// at 0.505 and the label opaque at 1.005.
TEST_P(Pop, FontGrowsInHalfTheDurationWhileTheLabelFadesIn)
{
    const double s = GetParam().scale;
    // The scale has to be set before the job is recorded, as the durations are checked against it
    // afterwards.
    anim->time_Scale = s;
    TLabel* label = LabelJob(0, 2, 10, 20, 60);
    EXPECT_DOUBLE_EQ(label->FontSize(), 48.0);
    anim->Start();

    // A job due at 0 is picked up by the first step, not at 0 itself, so every later time in this
    // test is measured from that step.
    const double shown = 0.005;  // the first step
    At(shown);
    ASSERT_TRUE(label->Visible());
    EXPECT_DOUBLE_EQ(label->Opacity(), 0.0);
    EXPECT_DOUBLE_EQ(label->FontSize(), 48.0);
    // Half-way through the growth the font is 48 + 12 / 2 = 54, while the fade, twice as long, has
    // covered only a quarter of its way.
    At(shown + s / 2);
    EXPECT_NEAR(label->FontSize(), 54.0, 1e-9);
    EXPECT_NEAR(label->Opacity(), 0.25, 1e-9);
    At(shown + s);  // fully grown
    EXPECT_DOUBLE_EQ(label->FontSize(), 60.0);
    EXPECT_NEAR(label->Opacity(), 0.5, 1e-9);
    At(shown + 2 * s);  // fully opaque
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
    // Long after both animations have ended the values must still stand, which rules out a loop or
    // a reset at the end.
    At(shown + 10);
    EXPECT_DOUBLE_EQ(label->FontSize(), 60.0);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Scale, Pop,
                         ::testing::Values(PopCase{"Nominal", 1.0}, PopCase{"Half", 0.5}, PopCase{"Double", 2.0}),
                         CaseName());

// The member records two jobs, the label and then its fade-out. The numbers before the text are
// start 0, duration 2, hide start 4 and hide duration 2, and the scale of 0.5 halves all of them.
TEST_F(LabelJobs, AndHideFadesToThreeQuartersThenOutAndCountsTheFadeOut)
{
    anim->time_Scale = 0.5;
    anim->Create_Label_Animation_And_Hide(panel, 0, 0, 0, 2, 4, 2, "7", kInk, 60, Black, 64, 64, C, C);
    const int z2 = Animation_JobCounter;
    // The fade-out is the newest job, so the label sits one number before it.
    TLabel* label = Animation_Label[z2 - 1];
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Animation_JobType[z2], Animation_JobType_isHideLabel);
    ASSERT_NE(Animation_Hide[z2], nullptr);
    // The hide animation hangs on the label of the job before, which is how the second job reaches
    // the right object.
    EXPECT_EQ(Animation_Hide[z2]->Parent(), label);
    EXPECT_FALSE(Animation_Hide[z2]->Enabled());
    anim->Start();

    At(0.005);
    EXPECT_TRUE(label->Visible());
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);  // the fade-in starts from where the label is
    // The fade goes down from 1.0 to 0.75 in 2 × 0.5 = 1 s, so half-way it stands at 0.875. The
    // font needs only half that time and is already at 60.
    At(0.505);
    EXPECT_NEAR(label->Opacity(), 0.875, 1e-9);
    EXPECT_DOUBLE_EQ(label->FontSize(), 60.0);
    At(2.0);  // the fade-out is due after 4 × 0.5 s
    EXPECT_DOUBLE_EQ(label->Opacity(), 0.75);
    // The fade-out starts on the step after 2.0 and lasts 1 s; half a second in, 0.75 has dropped
    // to 0.375.
    At(2.505);
    EXPECT_NEAR(label->Opacity(), 0.375, 1e-9);
    At(3.005);
    EXPECT_DOUBLE_EQ(label->Opacity(), 0.0);
    // Fading out changes only the opacity: the label stays visible in the sense of the property,
    // at opacity 0.
    EXPECT_TRUE(label->Visible());
}

// The left argument 400 is where the text has to end, so the label's own left is 400 less the
// measured text width. The passed width of 999 must leave no trace in the result.
TEST_F(LabelJobs, RightMemberEndsTheTextAtItsLeftArgumentAndGrowsInAThird)
{
    std::vector<TLabel*> labels;
    // A short and a long text are needed to show that the width is measured from the text: with a
    // fixed width the two labels would share one left edge.
    for (const char* text : {"1", "12345"}) {
        anim->Create_Label_Animation_Right(panel, 400, 0, 0, 3, text, kInk, 60, Black, 999, 64, C, C);
        labels.push_back(Animation_Label[Animation_JobCounter]);
    }
    // Width is the measured text width w plus a sixth of the font size.
    const double wShort = labels[0]->Width() - 10, wLong = labels[1]->Width() - 10;
    EXPECT_GT(wShort, 0.0);
    EXPECT_GT(wLong, 2 * wShort);
    // The extra sixth, 60 / 6 = 10, is left out of this sum, so the label's box reaches 10 beyond
    // 400 while the measured text ends on it.
    EXPECT_NEAR(labels[0]->X() + wShort, 400.0, 1e-9);
    EXPECT_NEAR(labels[1]->X() + wLong, 400.0, 1e-9);

    anim->Start();
    At(0.505);
    // A third of the 3 s duration is 1 s of growth, so after half a second the font is at 54. The
    // fade still takes the full 3 s and stands at 1/3 when the growth ends.
    EXPECT_NEAR(labels[1]->FontSize(), 54.0, 1e-9);
    At(1.005);
    EXPECT_DOUBLE_EQ(labels[1]->FontSize(), 60.0);
    EXPECT_NEAR(labels[1]->Opacity(), 1.0 / 3, 1e-9);
}

// ---------------------------------------------------------------------------
// The per-character members: one label per character, every one centred in
// its own cell, whatever alignment was asked for.

struct TextCase {
    std::string name;
    double dx, dy;  // step from one character's cell to the next
    int jobsPerCharacter;
    // The members take different argument lists, the hiding ones two numbers more, so each case
    // wraps its own call and the test only hands over the text.
    std::function<void(TimelineTest&, const QString&)> record;
};
void PrintTo(const TextCase& c, std::ostream* os) { PrintCase(c, os); }

class PerCharacter : public TimelineTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PerCharacter, EachCharacterGetsItsOwnCentredLabelAllAtOneStart)
{
    const TextCase& c = GetParam();
    // Two jobs recorded beforehand make the first character job 3, so a member that counted from 1
    // instead of from the counter would fail.
    RecordInertJobs(2);
    c.record(*this, QStringLiteral("3+4"));
    EXPECT_EQ(Animation_JobCounter, 2 + 3 * c.jobsPerCharacter);
    for (int i = 0; i < 3; ++i) {
        // With a hide job per character the labels are two numbers apart: jobs 3, 5 and 7 for the
        // text of three characters, and the counter ends at 2 + 3 × 2 = 8.
        const int z = 3 + i * c.jobsPerCharacter;
        TLabel* label = Animation_Label[z];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), QStringLiteral("3+4").mid(i, 1));
        EXPECT_DOUBLE_EQ(label->X(), 50 + i * c.dx);
        EXPECT_DOUBLE_EQ(label->Y(), 70 + i * c.dy);
        EXPECT_DOUBLE_EQ(label->Width(), 40.0);
        EXPECT_DOUBLE_EQ(label->Height(), 45.0);
        EXPECT_EQ(label->HorzAlign(), C);
        EXPECT_EQ(label->VertAlign(), C);
        // All characters share the start 1.5; there is no stagger from one to the next.
        EXPECT_DOUBLE_EQ(Animation_JobStart[z], 1.5);
        // The hide job of a character comes directly after its label, before the next character's
        // label.
        if (c.jobsPerCharacter == 2) {
            ASSERT_NE(Animation_Hide[z + 1], nullptr);
            EXPECT_EQ(Animation_Hide[z + 1]->Parent(), label);
        }
    }
}

// None of the calls passes Center, so the centring that the test finds can only come from the
// members. The step between cells is the label's height of 45 in the vertical cases and its width
// of 40 in the horizontal ones.
INSTANTIATE_TEST_SUITE_P(
    Members, PerCharacter,
    ::testing::Values(
        TextCase{"Vertical", 0, 45, 1,
                 [](TimelineTest& fx, const QString& text) {
                     fx.anim->Create_Label_Animation_Vertical(fx.panel, 50, 70, 1.5, 1, text, kInk, 30, Black, 40,
                                                              45, TTextAlign::Leading, TTextAlign::Trailing);
                 }},
        TextCase{"Horizontal", 40, 0, 1,
                 [](TimelineTest& fx, const QString& text) {
                     fx.anim->Create_Label_Animation_Horizontal(fx.panel, 50, 70, 1.5, 1, text, kInk, 30, Black, 40,
                                                                45, TTextAlign::Trailing, TTextAlign::Leading);
                 }},
        TextCase{"VerticalAndHide", 0, 45, 2,
                 [](TimelineTest& fx, const QString& text) {
                     fx.anim->Create_Label_Animation_Vertical_And_Hide(fx.panel, 50, 70, 1.5, 1, 3, 1, text, kInk,
                                                                       30, Black, 40, 45, TTextAlign::Leading,
                                                                       TTextAlign::Leading);
                 }},
        TextCase{"HorizontalAndHide", 40, 0, 2,
                 [](TimelineTest& fx, const QString& text) {
                     fx.anim->Create_Label_Animation_Horizontal_And_Hide(fx.panel, 50, 70, 1.5, 1, 3, 1, text,
                                                                         kInk, 30, Black, 40, 45,
                                                                         TTextAlign::Trailing, TTextAlign::Trailing);
                 }}),
    CaseName());

// ---------------------------------------------------------------------------
// Create_Label_Animations: a label with its own list of animations.

class LabelWithList : public TimelineTest {
public:
    // One value goes into every target field, so a test need not know which field a type reads;
    // the type alone decides what the value means.
    TAnimationRecord Entry(TAnimationType type, double duration, double value)
    {
        TAnimationRecord r;
        r.AnimationType = type;
        r.aDuration = duration;
        r.aFontSize = r.aStopValue = r.aStopX = r.aStopY = r.aStopSize = r.aAngle = value;
        return r;
    }
    // This member takes start and duration after the colour, unlike the others. The list adds no
    // jobs of its own, so the newest job is the label's.
    TLabel* Record(double start, double duration, const std::vector<TAnimationRecord>& entries)
    {
        anim->Create_Label_Animations(panel, 10, 20, 64, 64, "9", kInk, 60, Black, start, duration, C, C, entries);
        return Animation_Label[Animation_JobCounter];
    }
};

// Two clocks meet here. The job's start and fade-in are scaled, 0.1 × 0.5 = 0.05 s and 1 × 0.5 =
// 0.5 s, while the moves keep their full second.
TEST_F(LabelWithList, MoveEntriesRunWhenTheLabelJobIsDueForTheirOwnUnscaledDuration)
{
    anim->time_Scale = 0.5;
    TLabel* label = Record(0.1, 1, {Entry(isMoveXAnimation, 1, 110), Entry(isMoveYAnimation, 1, 220)});
    anim->Start();
    // A job does not run on the step that equals its start, only on the next one, 0.055.
    At(0.05);
    EXPECT_FALSE(label->Visible());
    EXPECT_DOUBLE_EQ(label->X(), 10.0);
    At(0.055);
    EXPECT_TRUE(label->Visible());
    At(0.555);
    // Half a second into the unscaled second, X is 10 + 100 / 2 = 60 and Y is 20 + 200 / 2 = 120.
    EXPECT_NEAR(label->X(), 60.0, 1e-9);
    EXPECT_NEAR(label->Y(), 120.0, 1e-9);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);  // the fade-in is scaled: 0.5 s
    At(1.055);
    EXPECT_DOUBLE_EQ(label->X(), 110.0);
    EXPECT_DOUBLE_EQ(label->Y(), 220.0);
}

// The font entry grows over half its own duration, 2 / 2 = 1 s, without the scale. The label's
// fade-in does use it: 4 × 0.5 = 2 s.
TEST_F(LabelWithList, FontEntryGrowsUnscaledAndAnOpacityEntryNeverRuns)
{
    anim->time_Scale = 0.5;
    TLabel* label =
        Record(0, 4, {Entry(isOpacityAnimation, 0.1, 0.3), Entry(isFontSizeAnimation, 2, 90)});
    const int z = Animation_JobCounter;
    EXPECT_EQ(label->Animations().size(), 3u);  // the opacity entry is made, and loses its column
    // The column holds the label's own fade-in to 1.0, not the entry's animation to 0.3, and the
    // job starts what the column holds.
    EXPECT_DOUBLE_EQ(Animation_Opacity[z]->StopValue(), 1.0);
    anim->Start();

    At(0.005);
    EXPECT_DOUBLE_EQ(label->FontSize(), 48.0);  // the label starts at four fifths of 60
    At(0.505);
    // Half-way from 48 to the entry's 90: 48 + 42 / 2 = 69.
    EXPECT_NEAR(label->FontSize(), 69.0, 1e-9);
    EXPECT_NEAR(label->Opacity(), 0.25, 1e-9);
    At(1.005);
    EXPECT_DOUBLE_EQ(label->FontSize(), 90.0);
    EXPECT_NEAR(label->Opacity(), 0.5, 1e-9);
    At(2.005);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
    // The entry's target was 0.3, so an opacity still at 1.0 shows that it did not run late
    // either.
    At(5.0);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
}

// The growth comes from a font entry alone; without one the column stays null, the job still shows
// the label, and nothing lifts it from 48 to 60.
TEST_F(LabelWithList, WithoutAFontEntryTheLabelKeepsFourFifthsOfItsSize)
{
    TLabel* label = Record(0, 1, {Entry(isMoveXAnimation, 1, 200)});
    EXPECT_EQ(Animation_FontSize[Animation_JobCounter], nullptr);
    anim->Start();
    At(2.0);
    EXPECT_TRUE(label->Visible());
    EXPECT_DOUBLE_EQ(label->FontSize(), 48.0);
    EXPECT_DOUBLE_EQ(label->X(), 200.0);
}

// Both moves are created as children of the label, but the column for X keeps only the last one,
// so the label ends at 300 and not at 100.
TEST_F(LabelWithList, LaterEntryOfATypeTakesOverAndOtherTypesAreIgnored)
{
    TLabel* label = Record(0, 1,
                           {Entry(isMoveXAnimation, 1, 100), Entry(isRotate, 1, 90), Entry(isHideLabel, 1, 0),
                            Entry(isCreateGlowEffect, 1, 0), Entry(isChangeLabelSize, 1, 80),
                            Entry(isMoveXAnimation, 1, 300)});
    // Even the entry types that are jobs elsewhere, such as the hide and the glow, add no job
    // here.
    EXPECT_EQ(Animation_JobCounter, 1);
    EXPECT_EQ(label->Animations().size(), 3u);  // two moves and the fade-in
    EXPECT_TRUE(label->Effects().empty());
    anim->Start();
    At(2.0);
    // Each of these values would differ if an ignored entry had run: 90 for the angle, 0 for the
    // opacity, 80 for the size.
    EXPECT_DOUBLE_EQ(label->X(), 300.0);
    EXPECT_DOUBLE_EQ(label->RotationAngle(), 0.0);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
    EXPECT_DOUBLE_EQ(label->FontSize(), 48.0);
}

}  // namespace
}  // namespace timeline_test
