// Arguments no lesson passes but a recording operation must survive: a
// schedule step or a start that is no usable time, a formula with nowhere to
// put its copies, a duration longer than any clock counts. Each is refused
// where it would spoil the table; what is accepted behaves as asked.
#include "platform/virtual_time.h"
#include "timeline/uf_AnimationEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace uf_AnimationEffect;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QString kFont = QString::fromUtf8(platform::FontNames::InkFree);
constexpr auto C = TTextAlign::Center;

class HostileArguments : public ::testing::Test {
protected:
    HostileArguments() : app(vt.runtime()), anim(new TfAnimation(&app)), form(new TForm(&app)), panel(new TPanel(form))
    {
        panel->SetParent(form);
        panel->SetSize(961, 700);
        anim->Reset();
        BoxSize = 64;
    }
    int Owned() const
    {
        std::function<int(const TComponent*)> count = [&](const TComponent* c) {
            int n = 0;
            for (const TComponent* child : c->Components()) n += 1 + count(child);
            return n;
        };
        return count(panel);
    }
    TLabel* Label(double start)
    {
        anim->Create_Label_Animation(panel, 10, 20, start, 1, QStringLiteral("7"), kFont, 48, TAlphaColors::Black, 64,
                                     64, C, C);
        return Animation_Label[Animation_JobCounter];
    }
    void At(double seconds) { vt.AdvanceTo(FromSeconds(seconds)); }

    platform::VirtualTime vt;
    TApplication app;
    TfAnimation* anim;
    TForm* form;
    TPanel* panel;
};

// ---------------------------------------------------------------------------
// The schedule cursor: every later job starts from it, so it stays a number.

struct CursorCase {
    std::string name;
    double first, second;  // two steps; the cursor is 1 before them
    double expected;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CursorSteps : public HostileArguments, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorSteps, AStepThatIsNoNumberLeavesTheCursorWhereItWas)
{
    anim->AddJobScheduleTime(1);
    anim->AddJobScheduleTime(GetParam().first);
    anim->AddJobScheduleTime(GetParam().second);
    EXPECT_EQ(anim->JobSchedule_StartTime, GetParam().expected);
    // A job placed at the cursor starts there, not at once.
    Label(anim->JobSchedule_StartTime);
    EXPECT_EQ(Animation_JobStart[Animation_JobCounter], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, CursorSteps,
                         ::testing::Values(CursorCase{"NotANumber", kNaN, 2, 3}, CursorCase{"Infinite", kInf, 2, 3},
                                           CursorCase{"MinusInfinite", -kInf, 2, 3},
                                           CursorCase{"BeyondEveryNumber", 1.7e308, 1.7e308, 1.7e308 + 1},
                                           CursorCase{"BackwardsIsAllowed", 4, -2.5, 2.5}),
                         [](const auto& c) { return c.param.name; });

// ---------------------------------------------------------------------------
// A start infinitely far away would never come due and keep the step running
// for ever: the operation records nothing and makes nothing.

struct FarStart {
    std::string name;
    std::function<void(TfAnimation&, TPanel*, TLabel*, double start)> record;
};

void PrintTo(const FarStart& c, std::ostream* os) { *os << c.name; }

class StartInfinitelyFar : public HostileArguments, public ::testing::WithParamInterface<FarStart> {};

TEST_P(StartInfinitelyFar, IsRefusedAndTheStepStillStops)
{
    TLabel* onBoard = Label(0);
    const int counter = Animation_JobCounter;
    const int owned = Owned();
    GetParam().record(*anim, panel, onBoard, kInf);
    // Scaled into infinity counts the same.
    anim->time_Scale = 1.25;
    GetParam().record(*anim, panel, onBoard, 1.5e308);
    EXPECT_EQ(Animation_JobCounter, counter);
    EXPECT_EQ(int(Animation_Job.size()), counter);
    EXPECT_EQ(Owned(), owned) << "a refused job makes nothing";
    anim->Start();
    At(0.1);
    EXPECT_TRUE(onBoard->Visible());
    EXPECT_FALSE(anim->timStepByStep->Enabled());
    At(1.5);
    EXPECT_TRUE(vt.runtime().Idle()) << "nothing is left to wake the program";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, StartInfinitelyFar,
    ::testing::Values(
        FarStart{"Label", [](auto& a, auto* p, auto*, double s) {
                     a.Create_Label_Animation(p, 0, 0, s, 1, QStringLiteral("8"), kFont, 48, 0xFF000000, 64, 64, C, C);
                 }},
        FarStart{"LabelAndHide", [](auto& a, auto* p, auto*, double s) {
                     a.Create_Label_Animation_And_Hide(p, 0, 0, s, 1, s, 1, QStringLiteral("8"), kFont, 48, 0xFF000000,
                                                       64, 64, C, C);
                 }},
        FarStart{"Rectangle", [](auto& a, auto* p, auto*, double s) {
                     a.Create_Rectangle_Animation(p, 0, 0, s, 1, TAlphaColors::Yellow, 64, 64);
                 }},
        FarStart{"Move", [](auto& a, auto*, auto* l, double s) { a.MoveXY_ExistLabelAnimation(l, 5, 5, s, 1); }},
        FarStart{"Colour", [](auto& a, auto*, auto* l, double s) { a.ChangeLabelColor(l, TAlphaColors::Red, s, 1); }},
        FarStart{"Size", [](auto& a, auto*, auto* l, double s) { a.ChangeLabelSize(l, 10, s, 1); }},
        FarStart{"Hide", [](auto& a, auto*, auto* l, double s) { a.Hide_Label_Animation(l, s, 1); }},
        FarStart{"Rotate", [](auto& a, auto*, auto* l, double s) { a.Rotate_Animation(l, 90, s, 1); }},
        FarStart{"Glow", [](auto& a, auto*, auto* l, double s) { a.AddGlowEffect(l, TAlphaColors::Gold, s, 1); }},
        FarStart{"GlowOff", [](auto& a, auto*, auto*, double s) { a.HideGlowEffect(1, s); }},
        FarStart{"Formula", [](auto& a, auto* p, auto*, double s) {
                     a.Create_Formula_Animation(p, 0, 0, s, 1, {12, 34}, kFont, 48, 0xFF000000, SignPlus);
                 }}),
    [](const auto& c) { return c.param.name; });

TEST_F(HostileArguments, AStartAtMinusInfinityIsDueAtOnce)
{
    TLabel* label = Label(-kInf);
    anim->Start();
    At(0.005);
    EXPECT_TRUE(label->Visible());
    At(0.01);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

// ---------------------------------------------------------------------------
// The column rewriting makes a copy of each character and then glows, moves
// and colours that copy. Where no copy is made, it must not take the label of
// an earlier job for it.

struct NoCopy {
    std::string name;
    bool withGrid;
    double cursor, scale;
};

void PrintTo(const NoCopy& c, std::ostream* os) { *os << c.name; }

class TransformWithoutCopies : public HostileArguments, public ::testing::WithParamInterface<NoCopy> {};

TEST_P(TransformWithoutCopies, LeavesTheLabelsOfEarlierJobsAlone)
{
    TLabel* earlier = Label(0);
    const int counter = Animation_JobCounter;
    anim->JobSchedule_StartTime = GetParam().cursor;
    anim->time_Scale = GetParam().scale;
    anim->Formula_Horizontal_TransformTo_Vertical(GetParam().withGrid ? panel : nullptr, 192, 0, 0, 961, kFont, 48,
                                                  {58, 67}, SignPlus, 58 + 67);
    EXPECT_EQ(Animation_JobCounter, counter);
    EXPECT_TRUE(earlier->Effects().empty()) << "no glow was put on the earlier label";
    EXPECT_EQ(earlier->Animations().size(), 2u) << "its own growth and fade-in only";
    anim->Start();
    At(30);
    EXPECT_DOUBLE_EQ(earlier->X(), 10);
    EXPECT_EQ(earlier->FontColor(), TAlphaColors::Black);
}

INSTANTIATE_TEST_SUITE_P(Causes, TransformWithoutCopies,
                         ::testing::Values(NoCopy{"NoGrid", false, 0, 1}, NoCopy{"StartBeyondEveryNumber", true, 1.5e308, 1.25}),
                         [](const auto& c) { return c.param.name; });

// ---------------------------------------------------------------------------
// Durations longer than the clock can count in nanoseconds stay long: the
// change begins and goes on, rather than jumping to its end.

TEST_F(HostileArguments, ADurationBeyondTheClocksRangeStaysLong)
{
    for (double duration : {1e12, 1e300}) {
        anim->Reset();
        anim->Create_Label_Animation(panel, 10, 20, 0, duration, QStringLiteral("7"), kFont, 48, TAlphaColors::Black,
                                     64, 64, C, C);
        TLabel* label = Animation_Label[Animation_JobCounter];
        TFloatAnimation* fadeIn = Animation_Opacity[Animation_JobCounter];
        anim->Start();
        vt.AdvanceBy(1);
        EXPECT_TRUE(label->Visible()) << duration;
        EXPECT_LT(label->Opacity(), 0.01) << duration << " s: the fade-in has barely begun";
        EXPECT_TRUE(fadeIn->Running()) << duration;
    }
}

}  // namespace
