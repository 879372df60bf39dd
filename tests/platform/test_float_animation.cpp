// TFloatAnimation: linear by elapsed time, started by Enabled, never looping.
#include "platform_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace platform;
using platform_test::FormFixture;

// Checks TFloatAnimation by driving a TLabel on a virtual clock, so that values at exact moments
// can be compared without waiting. The fixture puts one label on the form; Animate configures an
// animation on it but leaves it disabled, and a test enables it, moves the clock through vt and
// reads the label, Running() and the runtime's Idle(). Enabling is the trigger: the first value is
// written inside SetEnabled, later ones as the clock moves. StepSizeTest works apart from this
// fixture and builds a fresh world for each run it compares.
class FloatAnimationTest : public FormFixture {
protected:
    FloatAnimationTest() : label(new TLabel(form))
    {
        label->SetParent(form);
        label->SetStyledSettings(0);
    }

    // Stays disabled on return, so a caller can still hide the label, detach the animation or set
    // StartFromCurrent before it starts. The parent set here is the control that gets driven;
    // being constructed with the label is not enough, as the detached case below shows.
    TFloatAnimation* Animate(const QString& property, double from, double to, double seconds)
    {
        auto* a = new TFloatAnimation(label);
        a->SetParent(label);
        a->SetPropertyName(property);
        a->SetStartValue(from);
        a->SetStopValue(to);
        a->SetDuration(seconds);
        return a;
    }

    TLabel* label;
};

// Each property the animation can drive, read back through the control.
struct PropertyCase {
    // Goes to SetPropertyName as it stands and labels failures. It need not be unique.
    const char* name;
    double from, to;
    std::function<double(const TLabel&)> read;
};
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name << ' ' << c.from << "->" << c.to; }

class AnimatedPropertyTest : public FloatAnimationTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(AnimatedPropertyTest, MovesLinearlyByElapsedTimeAndStopsAtTheEnd)
{
    const PropertyCase& c = GetParam();
    TFloatAnimation* a = Animate(QString::fromLatin1(c.name), c.from, c.to, 2.0);
    a->SetEnabled(true);
    EXPECT_DOUBLE_EQ(c.read(*label), c.from) << "the start value is written at once";
    EXPECT_TRUE(a->Running());
    // These are absolute clock times, which equal elapsed time because the animation was enabled
    // before the clock moved. Font.Size from 20 to 61 over 2 s reads 20 + 41 * 0.5 / 2 = 30.25 at
    // 0.5 s.
    for (double t : {0.3, 0.5, 1.0, 1.7}) {
        vt.AdvanceTo(FromSeconds(t));
        EXPECT_NEAR(c.read(*label), c.from + (c.to - c.from) * t / 2.0, 1e-9) << c.name << " at " << t;
    }
    vt.AdvanceTo(FromSeconds(2.0));
    EXPECT_DOUBLE_EQ(c.read(*label), c.to);
    EXPECT_FALSE(a->Running());
    // Finishing does not clear Enabled; only Running tells that it is over.
    EXPECT_TRUE(a->Enabled());
    EXPECT_TRUE(runtime().Idle());
}

// The cases cover rising, falling and negative ranges. Tests are named by index because Opacity
// occurs twice and googletest does not accept the dot in names such as Font.Size.
INSTANTIATE_TEST_SUITE_P(
    Properties, AnimatedPropertyTest,
    ::testing::Values(PropertyCase{"Opacity", 0.0, 1.0, [](const TLabel& l) { return l.Opacity(); }},
                      PropertyCase{"Opacity", 0.9, 0.1, [](const TLabel& l) { return l.Opacity(); }},
                      PropertyCase{"Font.Size", 20.0, 61.0, [](const TLabel& l) { return l.FontSize(); }},
                      PropertyCase{"Position.X", -40.0, 160.0, [](const TLabel& l) { return l.X(); }},
                      PropertyCase{"Position.Y", 100.0, 10.0, [](const TLabel& l) { return l.Y(); }},
                      PropertyCase{"RotationAngle", 0.0, 360.0, [](const TLabel& l) { return l.RotationAngle(); }}),
    [](const ::testing::TestParamInfo<PropertyCase>& p) { return std::to_string(p.index); });

TEST_F(FloatAnimationTest, FadeInFromZeroHidesTheLabelAtOnce)
{
    label->SetText(QStringLiteral("8"));
    ASSERT_DOUBLE_EQ(label->Opacity(), 1.0);
    TFloatAnimation* a = Animate(QStringLiteral("Opacity"), 0.0, 1.0, 1.0);
    a->SetEnabled(true);
    // The clock has not moved yet, so the zero must come from SetEnabled itself. Otherwise a
    // picture taken now would show the label at full opacity before its fade.
    EXPECT_EQ(label->Opacity(), 0.0);
    const QImage image = form->RenderToImage();
    EXPECT_EQ(platform_test::CountPixels(image, image.rect(), platform_test::IsNotWhite), 0);
}

TEST_F(FloatAnimationTest, StartFromCurrentTakesTheValueAtEnabling)
{
    label->SetX(100);
    // -999 is a start value that would stand out if it were used in place of the current one.
    TFloatAnimation* a = Animate(QStringLiteral("Position.X"), -999, 200, 1.0);
    a->SetStartFromCurrent(true);
    vt.AdvanceBy(3.0);
    label->SetX(120);  // the value when enabled counts, not when made
    a->SetEnabled(true);
    EXPECT_DOUBLE_EQ(label->X(), 120);
    vt.AdvanceBy(0.5);
    // Halfway from 120 to 200.
    EXPECT_DOUBLE_EQ(label->X(), 160);
    vt.AdvanceBy(0.5);
    EXPECT_DOUBLE_EQ(label->X(), 200);
}

TEST_F(FloatAnimationTest, TooShortOrInvalidDurationsJumpToTheStopValue)
{
    // 0.0009 lies just under the minimum. NaN needs its own case because every ordered comparison
    // with it is false, so a plain "less than the minimum" test would let it through.
    for (double d : {0.0, 0.0009, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        // Without this reset the 50 left by the previous round would satisfy the check.
        label->SetX(5);
        TFloatAnimation* a = Animate(QStringLiteral("Position.X"), 10, 50, d);
        a->SetEnabled(true);
        EXPECT_DOUBLE_EQ(label->X(), 50) << d;
        EXPECT_FALSE(a->Running()) << d;
        EXPECT_TRUE(runtime().Idle()) << d;
        delete a;
    }
}

TEST_F(FloatAnimationTest, OneMillisecondIsLongEnoughToAnimate)
{
    TFloatAnimation* a = Animate(QStringLiteral("Position.X"), 10, 50, TFloatAnimation::kMinimumDuration);
    a->SetEnabled(true);
    EXPECT_DOUBLE_EQ(label->X(), 10);
    EXPECT_TRUE(a->Running());
    vt.AdvanceBy(0.0005);
    // Half of the 0.001 s has passed: 10 + 40 * 0.5 = 30.
    EXPECT_DOUBLE_EQ(label->X(), 30);
    vt.AdvanceBy(0.0005);
    EXPECT_DOUBLE_EQ(label->X(), 50);
    EXPECT_FALSE(a->Running());
}

TEST_F(FloatAnimationTest, NeverLoopsNorWritesAfterItEnds)
{
    TFloatAnimation* a = Animate(QStringLiteral("Position.Y"), 0, 40, 0.5);
    a->SetEnabled(true);
    vt.AdvanceBy(0.6);
    EXPECT_DOUBLE_EQ(label->Y(), 40);
    label->SetY(7);  // someone else moves it afterwards
    vt.AdvanceBy(5.0);
    // A late write of the stop value would bring back 40.
    EXPECT_DOUBLE_EQ(label->Y(), 7);
    EXPECT_FALSE(a->Running());
}

TEST_F(FloatAnimationTest, DisablingStopsWhereItIsAndEnablingRestarts)
{
    TFloatAnimation* a = Animate(QStringLiteral("Position.X"), 0, 100, 1.0);
    a->SetEnabled(true);
    vt.AdvanceBy(0.4);
    a->SetEnabled(false);
    EXPECT_DOUBLE_EQ(label->X(), 40);
    vt.AdvanceBy(1.0);
    EXPECT_DOUBLE_EQ(label->X(), 40);

    a->SetEnabled(true);
    EXPECT_DOUBLE_EQ(label->X(), 0);
    vt.AdvanceBy(0.25);
    // The restart counts from its own enabling: 0.25 s gives 25, not 40 + 25.
    EXPECT_DOUBLE_EQ(label->X(), 25);
}

TEST_F(FloatAnimationTest, EnablingWhatIsEnabledChangesNothing)
{
    TFloatAnimation* a = Animate(QStringLiteral("Position.X"), 0, 100, 1.0);
    a->SetEnabled(true);
    vt.AdvanceBy(0.5);
    a->SetEnabled(true);  // no restart
    EXPECT_DOUBLE_EQ(label->X(), 50);
    vt.AdvanceBy(0.5);
    EXPECT_DOUBLE_EQ(label->X(), 100);
    a->SetEnabled(true);  // finished: still no restart
    vt.AdvanceBy(0.5);
    EXPECT_DOUBLE_EQ(label->X(), 100);
    EXPECT_FALSE(a->Running());
}

TEST_F(FloatAnimationTest, EnabledWhileHiddenNeverStartsEvenWhenShownAndEnabledAgain)
{
    label->SetOpacity(0.3);
    label->SetVisible(false);
    TFloatAnimation* a = Animate(QStringLiteral("Opacity"), 0.0, 1.0, 1.0);
    a->SetEnabled(true);
    // The enabling is used up although nothing started. That is why the SetEnabled(true) after
    // showing the label changes nothing, and it takes a false and then a true to start.
    EXPECT_TRUE(a->Enabled());
    EXPECT_FALSE(a->Running());
    EXPECT_DOUBLE_EQ(label->Opacity(), 0.3) << "not even the start value";
    EXPECT_TRUE(runtime().Idle());

    label->SetVisible(true);
    a->SetEnabled(true);
    vt.AdvanceBy(2.0);
    EXPECT_DOUBLE_EQ(label->Opacity(), 0.3);
    EXPECT_FALSE(a->Running());

    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_DOUBLE_EQ(label->Opacity(), 0.0);
    vt.AdvanceBy(1.0);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
}

TEST_F(FloatAnimationTest, ShortAnimationOnHiddenControlDoesNotJumpEither)
{
    label->SetVisible(false);
    TFloatAnimation* a = Animate(QStringLiteral("Position.X"), 0, 80, 0.0);
    a->SetEnabled(true);
    // A jump to the stop value would have given 80.
    EXPECT_DOUBLE_EQ(label->X(), 0);
}

TEST_F(FloatAnimationTest, DetachedOrUnnamedAnimationDoesNothing)
{
    label->SetX(12);
    TFloatAnimation* detached = Animate(QStringLiteral("Position.X"), 0, 80, 1.0);
    detached->SetParent(nullptr);
    EXPECT_TRUE(label->Animations().empty());
    detached->SetEnabled(true);
    EXPECT_FALSE(detached->Running());

    // This one does have a name, but Width is not a property the animation drives, so the label
    // keeps its width of 120.
    TFloatAnimation* unnamed = Animate(QStringLiteral("Width"), 0, 80, 1.0);
    unnamed->SetEnabled(true);
    EXPECT_FALSE(unnamed->Running());

    // A zero duration takes the jump to the stop value, which must need a parent just as a timed
    // run does.
    TFloatAnimation* instant = Animate(QStringLiteral("Position.X"), 0, 80, 0.0);
    instant->SetParent(nullptr);
    instant->SetEnabled(true);

    vt.AdvanceBy(2.0);
    EXPECT_DOUBLE_EQ(label->X(), 12);
    EXPECT_DOUBLE_EQ(label->Width(), 120);
    EXPECT_TRUE(runtime().Idle());
}

TEST_F(FloatAnimationTest, DetachingARunningAnimationStopsIt)
{
    TFloatAnimation* a = Animate(QStringLiteral("Position.X"), 0, 100, 1.0);
    a->SetEnabled(true);
    vt.AdvanceBy(0.3);
    a->SetParent(nullptr);
    EXPECT_FALSE(a->Running());
    vt.AdvanceBy(1.0);
    // It stays at the value reached when detached, 100 * 0.3, neither finishing nor going back.
    EXPECT_DOUBLE_EQ(label->X(), 30);
    EXPECT_TRUE(runtime().Idle());
}

TEST_F(FloatAnimationTest, SeveralAnimationsOnOneControlRunTogether)
{
    TFloatAnimation* x = Animate(QStringLiteral("Position.X"), 0, 100, 1.0);
    TFloatAnimation* size = Animate(QStringLiteral("Font.Size"), 10, 30, 2.0);
    x->SetEnabled(true);
    vt.AdvanceBy(0.5);
    size->SetEnabled(true);
    vt.AdvanceBy(0.5);
    EXPECT_DOUBLE_EQ(label->X(), 100);
    // This one started half a second later, so a quarter of its 2 s has passed: 10 + 20 * 0.25 =
    // 15.
    EXPECT_DOUBLE_EQ(label->FontSize(), 15);
    EXPECT_EQ(runtime().RunningAnimationCount(), 1u);
}

// Whatever the steps, the state at a moment is the same: values follow time, not frames.
struct StepCase {
    const char* name;
    std::vector<double> steps;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepSizeTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepSizeTest, EndStateDependsOnlyOnTheTimeReached)
{
    // Opens up the fixture's protected members and supplies the TestBody that googletest leaves
    // abstract, so a test can create worlds itself. Googletest does not call SetUp on such an
    // object, so the form and clock must be ready once it is constructed.
    struct World : FormFixture {
        using FormFixture::form;
        using FormFixture::vt;
        void TestBody() override {}
    };
    const auto run = [](const std::vector<double>& steps) {
        World w;
        auto* label = new TLabel(w.form);
        label->SetParent(w.form);
        const auto animate = [&](const char* property, double from, double to, double seconds) {
            auto* a = new TFloatAnimation(label);
            a->SetParent(label);
            a->SetPropertyName(QString::fromLatin1(property));
            a->SetStartValue(from);
            a->SetStopValue(to);
            a->SetDuration(seconds);
            a->SetEnabled(true);
        };
        // At 1.1 s this animation has ended and the other two are still under way, so both states
        // are compared.
        animate("Position.X", 0, 500, 0.9);
        animate("Opacity", 1.0, 0.2, 3.0);
        animate("Font.Size", 12, 48, 1.3);
        for (double s : steps) w.vt.AdvanceBy(s);
        return std::vector<double>{label->X(), label->Opacity(), label->FontSize()};
    };
    const std::vector<double> oneStep = run({1.1});
    const std::vector<double> steps = run(GetParam().steps);
    ASSERT_EQ(steps.size(), oneStep.size());
    // The tolerance is needed because sums such as 55 times 0.02 do not come to exactly 1.1 in
    // floating point.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], oneStep[i], 1e-9) << i;
    // Fixed expectations as well, since two runs could agree and both be wrong: opacity is about
    // 0.707 and font size about 42.46.
    EXPECT_DOUBLE_EQ(oneStep[0], 500);
    EXPECT_NEAR(oneStep[1], 1.0 - 0.8 * 1.1 / 3.0, 1e-9);
    EXPECT_NEAR(oneStep[2], 12 + 36 * 1.1 / 1.3, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepSizeTest,
                         ::testing::Values(StepCase{"SmallSteps", std::vector<double>(55, 0.02)},
                                           StepCase{"Irregular", {0.001, 0.3, 0.0333, 0.5, 0.2657}},
                                           StepCase{"Halves", {0.55, 0.55}}),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

}  // namespace
