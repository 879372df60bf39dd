// The rewriting of a horizontal sum in column form: red copies glow, glide to
// a right-aligned layout and turn black, and a rule is drawn under them.
#include "timeline_fixture.h"

namespace timeline_test {
namespace {

// Checks the jobs recorded for the column form against worked-out positions and times, then plays
// them and reads the labels at chosen moments. Transform makes the lesson's call and returns its
// first job number; CopyOf turns that number and a character's index into the copy's label and its
// two moves, relying on six jobs per character in a fixed order. The rule is the last job, so
// tests find it at Animation_JobCounter. BoxSize, the schedule cursor and the time scale are
// shared settings that must be right before the recording call, as the jobs are computed from
// them.
constexpr auto C = TTextAlign::Center;
constexpr TAlphaColor Black = TAlphaColors::Black;
constexpr double kWidth = 961;  // the grid panel's width in the three-digit setting

// Transform works out the sum before the call, also for the lists that are to be refused, so fewer
// than two numbers must give 0 here instead of an index past the end.
double Sum(const TNbrArray& numbers) { return numbers.size() < 2 ? 0 : numbers[0] + numbers[1]; }

// The six jobs of one copied character, in recording order.
const std::vector<int> kCopyJobs{Animation_JobType_isLabel,        Animation_JobType_isCreateGlowEffect,
                                 Animation_JobType_isHideGlowEffect, Animation_JobType_isMoveX,
                                 Animation_JobType_isMoveY,         Animation_JobType_isChangeLabelColor};

enum class Transformer { Addition, Multiple };
constexpr Transformer kAdd = Transformer::Addition;
constexpr Transformer kMul = Transformer::Multiple;

class TransformJobs : public TimelineTest {
public:
    // Every expected position below is counted in boxes of 64.
    TransformJobs() { BoxSize = 64; }

    // The lesson's call; returns the number of the first job it recorded.
    int Transform(const TNbrArray& numbers, Transformer twin = kAdd)
    {
        // Taken before the call moves the counter. If the call refuses the numbers, no job has
        // this number.
        const int first = Animation_JobCounter + 1;
        // The sum is handed its result, from which the column count follows, while the product
        // call gets just the two numbers. The 705 in the product call does not fix the sign's
        // column: for 12 x 34 Twins expects it at 769.
        if (twin == kAdd)
            anim->Formula_Horizontal_TransformTo_Vertical(panel, 192, 0, 0, kWidth, kInk, 48, numbers, SignPlus,
                                                          Sum(numbers));
        else
            anim->Formula_Multiple_Horizontal_TransformTo_Vertical(panel, 192, 0, 705, 0, kWidth,
                                                                   anim->JobSchedule_StartTime, 2, kInk, 48, numbers);
        return first;
    }

    struct Copy {
        // The number of the copy's label job; its other five jobs are z + 1 to z + 5.
        int z;
        TLabel* label;
        TFloatAnimation* moveX;
        TFloatAnimation* moveY;
    };
    // The k-th copied character (0: first character of the first number).
    static Copy CopyOf(int first, int k)
    {
        // The offsets 3 and 4 are the places of the two moves in kCopyJobs, so a change of that
        // order must be made here too. For 345 + 278 recorded from job 1, the sign is k = 3: label
        // job 19, moves 22 and 23.
        const int z = first + 6 * k;
        return {z, Animation_Label[z], Animation_MoveX[z + 3], Animation_MoveY[z + 4]};
    }
};

// ---------------------------------------------------------------------------
// 345 + 278 in the three-digit setting (B = 64, formula at 192, panel 961 wide).

struct GroupTiming {
    const char* name;
    int from, to;  // copies k = from .. to
    // Seconds on the unscaled timeline; moveDuration is a length, the other four are start times.
    double appear, glowOff, move, moveDuration, blacken;
    double targetTop;
};

// The cursor is at 0 and the scale at 1 here, so the table's times can be compared with the jobs'
// starts directly.
TEST_F(TransformJobs, EachCopyIsALabelGlowGlowOffMoveAndColourOnTheGroupsSchedule)
{
    const int first = Transform({345, 278});
    // Seven copies of six jobs are 42, and the rule is the 43rd, at first + 42. Everything below
    // indexes on that count, so a mismatch ends the test.
    ASSERT_EQ(Animation_JobCounter, first + 42);
    const QStringList texts{"3", "4", "5", "+", "2", "7", "8"};
    // A character's left edge is 961 less 64 for it and for each one to its right: the 3 of 345
    // goes to 961 - 3 * 64 = 769. The sign goes to 961 - 4 * 64 = 705.
    const std::vector<double> targets{769, 833, 897, 705, 769, 833, 897};
    // Each group glows for 7 s: 0 to 7, 4.5 to 11.5, 8 to 15. The numbers turn black as their
    // glide ends, 3 + 3 = 6 and 11 + 3 = 14; the sign stops at 5.5 + 2 = 7.5 and turns black a
    // second later.
    const GroupTiming groups[] = {{"first number", 0, 2, 0, 7, 3, 3, 6, 0},
                                  {"sign", 3, 3, 4.5, 11.5, 5.5, 2, 8.5, 64},
                                  {"second number", 4, 6, 8, 15, 11, 3, 14, 64}};
    for (const GroupTiming& g : groups) {
        for (int k = g.from; k <= g.to; ++k) {
            SCOPED_TRACE(std::string(g.name) + " copy " + std::to_string(k));
            const Copy c = CopyOf(first, k);
            EXPECT_EQ(TypesOf(c.z, c.z + 5), kCopyJobs);
            ASSERT_NE(c.label, nullptr);
            EXPECT_EQ(c.label->Text(), texts[k]);
            EXPECT_EQ(c.label->Owner(), panel);
            EXPECT_DOUBLE_EQ(c.label->X(), 192 + 64.0 * k);  // over its own cell of the horizontal row
            EXPECT_DOUBLE_EQ(c.label->Y(), 0.0);
            EXPECT_EQ(c.label->FontColor(), TAlphaColors::Red);
            EXPECT_EQ(c.label->FontFamily(), kInk);
            EXPECT_DOUBLE_EQ(Animation_Opacity[c.z]->Duration(), 2.0);
            // The glow is on this label, and its glow-off names it.
            EXPECT_EQ(Animation_JobParent[c.z + 1], c.label);
            EXPECT_EQ(Animation_GlowEffect[c.z + 1]->GlowColor(), TAlphaColors::Gold);
            // The glow-off refers to its glow by job number, not by label, so it must point one
            // job back; a wrong number would put out another copy's glow.
            EXPECT_EQ(Animation_ReferenceNbr[c.z + 2], c.z + 1);
            EXPECT_EQ(Animation_JobParent[c.z + 5], c.label);
            EXPECT_EQ(Animation_LabelColor[c.z + 5], Black);
            // Every copy of a group on the same times.
            const std::vector<double> starts{g.appear, g.appear, g.glowOff, g.move, g.move, g.blacken};
            // In the order of kCopyJobs: the glow starts with the label, and both moves start
            // together, so that the copy glides in a straight line.
            for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(Animation_JobStart[c.z + j], starts[j]) << "job " << j;
            EXPECT_DOUBLE_EQ(c.moveX->StopValue(), targets[k]);
            EXPECT_DOUBLE_EQ(c.moveY->StopValue(), g.targetTop);
            EXPECT_DOUBLE_EQ(c.moveX->Duration(), g.moveDuration);
            EXPECT_DOUBLE_EQ(c.moveY->Duration(), g.moveDuration);
        }
    }
    const int rule = first + 42;
    EXPECT_EQ(Animation_JobType[rule], Animation_JobType_isRectangle);
    // The same moment as the last glow-off.
    EXPECT_DOUBLE_EQ(Animation_JobStart[rule], 15.0);
    TRectangle* r = Animation_Rectangle[rule];
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->X(), 705.0);
    // The two rows of 64 end at 128; the rule, 2 high, begins half a unit above that edge.
    EXPECT_DOUBLE_EQ(r->Y(), 127.5);
    EXPECT_DOUBLE_EQ(r->Width(), 256.0);
    EXPECT_DOUBLE_EQ(r->Height(), 2.0);
    EXPECT_EQ(r->FillColor(), Black);
}

// A job takes effect just after its time, so the readings come in pairs: at the exact time the old
// state still holds, 5 ms later the new one does.
TEST_F(TransformJobs, CopiesAppearGlowGlideTurnBlackAndTheRuleAppearsLast)
{
    const int first = Transform({345, 278});
    std::vector<TLabel*> copies;
    for (int k = 0; k < 7; ++k) copies.push_back(CopyOf(first, k).label);
    TRectangle* rule = Animation_Rectangle[first + 42];
    anim->Start();

    At(0.005);
    // Just the first number is due at 0; the sign follows at 4.5.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(copies[k]->Visible());
        EXPECT_TRUE(copies[k]->HasEnabledGlow());
    }
    EXPECT_FALSE(copies[3]->Visible());
    At(3.0);
    EXPECT_DOUBLE_EQ(copies[0]->X(), 192.0);
    At(4.505);  // half-way through the first number's 3 s glide
    // The glide began at 3.005, so 1.5 of its 3 s have passed and the copy is midway, at 480.5 for
    // the first one.
    EXPECT_NEAR(copies[0]->X(), (192.0 + 769) / 2, 1e-9);
    EXPECT_NEAR(copies[2]->X(), (320.0 + 897) / 2, 1e-9);
    EXPECT_TRUE(copies[3]->Visible());
    At(6.0);
    EXPECT_EQ(copies[0]->FontColor(), TAlphaColors::Red);
    At(6.005);
    EXPECT_EQ(copies[0]->FontColor(), Black);
    // The glide that began at 3.005 ends in the same instant as the colour changes, so the copy is
    // exactly on its target.
    EXPECT_DOUBLE_EQ(copies[0]->X(), 769.0);
    EXPECT_TRUE(copies[0]->HasEnabledGlow());
    At(7.005);
    EXPECT_FALSE(copies[0]->HasEnabledGlow());
    EXPECT_TRUE(copies[3]->HasEnabledGlow());
    At(15.0);
    EXPECT_FALSE(rule->Visible());
    EXPECT_TRUE(copies[6]->HasEnabledGlow());
    At(15.005);
    EXPECT_TRUE(rule->Visible());
    // The rule is at full opacity as soon as it shows; unlike the labels it has no fade-in here.
    EXPECT_DOUBLE_EQ(rule->Opacity(), 1.0);
    EXPECT_FALSE(copies[6]->HasEnabledGlow());

    // Well past the last job at 15 s, so this is the picture that stays on the board.
    At(20.0);
    const std::vector<double> lefts{769, 833, 897, 705, 769, 833, 897};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(copies[k]->X(), lefts[k]);
        EXPECT_DOUBLE_EQ(copies[k]->Y(), k < 3 ? 0.0 : 64.0);
        EXPECT_EQ(copies[k]->FontColor(), Black);
        EXPECT_FALSE(copies[k]->HasEnabledGlow());
        EXPECT_DOUBLE_EQ(copies[k]->Opacity(), 1.0);
    }
    // With no job left to start, the step timer has to switch itself off.
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

// ---------------------------------------------------------------------------
// The column layout: right-aligned, the sign in the leftmost of pp columns.

struct LayoutCase {
    std::string name;
    TNbrArray numbers;
    // Columns under the rule, the sign's included. A number's digits plus one for the sign, or the
    // digits of the result if those are more.
    int pp;
    std::vector<double> firstTargets, secondTargets;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { PrintCase(c, os); }

class ColumnLayout : public TransformJobs, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ColumnLayout, NumbersAreRightAlignedUnderASignAndRuleOfppColumns)
{
    const LayoutCase& c = GetParam();
    // Makes the first job number 6, so positions that depended on counting from job 1 would come
    // out wrong.
    RecordInertJobs(5);
    const int first = Transform(c.numbers);
    const int l1 = int(c.firstTargets.size()), l2 = int(c.secondTargets.size());
    // Six jobs for each digit and for the sign, and one for the rule: 345 + 78 gives 6 * (3 + 1 +
    // 2) + 1 = 37.
    EXPECT_EQ(Animation_JobCounter - 5, 6 * (l1 + 1 + l2) + 1);
    for (int i = 0; i < l1; ++i) EXPECT_DOUBLE_EQ(CopyOf(first, i).moveX->StopValue(), c.firstTargets[i]);
    // The sign follows the first number's digits, so its index is l1, whatever the second number
    // is.
    const Copy sign = CopyOf(first, l1);
    EXPECT_EQ(sign.label->Text(), QStringLiteral("+"));
    EXPECT_DOUBLE_EQ(sign.moveX->StopValue(), kWidth - 64.0 * c.pp);
    EXPECT_DOUBLE_EQ(sign.moveY->StopValue(), 64.0);
    for (int i = 0; i < l2; ++i) EXPECT_DOUBLE_EQ(CopyOf(first, l1 + 1 + i).moveX->StopValue(), c.secondTargets[i]);
    TRectangle* rule = Animation_Rectangle[Animation_JobCounter];
    ASSERT_NE(rule, nullptr);
    EXPECT_DOUBLE_EQ(rule->X(), kWidth - 64.0 * c.pp);
    EXPECT_DOUBLE_EQ(rule->Width(), 64.0 * c.pp);
    EXPECT_DOUBLE_EQ(rule->Y(), 127.5);
}

// 345 + 278 = 623 has no more digits than its numbers, so the sign adds a fourth column. 95 + 7 =
// 102 needs three columns, which two digits and the sign already give. 999 + 1 = 1000 likewise
// fits in four, and the sign's left edge stays at 961 - 4 * 64 = 705.
INSTANTIATE_TEST_SUITE_P(
    Sums, ColumnLayout,
    ::testing::Values(LayoutCase{"SameLength", {345, 278}, 4, {769, 833, 897}, {769, 833, 897}},
                      LayoutCase{"ShorterSecond", {345, 78}, 4, {769, 833, 897}, {833, 897}},
                      LayoutCase{"ShorterFirst", {7, 345}, 4, {897}, {769, 833, 897}},
                      LayoutCase{"AnswerLongerThanBoth", {95, 7}, 3, {833, 897}, {897}},
                      LayoutCase{"CarryIntoANewColumn", {999, 1}, 4, {769, 833, 897}, {897}},
                      LayoutCase{"OneDigitEach", {5, 7}, 2, {897}, {897}},
                      LayoutCase{"FiveDigitsEach", {12345, 67890}, 6, {641, 705, 769, 833, 897},
                                 {641, 705, 769, 833, 897}}),
    CaseName());

TEST_F(TransformJobs, CopiesStartOverTheHorizontalFormulaCharacterForCharacter)
{
    anim->Create_Formula_Animation(panel, 192, 0, 0, 4, {345, 78}, kInk, 48, Black, SignPlus);
    // The table was empty before the formula, so this is both its last job number and its number
    // of characters, 6 for 345+78. The loop below uses it as such, with the formula's labels at
    // jobs 1 to 6.
    const int formula = Animation_JobCounter;
    const int first = Transform({345, 78});
    EXPECT_EQ(first, formula + 1);
    EXPECT_EQ(Animation_JobCounter, formula + 6 * 6 + 1);
    for (int k = 0; k < formula; ++k) {
        SCOPED_TRACE(k);
        TLabel* horizontal = Animation_Label[1 + k];
        TLabel* copy = CopyOf(first, k).label;
        EXPECT_EQ(copy->Text(), horizontal->Text());
        EXPECT_DOUBLE_EQ(copy->X(), horizontal->X());
        EXPECT_DOUBLE_EQ(copy->Y(), horizontal->Y());
    }
}

// A subtraction's column form stands as a whole on its top row: the minuend
// there, the minus sign and the subtrahend a row under it, the rule under them.
TEST_F(TransformJobs, ASubtractionStandsWholeOnItsTopRowWithTheMinusSign)
{
    const int first = Animation_JobCounter + 1;
    // The third position, 64, is the row the minuend glides to; the last argument, also 64, moves
    // the rows below it down by as much. Both are needed for the form to move as a whole.
    anim->Formula_Horizontal_TransformTo_Vertical(panel, 192, 0, 64, kWidth, kInk, 48, {702, 58}, SignMinus, 702 - 58, 64);
    // 702 has three digits, so copy 3 is the sign and copy 4 the first digit of 58.
    const Copy seven = CopyOf(first, 0), sign = CopyOf(first, 3), five = CopyOf(first, 4);
    EXPECT_DOUBLE_EQ(seven.moveY->StopValue(), 64.0);
    // The minus sign U+2212, not the hyphen of the keyboard.
    EXPECT_EQ(sign.label->Text(), QString(QChar(0x2212)));
    EXPECT_DOUBLE_EQ(sign.moveY->StopValue(), 128.0);
    EXPECT_DOUBLE_EQ(five.moveY->StopValue(), 128.0);
    // Three columns and the sign's: the rule spans four boxes, under the subtrahend.
    TRectangle* rule = Animation_Rectangle[Animation_JobCounter];
    ASSERT_NE(rule, nullptr);
    // The form's top row of 64, two boxes down, less the half unit: 191.5.
    EXPECT_DOUBLE_EQ(rule->Y(), 64 + 128 - 0.5);
    EXPECT_DOUBLE_EQ(rule->Width(), 4 * 64.0);
}

// The odd values 30, 10 and 40 differ from the defaults of the other tests, so it shows which
// characters follow the arguments and which are placed by BoxSize alone.
TEST_F(TransformJobs, FirstNumberUsesTheGivenTopRowAndSizeTheRestSitBelowAtThreeQuarters)
{
    const int first = Animation_JobCounter + 1;
    anim->Formula_Horizontal_TransformTo_Vertical(panel, 192, 30, 10, kWidth, kInk, 40, {34, 5}, SignPlus, 34 + 5);
    const Copy three = CopyOf(first, 0), sign = CopyOf(first, 2), five = CopyOf(first, 3);
    EXPECT_DOUBLE_EQ(three.label->Y(), 30.0);
    EXPECT_DOUBLE_EQ(three.moveY->StopValue(), 10.0);
    // The sign and the second number start at 0 although the row passed in is 30; that argument
    // places the first number's copies.
    EXPECT_DOUBLE_EQ(sign.label->Y(), 0.0);
    EXPECT_DOUBLE_EQ(five.label->Y(), 0.0);
    // One box down from 0, not from the first number's target of 10, as no shift for the lower
    // rows is passed.
    EXPECT_DOUBLE_EQ(five.moveY->StopValue(), 64.0);

    anim->Start();
    // Labels grow to their size while the timeline runs, so the sizes are read after everything
    // has finished. 48 is three quarters of the 64 box; the 40 passed in reaches the first
    // number's copies only.
    At(20);
    EXPECT_DOUBLE_EQ(three.label->FontSize(), 40.0);
    EXPECT_DOUBLE_EQ(sign.label->FontSize(), 48.0);
    EXPECT_DOUBLE_EQ(five.label->FontSize(), 48.0);
}

// ---------------------------------------------------------------------------
// Timing comes from the schedule cursor and the scale, never from the
// arguments that are accepted and not read.

struct Snapshot {
    // Starts and durations are kept apart from geometry because the cursor and the scale act on
    // them differently: starts shift and scale, durations scale, geometry stays. Plain numbers and
    // no pointers, so a snapshot can still be compared after the next Reset.
    std::vector<int> types;
    std::vector<double> starts, durations, geometry;
};

// Both ends are included. Take it before Start: once the copies glide, X and Y are no longer the
// recorded places.
Snapshot Take(int first, int last)
{
    Snapshot s;
    for (int z = first; z <= last; ++z) {
        s.types.push_back(Animation_JobType[z]);
        s.starts.push_back(Animation_JobStart[z]);
        // Which of these a job has depends on its type, and the others are null. So durations and
        // geometry do not hold one entry per job; types and starts do.
        for (TFloatAnimation* a : {Animation_Opacity[z], Animation_MoveX[z], Animation_MoveY[z]})
            if (a) {
                s.durations.push_back(a->Duration());
                s.geometry.push_back(a->StopValue());
            }
        if (TLabel* l = Animation_Label[z]) s.geometry.insert(s.geometry.end(), {l->X(), l->Y(), l->FontSize()});
        if (TRectangle* r = Animation_Rectangle[z])
            s.geometry.insert(s.geometry.end(), {r->X(), r->Y(), r->Width(), r->Height()});
    }
    return s;
}

TEST_F(TransformJobs, CursorShiftsEveryJob)
{
    auto record = [&](double cursor, double scale) {
        // Reset makes the numbering begin at 1 again, which Take(1, ...) relies on, so both
        // recordings cover the same job numbers.
        anim->Reset();
        anim->time_Scale = scale;
        anim->JobSchedule_StartTime = cursor;
        anim->Formula_Horizontal_TransformTo_Vertical(panel, 192, 0, 0, kWidth, kInk, 48, {345, 278}, SignPlus,
                                                      345 + 278);
        return Take(1, Animation_JobCounter);
    };
    const Snapshot base = record(0, 1);
    ASSERT_EQ(base.types.size(), 43u);

    const Snapshot shifted = record(10, 0.5);
    EXPECT_EQ(shifted.types, base.types);
    EXPECT_EQ(shifted.geometry, base.geometry);
    ASSERT_EQ(shifted.starts.size(), base.starts.size());
    // The cursor is added before scaling: the rule, at 15 in the base, starts at (15 + 10) * 0.5 =
    // 12.5. The 3 s glide lasts 1.5 s, without the cursor.
    for (std::size_t j = 0; j < base.starts.size(); ++j)
        EXPECT_DOUBLE_EQ(shifted.starts[j], (base.starts[j] + 10) * 0.5) << "job " << j + 1;
    ASSERT_EQ(shifted.durations.size(), base.durations.size());
    for (std::size_t j = 0; j < base.durations.size(); ++j)
        EXPECT_DOUBLE_EQ(shifted.durations[j], base.durations[j] * 0.5);
}

// ---------------------------------------------------------------------------
// The product twin.

struct TwinCase {
    std::string name;
    Transformer twin;
    TNbrArray numbers;
    QString sign;
    int pp;
};
void PrintTo(const TwinCase& c, std::ostream* os) { PrintCase(c, os); }

class Twins : public TransformJobs, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(Twins, LayoutWidthFollowsTheResultOfTheOperation)
{
    const TwinCase& c = GetParam();
    const int first = Transform(c.numbers, c.twin);
    // Five copies make 30 jobs, numbered first to first + 29, so the rule is first + 30.
    EXPECT_EQ(Animation_JobCounter, first + 6 * 5);  // two-digit numbers: 5 copies and the rule
    const Copy sign = CopyOf(first, 2);
    EXPECT_EQ(sign.label->Text(), c.sign);
    EXPECT_DOUBLE_EQ(sign.moveX->StopValue(), kWidth - 64.0 * c.pp);
    EXPECT_DOUBLE_EQ(Animation_Rectangle[Animation_JobCounter]->Width(), 64.0 * c.pp);
}

// The same 99 and 99 give 198 and three columns as a sum, but 9801 and four columns as a product,
// which moves the sign from 769 to 705. The 408 of 12 x 34 is back at three.
INSTANTIATE_TEST_SUITE_P(Operations, Twins,
                         ::testing::Values(TwinCase{"SumOfThreeDigits", kAdd, {99, 99}, "+", 3},
                                           TwinCase{"ProductOfFourDigits", kMul, {99, 99}, "x", 4},
                                           TwinCase{"ProductOfThreeDigits", kMul, {12, 34}, "x", 3}),
                         CaseName());

TEST_F(TransformJobs, FewerThanTwoNumbersRecordAndCreateNothing)
{
    // Jobs already present would reveal a refusal that cleared the table as well as one that added
    // to it.
    RecordInertJobs(2);
    const int objects = OwnedObjects(panel);
    for (Transformer twin : {kAdd, kMul})
        for (const TNbrArray& numbers : {TNbrArray{}, TNbrArray{5}}) {
            // The list is emptied for each of the four calls, so each has to show its message once
            // by itself.
            messages.clear();
            Transform(numbers, twin);
            EXPECT_EQ(Animation_JobCounter, 2);
            EXPECT_EQ(OwnedObjects(panel), objects);
            EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Not sufficient parameters")});
        }
}

}  // namespace
}  // namespace timeline_test
