// Effect jobs on existing controls: moves, colour and size changes, fade-outs,
// rotations, glows; and rectangles.
#include "timeline_fixture.h"

namespace timeline_test {
namespace {

// Shortens the long argument lists of the recording calls.
constexpr auto C = TTextAlign::Center;

// Adds nothing to the fixture; it only gives the tests without parameters a suite name of their
// own. Each parameterised group below needs its own class, because WithParamInterface is tied to
// one case type.
class EffectJobs : public TimelineTest {};

// ---------------------------------------------------------------------------
// Moves

TEST_F(EffectJobs, MoveTakesBothAxesFromWhereverTheLabelIsToTheTargetTogether)
{
    // The scale applies to start and duration alike: the move recorded at 1.0 for 2 s comes due at
    // 0.5 and lasts 1 s.
    anim->time_Scale = 0.5;
    TLabel* label = LabelJob(0, 0.1, 10, 20);
    anim->MoveXY_ExistLabelAnimation(label, 150, 260, 1.0, 2);  // due after 0.5 s, lasts 1 s
    // One call records two jobs, X first and then Y, so the counter stands on the Y job and the X
    // job is the one before it.
    const int zy = Animation_JobCounter, zx = zy - 1;
    EXPECT_EQ(Animation_JobType[zx], Animation_JobType_isMoveX);
    EXPECT_EQ(Animation_JobType[zy], Animation_JobType_isMoveY);
    ASSERT_NE(Animation_MoveX[zx], nullptr);
    ASSERT_NE(Animation_MoveY[zy], nullptr);
    EXPECT_EQ(Animation_MoveX[zx]->Parent(), label);
    EXPECT_EQ(Animation_MoveY[zy]->Parent(), label);
    anim->Start();

    At(0.3);
    // Moving the label by hand after the start, but before the move is due, shows that the start
    // point is read when the job runs. A point stored at recording time would give 10, 20 instead
    // of 50, 60.
    label->SetPosition(50, 60);  // somebody else put it here meanwhile
    At(0.5);
    EXPECT_DOUBLE_EQ(label->X(), 50.0);
    // Steps are 0.005 s apart, and a job due at 0.5 is carried out in the step at 0.505. Half of
    // the 1 s run is therefore at 1.005: X is 50 + (150 - 50) / 2 = 100 and Y is 60 + (260 - 60) /
    // 2 = 160.
    At(1.005);
    EXPECT_NEAR(label->X(), 100.0, 1e-9);
    EXPECT_NEAR(label->Y(), 160.0, 1e-9);
    At(1.505);
    EXPECT_DOUBLE_EQ(label->X(), 150.0);
    EXPECT_DOUBLE_EQ(label->Y(), 260.0);
}

// One pairing of a label's start with the start of a move on that same label; moves tells whether
// the label should end at the target or stay where it was created.
struct MoveOrderCase {
    std::string name;
    double labelStart, moveStart;
    bool moves;
};
// GoogleTest finds this through the argument's namespace, so it has to stand beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const MoveOrderCase& c, std::ostream* os) { PrintCase(c, os); }

class MoveOfACreatedLabel : public TimelineTest, public ::testing::WithParamInterface<MoveOrderCase> {};

// The move is always recorded after the label, so only the start times vary. A move whose step
// comes before the label's is spent: it is not kept until the label shows, and the label stays at
// 10, 20 for good.
TEST_P(MoveOfACreatedLabel, MovesOnlyWhenItsJobRunsAfterTheLabelJob)
{
    const MoveOrderCase& c = GetParam();
    TLabel* label = LabelJob(c.labelStart, 1, 10, 20);
    anim->MoveXY_ExistLabelAnimation(label, 300, 300, c.moveStart, 0.5);
    anim->Start();
    // Well past the end of every case's move, so a label still at 10, 20 was never moved rather
    // than not yet moved.
    At(3.0);
    ASSERT_TRUE(label->Visible());
    EXPECT_DOUBLE_EQ(label->X(), c.moves ? 300.0 : 10.0);
    EXPECT_DOUBLE_EQ(label->Y(), c.moves ? 300.0 : 20.0);
}

// What counts is the step, not the exact start. Starts 0.101 and 0.103 both fall to the step at
// 0.105, where recording order puts the label first; 0.095 falls to the step at 0.100, one too
// early.
INSTANTIATE_TEST_SUITE_P(
    Order, MoveOfACreatedLabel,
    ::testing::Values(MoveOrderCase{"AfterTheLabel", 0.1, 0.2, true},
                      MoveOrderCase{"InTheLabelsStep", 0.1, 0.1, true},
                      MoveOrderCase{"InTheLabelsStepWithAnEarlierStart", 0.103, 0.101, true},
                      MoveOrderCase{"OneStepBeforeTheLabel", 0.1, 0.095, false},
                      MoveOrderCase{"LongBeforeTheLabel", 0.1, 0.0, false}),
    CaseName());

// ---------------------------------------------------------------------------
// Colour

TEST_F(EffectJobs, ColourChangesAtOnceWhenDueAndNeverAgainWhateverItsDuration)
{
    TLabel* label = BoardLabel();
    // Counted after the label is made and before the job is recorded, so any difference would come
    // from the colour job itself.
    const int objects = OwnedObjects(panel);
    anim->ChangeLabelColor(label, TAlphaColors::Red, 0.1, 5);
    EXPECT_EQ(Animation_JobParent[Animation_JobCounter], label);
    EXPECT_EQ(OwnedObjects(panel), objects);  // nothing is made for it
    anim->Start();

    At(0.1);
    EXPECT_EQ(label->FontColor(), TAlphaColors::Black);
    At(0.105);
    EXPECT_EQ(label->FontColor(), TAlphaColors::Red);
    // A second colour set by hand acts as a probe: if the job wrote again at any time during its 5
    // s duration, or at its end near 5.1, the blue would be lost by 6.0.
    label->SetFontColor(TAlphaColors::Blue);
    At(6.0);
    EXPECT_EQ(label->FontColor(), TAlphaColors::Blue);
}

TEST_F(EffectJobs, ColourJobOnAControlThatIsNotALabelDoesNothing)
{
    auto* rect = new TRectangle(panel);
    rect->SetParent(panel);
    rect->SetFillColor(TAlphaColors::Yellow);
    rect->SetStrokeColor(TAlphaColors::Yellow);
    TLabel* label = BoardLabel();
    anim->ChangeLabelColor(rect, TAlphaColors::Red, 0, 0);
    anim->ChangeLabelColor(panel, TAlphaColors::Red, 0, 0);
    // Recorded last on purpose: it turns blue only if the two jobs before it, on a rectangle and
    // on a panel, neither stop the step nor throw out of it.
    anim->ChangeLabelColor(label, TAlphaColors::Blue, 0, 0);
    anim->Start();

    At(0.005);
    EXPECT_EQ(rect->FillColor(), TAlphaColors::Yellow);
    EXPECT_EQ(rect->StrokeColor(), TAlphaColors::Yellow);
    EXPECT_EQ(label->FontColor(), TAlphaColors::Blue);  // the step went on
    // The first step carried out all three jobs, so by the next one nothing is pending and the
    // timer has switched itself off. The jobs that had no effect must count as done too, or it
    // would run on.
    At(0.010);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

// ---------------------------------------------------------------------------
// Size, fade-out and rotation: one animation from the current value.

struct PropertyCase {
    // The record, set and get functions let one test body serve three properties. They take the
    // fixture and label as arguments because the cases are built before any fixture exists.
    std::string name;
    int type;
    std::function<void(TimelineTest&, TLabel*)> record;  // at 0.2 for 1 s, unscaled
    std::function<void(TLabel*, double)> set;
    std::function<double(TLabel*)> get;
    double from, to;
};
void PrintTo(const PropertyCase& c, std::ostream* os) { PrintCase(c, os); }

class AnimationOnALabel : public TimelineTest, public ::testing::WithParamInterface<PropertyCase> {};

// With the scale at 0.5, a job recorded at 0.2 for 1 s is due at 0.1 and lasts 0.5 s: it starts in
// the step at 0.105, is half-way at 0.355 and ends at 0.605.
TEST_P(AnimationOnALabel, RunsFromTheValueAtItsDueStepToTheTargetOverTheScaledDuration)
{
    const PropertyCase& c = GetParam();
    anim->time_Scale = 0.5;
    TLabel* label = BoardLabel();
    c.record(*this, label);
    const int z = Animation_JobCounter;
    EXPECT_EQ(Animation_JobType[z], c.type);
    EXPECT_EQ(Animation_JobParent[z], label);
    // The animation is made at recording time and is owned by the label, but stays disabled until
    // its step; enabled earlier, it would start from the wrong value.
    ASSERT_EQ(label->Animations().size(), 1u);
    TFloatAnimation* animation = label->Animations()[0];
    EXPECT_EQ(animation->Owner(), label);
    EXPECT_FALSE(animation->Enabled());
    anim->Start();

    At(0.05);
    c.set(label, c.from);  // where it is when the job comes due
    At(0.1);
    EXPECT_DOUBLE_EQ(c.get(label), c.from);
    At(0.105);
    EXPECT_TRUE(animation->Enabled());
    At(0.355);
    // Half-way values are 70 for the font size, 0.4 for the opacity and 55 for the angle.
    EXPECT_NEAR(c.get(label), (c.from + c.to) / 2, 1e-9);
    At(0.605);
    EXPECT_DOUBLE_EQ(c.get(label), c.to);
    // Holds for the fade-out as well: it takes the opacity to 0 but does not hide the label.
    EXPECT_TRUE(label->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Properties, AnimationOnALabel,
    ::testing::Values(
        PropertyCase{"FontSize", Animation_JobType_isChangeLabelSize,
                     [](TimelineTest& fx, TLabel* l) { fx.anim->ChangeLabelSize(l, 90, 0.2, 1); },
                     [](TLabel* l, double v) { l->SetFontSize(v); }, [](TLabel* l) { return l->FontSize(); }, 50,
                     90},
        PropertyCase{"FadeOut", Animation_JobType_isHideLabel,
                     [](TimelineTest& fx, TLabel* l) { fx.anim->Hide_Label_Animation(l, 0.2, 1); },
                     [](TLabel* l, double v) { l->SetOpacity(v); }, [](TLabel* l) { return l->Opacity(); }, 0.8, 0},
        PropertyCase{"Rotation", Animation_JobType_isRotate,
                     [](TimelineTest& fx, TLabel* l) { fx.anim->Rotate_Animation(l, 100, 0.2, 1); },
                     [](TLabel* l, double v) { l->SetRotationAngle(v); },
                     [](TLabel* l) { return l->RotationAngle(); }, 10, 100}),
    CaseName());

// ---------------------------------------------------------------------------
// Glows

TEST_F(EffectJobs, GlowIsPreparedOffAndOnceOnStaysOnWhateverItsDuration)
{
    TLabel* label = BoardLabel();
    TLabel* hidden = BoardLabel(200, 100);
    hidden->SetVisible(false);
    anim->AddGlowEffect(label, TAlphaColors::Gold, 0.1, 0.2);
    const int z = Animation_JobCounter;
    anim->AddGlowEffect(hidden, TAlphaColors::Gold, 0.1, 0.2);
    // A glow's reference is its own job number, which is the number a later HideGlowEffect has to
    // be given.
    EXPECT_EQ(Animation_ReferenceNbr[z], z);
    EXPECT_EQ(Animation_JobParent[z], label);
    TGlowEffect* glow = Animation_GlowEffect[z];
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Owner(), label);
    EXPECT_EQ(glow->Parent(), label);
    EXPECT_FALSE(glow->Enabled());
    EXPECT_EQ(glow->GlowColor(), TAlphaColors::Gold);
    EXPECT_DOUBLE_EQ(glow->Opacity(), 0.9);
    EXPECT_DOUBLE_EQ(glow->Softness(), 0.4);
    anim->Start();

    At(0.1);
    EXPECT_FALSE(label->HasEnabledGlow());
    At(0.105);
    EXPECT_TRUE(label->HasEnabledGlow());
    EXPECT_TRUE(hidden->HasEnabledGlow());  // a glow does not wait for its control to show
    // Long after 0.1 + 0.2, when a glow that obeyed its duration would have gone out. Only a
    // glow-off job ends one.
    At(10.0);
    EXPECT_TRUE(label->HasEnabledGlow());
}

TEST_F(EffectJobs, GlowOffComesDueAtItsScaledStart)
{
    anim->time_Scale = 0.5;
    TLabel* label = BoardLabel();
    anim->AddGlowEffect(label, TAlphaColors::Gold, 0, 0);
    // The counter still holds the glow's number here, as the argument is read before the call
    // records anything. The start 4 scales to 2.0, so the glow goes out in the step at 2.005.
    anim->HideGlowEffect(Animation_JobCounter, 4);
    anim->Start();
    At(2.0);
    EXPECT_TRUE(label->HasEnabledGlow());
    At(2.005);
    EXPECT_FALSE(label->HasEnabledGlow());
}

TEST_F(EffectJobs, GlowOffThatComesDueBeforeItsGlowLeavesTheGlowOn)
{
    TLabel* label = BoardLabel();
    anim->AddGlowEffect(label, TAlphaColors::Gold, 0.2, 0);
    // The glow-off runs at 0.105, finds the glow not yet on and is spent. It is not remembered, so
    // the glow that comes on at 0.205 stays on.
    anim->HideGlowEffect(Animation_JobCounter, 0.1);
    anim->Start();
    At(0.15);
    EXPECT_FALSE(label->HasEnabledGlow());
    At(0.205);
    EXPECT_TRUE(label->HasEnabledGlow());
    At(5.0);
    EXPECT_TRUE(label->HasEnabledGlow());
}

TEST_F(EffectJobs, GlowAndGlowOffInOneStepFollowTheirRecordingOrder)
{
    TLabel* offLast = BoardLabel();
    // Both jobs are due at 0.1 and run in the step at 0.105, where the later recorded one has the
    // last word: on, then off, leaves this label dark.
    anim->AddGlowEffect(offLast, TAlphaColors::Gold, 0.1, 0);
    anim->HideGlowEffect(Animation_JobCounter, 0.1);
    TLabel* onLast = BoardLabel(200, 100);
    anim->HideGlowEffect(Animation_JobCounter + 1, 0.1);  // names the glow recorded next
    anim->AddGlowEffect(onLast, TAlphaColors::Gold, 0.1, 0);
    anim->Start();
    At(0.2);
    EXPECT_FALSE(offLast->HasEnabledGlow());
    EXPECT_TRUE(onLast->HasEnabledGlow());
}

TEST_F(EffectJobs, GlowOffSwitchesOffOnlyTheGlowWhoseNumberItHolds)
{
    // Two glows on one label and one on another tell apart a lookup by number from a lookup by
    // label: switching off a2 must leave a1 lit, though both belong to a.
    TLabel* a = BoardLabel();
    TLabel* b = BoardLabel(200, 100);
    anim->AddGlowEffect(a, TAlphaColors::Gold, 0, 0);
    const int a1 = Animation_JobCounter;
    anim->AddGlowEffect(a, TAlphaColors::Yellow, 0, 0);
    const int a2 = Animation_JobCounter;
    anim->AddGlowEffect(b, TAlphaColors::Gold, 0, 0);
    const int b1 = Animation_JobCounter;
    anim->HideGlowEffect(a2, 0.1);
    anim->HideGlowEffect(b1, 0.2);
    ASSERT_EQ(a->Effects().size(), 2u);
    anim->Start();

    At(0.005);
    EXPECT_TRUE(Animation_GlowEffect[a1]->Enabled());
    EXPECT_TRUE(Animation_GlowEffect[a2]->Enabled());
    EXPECT_TRUE(Animation_GlowEffect[b1]->Enabled());
    At(0.105);
    EXPECT_TRUE(Animation_GlowEffect[a1]->Enabled());
    EXPECT_FALSE(Animation_GlowEffect[a2]->Enabled());
    EXPECT_TRUE(Animation_GlowEffect[b1]->Enabled());
    At(0.205);
    EXPECT_TRUE(Animation_GlowEffect[a1]->Enabled());
    EXPECT_FALSE(Animation_GlowEffect[b1]->Enabled());
}

struct ReferenceCase {
    std::string name;
    int reference;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { PrintCase(c, os); }

class GlowOffReference : public TimelineTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(GlowOffReference, OutsideThePresentNumberingSwitchesNothingOff)
{
    // A glow of the last question, still on the board, holds slot 50.
    TLabel* old = BoardLabel();
    // Fills slots 1 to 49, so that the glow recorded next gets number 50.
    RecordInertJobs(49);
    anim->AddGlowEffect(old, TAlphaColors::Gold, 0, 0);
    ASSERT_EQ(Animation_JobCounter, 50);
    // Switched on by hand, since the timeline is never started for this first numbering.
    Animation_GlowEffect[50]->SetEnabled(true);
    // Numbering begins again, while the old glow stays on its label. Number 50 is then far above
    // the jobs recorded next, and a glow-off that looked only into the slot could reach the old
    // glow.
    anim->Reset();

    TLabel* label = BoardLabel(200, 100);
    anim->AddGlowEffect(label, TAlphaColors::Gold, 0, 0);
    anim->HideGlowEffect(GetParam().reference, 0.05);
    anim->Start();
    At(1.0);
    EXPECT_TRUE(label->HasEnabledGlow());
    EXPECT_TRUE(old->HasEnabledGlow());
    // A glow-off with no valid target still counts as carried out, so the timer comes to rest.
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

// Jobs are numbered from 1, so 0 names none. The negative number and the one above maxAnimationJob
// must be turned away before they are used as an index.
INSTANTIATE_TEST_SUITE_P(References, GlowOffReference,
                         ::testing::Values(ReferenceCase{"Zero", 0}, ReferenceCase{"Negative", -3},
                                           ReferenceCase{"SlotOfTheLastQuestion", 50},
                                           ReferenceCase{"BeyondTheTable", maxAnimationJob + 1}),
                         CaseName());

// ---------------------------------------------------------------------------
// Rectangles

TEST_F(EffectJobs, RectangleTakesItsColourOnFillAndStrokeAndShowsAtFullOpacity)
{
    const TAlphaColor translucent = 0x80FFFF00;
    anim->time_Scale = 0.5;
    anim->Create_Rectangle_Animation(panel, 705, 127.5, 0.2, 2, translucent, 256, 2);
    const int z = Animation_JobCounter;
    TRectangle* rect = Animation_Rectangle[z];
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Owner(), panel);
    EXPECT_EQ(rect->Parent(), panel);
    EXPECT_EQ(rect->FillColor(), translucent);
    EXPECT_EQ(rect->StrokeColor(), translucent);
    EXPECT_DOUBLE_EQ(rect->X(), 705.0);
    EXPECT_DOUBLE_EQ(rect->Y(), 127.5);
    EXPECT_DOUBLE_EQ(rect->Width(), 256.0);
    EXPECT_DOUBLE_EQ(rect->Height(), 2.0);
    EXPECT_FALSE(rect->Visible());
    ASSERT_NE(Animation_Opacity[z], nullptr);
    EXPECT_EQ(Animation_Opacity[z]->Parent(), rect);
    anim->Start();

    At(0.1);
    EXPECT_FALSE(rect->Visible());
    At(0.105);
    EXPECT_TRUE(rect->Visible());
    EXPECT_DOUBLE_EQ(rect->Opacity(), 1.0);
    // The fade-in runs from the rectangle's present opacity to 1. It is already 1 here, so no fade
    // is seen, and the translucency comes from the colour alone.
    At(0.6);
    EXPECT_DOUBLE_EQ(rect->Opacity(), 1.0);
}

// Whether a caller's own opacity survives depends on the fade-in, which detachFadeIn takes away
// before the start.
struct TranslucentCase {
    std::string name;
    bool detachFadeIn;
    double half, end;  // opacity half-way through the fade-in and after it
};
void PrintTo(const TranslucentCase& c, std::ostream* os) { PrintCase(c, os); }

class TranslucentRectangle : public TimelineTest, public ::testing::WithParamInterface<TranslucentCase> {};

TEST_P(TranslucentRectangle, CallerOpacityHoldsOnlyWithoutTheFadeIn)
{
    anim->Create_Rectangle_Animation(panel, 0, 0, 0, 1, TAlphaColors::Yellow, 64, 300);
    const int z = Animation_JobCounter;
    Animation_Rectangle[z]->SetOpacity(0.3);
    // An animation works on its parent; without one it has nothing to change, so the 0.3 set above
    // remains.
    if (GetParam().detachFadeIn) Animation_Opacity[z]->SetParent(nullptr);
    anim->Start();
    At(0.005);
    EXPECT_TRUE(Animation_Rectangle[z]->Visible());
    EXPECT_DOUBLE_EQ(Animation_Rectangle[z]->Opacity(), 0.3);
    At(0.505);
    EXPECT_NEAR(Animation_Rectangle[z]->Opacity(), GetParam().half, 1e-9);
    At(2.0);
    EXPECT_DOUBLE_EQ(Animation_Rectangle[z]->Opacity(), GetParam().end);
}

// With the fade-in kept, opacity goes from 0.3 to 1 over 1 s: 0.3 + 0.7 / 2 = 0.65 half-way, then
// 1.0.
INSTANTIATE_TEST_SUITE_P(Highlight, TranslucentRectangle,
                         ::testing::Values(TranslucentCase{"FadeInDetached", true, 0.3, 0.3},
                                           TranslucentCase{"FadeInKept", false, 0.65, 1.0}),
                         CaseName());

TEST_F(EffectJobs, RectangleAndHideFadesInToHalfThenOut)
{
    // The four numbers after the position are the fade-in's start and length, 0 and 1, and the
    // fade-out's start and length, 2 and 1.
    anim->Create_Rectangle_Animation_And_Hide(panel, 5, 6, 0, 1, 2, 1, "ignored", "Comic", 99, TAlphaColors::Red,
                                              30, 40, TTextAlign::Leading, C);
    // Two jobs are recorded, the rectangle's and then its hiding, so the rectangle is found one
    // slot before the counter.
    const int z2 = Animation_JobCounter;
    TRectangle* rect = Animation_Rectangle[z2 - 1];
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(Animation_JobType[z2], Animation_JobType_isHideRectangle);
    ASSERT_NE(Animation_Hide[z2], nullptr);
    EXPECT_EQ(Animation_Hide[z2]->Parent(), rect);
    EXPECT_EQ(rect->FillColor(), TAlphaColors::Red);
    EXPECT_EQ(rect->StrokeColor(), TAlphaColors::Red);
    EXPECT_DOUBLE_EQ(rect->X(), 5.0);
    EXPECT_DOUBLE_EQ(rect->Y(), 6.0);
    EXPECT_DOUBLE_EQ(rect->Width(), 30.0);
    EXPECT_DOUBLE_EQ(rect->Height(), 40.0);
    anim->Start();

    At(0.005);
    EXPECT_TRUE(rect->Visible());
    EXPECT_DOUBLE_EQ(rect->Opacity(), 0.0);
    At(0.505);
    // This rectangle fades from 0 to 0.5, not to 1, so half-way is 0.25. It holds 0.5 until the
    // fade-out starts in the step at 2.005, which passes 0.25 again at 2.505.
    EXPECT_NEAR(rect->Opacity(), 0.25, 1e-9);
    At(1.005);
    EXPECT_DOUBLE_EQ(rect->Opacity(), 0.5);
    At(2.0);
    EXPECT_DOUBLE_EQ(rect->Opacity(), 0.5);
    At(2.505);
    EXPECT_NEAR(rect->Opacity(), 0.25, 1e-9);
    At(3.005);
    EXPECT_DOUBLE_EQ(rect->Opacity(), 0.0);
    // The hide job only takes the opacity to 0; the control itself remains visible, so Visible()
    // cannot tell that it is gone from sight.
    EXPECT_TRUE(rect->Visible());
}

}  // namespace
}  // namespace timeline_test
