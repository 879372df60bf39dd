// The job table, the schedule cursor, the time scale and the 5 ms step.
#include "timeline_fixture.h"

#include <algorithm>
#include <array>
#include <limits>

namespace timeline_test {
namespace {

// Checks the job table shared by the timeline objects and the 5 ms step that works through it.
// Recording operations append numbered jobs with their start and type, Start sets the step timer
// going, and each step carries out the due jobs and takes them off the pending list. A test
// therefore sets the scale, records, starts, moves the virtual clock and then looks at labels,
// timer and list; the scale must come before recording, because start times are stored already
// scaled. Reset empties the list and numbers from 1 again but leaves the timer as it was. Further
// tests cover a full table, reused slots, starts that are no number, and finishing or skipping
// ahead.
constexpr auto C = TTextAlign::Center;

class JobTable : public TimelineTest {};

TEST_F(JobTable, FormStartsIdleWithNoScaleAndResetRestoresCursorAndScale)
{
    // A new object shows the state before its first Reset, where the scale is 0; Reset sets it to
    // 1.
    auto* fresh = new TfAnimation(&app);
    EXPECT_FALSE(fresh->timStepByStep->Enabled());
    EXPECT_EQ(fresh->timStepByStep->Tag(), -1);
    EXPECT_EQ(fresh->timStepByStep->Interval(), 5);
    EXPECT_EQ(fresh->time_Scale, 0.0);
    EXPECT_EQ(fresh->JobSchedule_StartTime, 0.0);

    // A scale other than 1 shows that the cursor ignores it: 1.5 + 0.5 stays 2.0 and does not
    // become 0.6.
    fresh->time_Scale = 0.3;
    fresh->AddJobScheduleTime(1.5);
    fresh->AddJobScheduleTime(0.5);
    EXPECT_DOUBLE_EQ(fresh->JobSchedule_StartTime, 2.0);  // unscaled
    fresh->Reset();
    EXPECT_EQ(fresh->time_Scale, 1.0);
    EXPECT_EQ(fresh->JobSchedule_StartTime, 0.0);
    // Reset leaves the step timer alone.
    EXPECT_EQ(fresh->timStepByStep->Tag(), -1);
    EXPECT_FALSE(fresh->timStepByStep->Enabled());
}

// ---------------------------------------------------------------------------
// When a job comes due. The step timer fires every 5 ms after Start; a job is
// due in the first step whose elapsed time is strictly greater than its start.

struct DueCase {
    std::string name;
    double start;
    double scale;
    // The smallest multiple of 5 ms that is strictly greater than start × scale, and at least 5,
    // since the first step comes 5 ms after Start. For 0.02 × 0.5 = 0.010 the step at 10 ms is not
    // later than the start, so the job runs at 15.
    int firstStepMs;
};
void PrintTo(const DueCase& c, std::ostream* os) { PrintCase(c, os); }

class DueStep : public TimelineTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DueStep, JobRunsInTheFirstStepAfterItsScaledStart)
{
    const DueCase& c = GetParam();
    // Must precede the recording, which stores the start already multiplied by the scale.
    anim->time_Scale = c.scale;
    TLabel* label = LabelJob(c.start);
    anim->Start();

    const double due = c.firstStepMs / 1000.0;
    At(due - 1e-7);  // every earlier step has run
    EXPECT_FALSE(label->Visible());
    At(due);
    EXPECT_TRUE(label->Visible());
}

// The cases one nanosecond either side of 2 s show that the comparison is not rounded to
// milliseconds: 1.999999999 is due at 2000 ms, while 2.0 itself waits until 2005.
INSTANTIATE_TEST_SUITE_P(
    Boundary, DueStep,
    ::testing::Values(DueCase{"StartZeroAtTheFirstStep", 0, 1, 5},
                      DueCase{"NegativeStartAtTheFirstStep", -2, 1, 5},
                      DueCase{"StartOnAStepWaitsForTheNext", 0.010, 1, 15},
                      DueCase{"StartOnTheFirstStepWaitsForTheSecond", 0.005, 1, 10},
                      DueCase{"StartJustBeforeAStep", 0.0099999, 1, 10},
                      DueCase{"StartJustAfterAStep", 0.0100001, 1, 15},
                      DueCase{"StartANanosecondBeforeALateStep", 1.999999999, 1, 2000},
                      DueCase{"StartOnALateStep", 2.0, 1, 2005},
                      DueCase{"StartANanosecondAfterALateStep", 2.000000001, 1, 2005},
                      DueCase{"ScaledStartOnAStepWaits", 0.02, 0.5, 15},
                      DueCase{"LongScaledStartOnAStepWaits", 1.0, 0.25, 255},
                      DueCase{"ScaledStartBetweenSteps", 0.1, 2, 205}),
    CaseName());

TEST_F(JobTable, JobsDueInOneStepRunInRecordingOrder)
{
    // Three colour jobs with one start time: the colour recorded last wins,
    // whatever the colours are.
    std::array<TAlphaColor, 3> colours{TAlphaColors::Red, TAlphaColors::Blue, TAlphaColors::Gold};
    // next_permutation visits every order only when it begins from the sorted one; it returns
    // false after the last, which ends the loop after six rounds.
    std::sort(colours.begin(), colours.end());
    do {
        anim->Reset();
        TLabel* label = BoardLabel();
        // With duration 0 each change is complete in the step that runs it, so the final colour
        // depends on the order of the jobs alone.
        for (TAlphaColor colour : colours) anim->ChangeLabelColor(label, colour, 0.05, 0);
        // The virtual clock runs on from round to round, so the moments below are counted from
        // here and not from zero.
        const double begun = vt.Seconds();
        anim->Start();
        // Elapsed time equals the start at this step, so none of the three has run yet; they share
        // the step at 0.055.
        At(begun + 0.05);
        EXPECT_EQ(label->FontColor(), TAlphaColors::Black);
        At(begun + 0.06);
        EXPECT_EQ(label->FontColor(), colours.back());
        Idle();
    } while (std::next_permutation(colours.begin(), colours.end()));
}

// ---------------------------------------------------------------------------
// The step timer's states: Tag -1 before the first Start, 1 running, 0 stopped.

TEST_F(JobTable, StartWithNothingPendingStopsTheTimerAtTheNextStep)
{
    anim->Start();
    EXPECT_TRUE(anim->timStepByStep->Enabled());
    EXPECT_EQ(anim->timStepByStep->Tag(), 1);
    At(0.0049);
    EXPECT_TRUE(anim->timStepByStep->Enabled());
    // The first step finds the pending list empty and stops the timer, leaving Tag 0 and no
    // wake-up behind.
    At(0.005);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
    EXPECT_EQ(anim->timStepByStep->Tag(), 0);
    EXPECT_TRUE(vt.runtime().Idle());
}

TEST_F(JobTable, TimerStopsOneStepAfterTheLastJobWhileItsAnimationsRunOn)
{
    // The first step after 0.012 is at 0.015. It empties the list, yet the timer stops only when
    // the step at 0.020 finds nothing left. The fade-in is driven separately and ends 1 s after it
    // began, at 1.015.
    TLabel* label = LabelJob(0.012, 1);
    anim->Start();
    At(0.015);
    EXPECT_TRUE(label->Visible());
    EXPECT_TRUE(anim->timStepByStep->Enabled());
    EXPECT_EQ(anim->timStepByStep->Tag(), 1);
    At(0.0199);
    EXPECT_TRUE(anim->timStepByStep->Enabled());
    At(0.020);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
    EXPECT_EQ(anim->timStepByStep->Tag(), 0);
    EXPECT_LT(label->Opacity(), 0.1);
    At(1.015);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
}

TEST_F(JobTable, StartWhileRunningRetimesPendingJobsFromTheNewMoment)
{
    TLabel* early = BoardLabel();
    anim->ChangeLabelColor(early, TAlphaColors::Red, 0, 0);
    TLabel* late = LabelJob(0.1);
    anim->Start();
    At(0.005);
    EXPECT_EQ(early->FontColor(), TAlphaColors::Red);
    // Painted black by hand so that a second run of the finished job would show as red at the end.
    early->SetFontColor(TAlphaColors::Black);

    At(0.05);
    // Elapsed time counts from zero again here: the start of 0.1 now falls at 0.150, and the
    // strict comparison moves the job to 0.155.
    anim->Start();
    EXPECT_EQ(anim->timStepByStep->Tag(), 1);
    At(0.105);  // would be due here without the restart
    EXPECT_FALSE(late->Visible());
    At(0.150);  // exactly 0.1 after the restart: not yet
    EXPECT_FALSE(late->Visible());
    At(0.155);
    EXPECT_TRUE(late->Visible());
    // A job carried out before the restart is not carried out again.
    EXPECT_EQ(early->FontColor(), TAlphaColors::Black);
}

TEST_F(JobTable, JobsRecordedWhileIdleWaitForTheNextStart)
{
    anim->Start();
    At(0.005);
    ASSERT_FALSE(anim->timStepByStep->Enabled());

    // No step is running, so a start of 0 does not make the job due. The second Start comes at
    // 2.0, and its first step at 2.005 shows the label.
    TLabel* label = LabelJob(0);
    At(2.0);
    EXPECT_FALSE(label->Visible());
    anim->Start();
    At(2.0049);
    EXPECT_FALSE(label->Visible());
    At(2.005);
    EXPECT_TRUE(label->Visible());
}

TEST_F(JobTable, JobsRecordedWhileRunningAreMeasuredFromTheRunningClock)
{
    LabelJob(1.0);  // keeps the timer running
    anim->Start();
    At(0.5);
    // Already 0.2 s late when recorded, so the next step takes it.
    TLabel* overdue = LabelJob(0.3);
    // Its 0.7 counts from Start and not from the moment of recording, hence 0.705 and not 1.205.
    TLabel* soon = LabelJob(0.7);
    At(0.505);
    EXPECT_TRUE(overdue->Visible());
    EXPECT_FALSE(soon->Visible());
    At(0.7);
    EXPECT_FALSE(soon->Visible());
    At(0.705);
    EXPECT_TRUE(soon->Visible());
}

// ---------------------------------------------------------------------------
// The time scale and the schedule cursor.

TEST_F(JobTable, JobsRecordedBeforeTheFirstResetAreDueAtOnceWithFinishedAnimations)
{
    auto* opening = new TfAnimation(&app);  // its scale is 0 until it is reset
    opening->Create_Label_Animation(panel, 10, 20, 5, 2, "notice", kInk, 60, TAlphaColors::Black, 300, 64, C, C);
    // Read before the move is recorded, because the move appends jobs of its own and raises the
    // counter.
    const int z = Animation_JobCounter;
    TLabel* label = Animation_Label[z];
    // Start 6 and duration 3 become 0 like the label's 5 and 2, so label and move are both carried
    // out and finished in the first step.
    opening->MoveXY_ExistLabelAnimation(label, 300, 200, 6, 3);
    EXPECT_EQ(Animation_JobStart[z], 0.0);
    EXPECT_EQ(Animation_Opacity[z]->Duration(), 0.0);

    opening->Start();
    At(0.005);
    EXPECT_TRUE(label->Visible());
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
    EXPECT_DOUBLE_EQ(label->FontSize(), 60.0);
    EXPECT_DOUBLE_EQ(label->X(), 300.0);
    EXPECT_DOUBLE_EQ(label->Y(), 200.0);
    // One step later nothing is pending, so the timer stops.
    At(0.010);
    EXPECT_FALSE(opening->timStepByStep->Enabled());
    EXPECT_EQ(opening->timStepByStep->Tag(), 0);
}

TEST_F(JobTable, CursorIsUnscaledAndAJobPlacedAtItIsScaledOnce)
{
    anim->time_Scale = 0.3;
    anim->AddJobScheduleTime(2);
    EXPECT_DOUBLE_EQ(anim->JobSchedule_StartTime, 2.0);
    TLabel* label = LabelJob(anim->JobSchedule_StartTime, 1);
    anim->Start();

    // 2 × 0.3 = 0.6 falls on a step and waits for the next one; scaling twice would have shown the
    // label soon after 0.18.
    At(0.6);
    EXPECT_FALSE(label->Visible());
    At(0.605);
    EXPECT_TRUE(label->Visible());
    At(0.755);  // the fade-in lasts 1 × 0.3 s
    EXPECT_NEAR(label->Opacity(), 0.5, 1e-9);
    At(0.905);
    EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
}

// ---------------------------------------------------------------------------
// Numbering, Reset and the pending list.

class EveryOperation : public TimelineTest, public ::testing::WithParamInterface<Recording> {};

TEST_P(EveryOperation, CounterNamesTheLastJobRecordedAndEveryJobIsPending)
{
    const Recording& op = GetParam();
    TLabel* target = BoardLabel();
    // Three jobs ahead of the operation make its first number 4, so numbering that ignored the
    // counter would fail.
    RecordInertJobs(3);
    op.record(*this, target);

    // The case lists the types an operation records in order, so its length is also the number of
    // jobs expected. An operation of several jobs must fill consecutive slots.
    const int n = int(op.types.size());
    EXPECT_EQ(Animation_JobCounter, 3 + n);
    EXPECT_EQ(TypesOf(4, 3 + n), op.types);
    EXPECT_EQ(Pending(), Numbers(1, 3 + n));
}

TEST_P(EveryOperation, AFullTableRecordsAndCreatesNothingMore)
{
    const Recording& op = GetParam();
    TLabel* target = BoardLabel();
    RecordInertJobs(maxAnimationJob);
    // Counted after the target label exists and the table is full, so a rise can come only from
    // the refused operation, for example a label made before the check for room.
    const int objects = OwnedObjects(panel);

    op.record(*this, target);
    EXPECT_EQ(Animation_JobCounter, maxAnimationJob);
    EXPECT_EQ(Animation_Job.size(), std::size_t(maxAnimationJob));
    // The inert jobs are of this type, so it shows that the last slot was not overwritten.
    EXPECT_EQ(Animation_JobType[maxAnimationJob], Animation_JobType_isHideGlowEffect);
    EXPECT_EQ(OwnedObjects(panel), objects);
}

INSTANTIATE_TEST_SUITE_P(Operations, EveryOperation, ::testing::ValuesIn(EveryRecordingOperation()), CaseName());

TEST_F(JobTable, ResetDropsEveryPendingJobAndNumbersAgainFromOne)
{
    TLabel* before = LabelJob(0.1);
    TLabel* glowing = BoardLabel();
    anim->AddGlowEffect(glowing, TAlphaColors::Gold, 0.1, 0);
    anim->Start();
    // Before the 0.1 s start of both jobs, so Reset drops them while they are still pending.
    At(0.05);

    anim->Reset();
    EXPECT_EQ(Animation_JobCounter, 0);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(anim->timStepByStep->Enabled());  // Reset leaves the timer alone
    EXPECT_EQ(anim->timStepByStep->Tag(), 1);

    // The timer was never stopped, so this start is still measured from the Start above; no new
    // Start is needed.
    TLabel* after = LabelJob(0.2);
    EXPECT_EQ(Animation_JobCounter, 1);
    EXPECT_EQ(Animation_Label[1], after);
    // Number 1 is used again, and the list must hold it once, with no entry left from the earlier
    // numbering.
    EXPECT_EQ(Pending(), std::vector<int>{1});

    At(1.0);
    EXPECT_TRUE(after->Visible());
    // The old label still exists; it stays hidden because the job that would have shown it was
    // dropped.
    EXPECT_FALSE(before->Visible());
    EXPECT_FALSE(glowing->HasEnabledGlow());
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

TEST_F(JobTable, NextQuestionAfterFreeingTheLastOneNeverReachesItsObjects)
{
    // As the lesson goes from one question to the next while jobs are still
    // pending: free every control of the panel, reset, record, start.
    TLabel* label = LabelJob(0.1);
    anim->AddGlowEffect(label, TAlphaColors::Gold, 0.1, 0);
    // Glow-off names the glow by its job number, so the counter must be read here, before another
    // job is recorded.
    anim->HideGlowEffect(Animation_JobCounter, 0.3);
    anim->MoveXY_ExistLabelAnimation(label, 50, 50, 0.2, 0.5);
    anim->ChangeLabelColor(label, TAlphaColors::Red, 0.2, 0);
    anim->Create_Rectangle_Animation(panel, 0, 0, 0.2, 1, TAlphaColors::Black, 10, 2);
    anim->Start();
    At(0.05);

    // From here until Reset the table still refers to destroyed controls. The clock must not move
    // in between, or a step could reach them.
    panel->DestroyComponents();
    anim->Reset();
    TLabel* next = LabelJob(0.1);
    anim->Start();
    // Well past 0.3, the latest of the old starts, so an old job that had survived would have run
    // by now.
    At(2.0);
    EXPECT_TRUE(next->Visible());
    EXPECT_EQ(next->FontColor(), TAlphaColors::Black);
    EXPECT_DOUBLE_EQ(next->X(), 10.0);
    // The new label is the panel's sole child: the old jobs put nothing back.
    EXPECT_EQ(panel->ComponentCount(), 1);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

TEST_F(JobTable, AFullTableStillRunsAndStopsAndResetReopensIt)
{
    TLabel* label = BoardLabel();
    // One label takes every job, so the table fills up without thousands of controls being
    // created.
    for (int i = 0; i < maxAnimationJob; ++i) anim->ChangeLabelColor(label, TAlphaColors::Red, 0, 0);
    TLabel* refused = LabelJob(0);
    EXPECT_EQ(refused, nullptr);  // slot 4096 holds a colour job, which has no label
    anim->ChangeLabelColor(label, TAlphaColors::Blue, 0, 0);

    anim->Start();
    At(0.005);
    // All jobs start at 0, and a single step works through the whole table.
    EXPECT_TRUE(Animation_Job.empty());
    EXPECT_EQ(label->FontColor(), TAlphaColors::Red);  // the refused blue job never runs
    At(0.010);
    EXPECT_FALSE(anim->timStepByStep->Enabled());

    anim->Reset();
    TLabel* first = LabelJob(0);
    EXPECT_EQ(Animation_JobCounter, 1);
    EXPECT_EQ(Animation_Label[1], first);
}

TEST_F(JobTable, AnOperationOfTwoJobsAtTheEndOfTheTableKeepsOnlyItsFirst)
{
    TLabel* target = BoardLabel();
    // Leaves exactly one free slot, so an operation of two jobs can store its first but not its
    // second.
    RecordInertJobs(maxAnimationJob - 1);
    // A move is an X job followed by a Y job. X takes the last slot and its number is returned; Y
    // is refused, so further down the label reaches X 50 but keeps its Y of 100.
    EXPECT_EQ(anim->MoveXY_ExistLabelAnimation(target, 50, 60, 0, 0), maxAnimationJob);
    EXPECT_EQ(Animation_JobCounter, maxAnimationJob);
    EXPECT_EQ(Animation_JobType[maxAnimationJob], Animation_JobType_isMoveX);
    // Fatal on mismatch, because the next line reads element 0.
    ASSERT_EQ(target->Animations().size(), 1u);
    EXPECT_EQ(target->Animations()[0]->PropertyName(), QStringLiteral("Position.X"));
    anim->Start();
    At(0.1);
    EXPECT_DOUBLE_EQ(target->X(), 50.0);
    EXPECT_DOUBLE_EQ(target->Y(), 100.0);

    // Frees the table so that the same one-slot situation can be set up for the next operation.
    anim->Reset();
    RecordInertJobs(maxAnimationJob - 1);
    EXPECT_EQ(anim->Create_Label_Animation_And_Hide(panel, 0, 0, 0, 1, 2, 1, "7", kInk, 60, TAlphaColors::Black, 64,
                                                    64, C, C),
              maxAnimationJob);
    EXPECT_EQ(Animation_JobType[maxAnimationJob], Animation_JobType_isLabel);
    ASSERT_NE(Animation_Label[maxAnimationJob], nullptr);
    EXPECT_EQ(Animation_Label[maxAnimationJob]->Animations().size(), 2u);  // growth and fade-in, no fade-out

    anim->Reset();
    RecordInertJobs(maxAnimationJob - 1);
    anim->Create_Rectangle_Animation_And_Hide(panel, 0, 0, 0, 1, 2, 1, "", kInk, 60, TAlphaColors::Yellow, 64, 64,
                                              C, C);
    EXPECT_EQ(Animation_JobType[maxAnimationJob], Animation_JobType_isRectangle);
    ASSERT_NE(Animation_Rectangle[maxAnimationJob], nullptr);
    // A rectangle has no growth, so its single animation is the fade-in; the fade-out found no
    // slot.
    EXPECT_EQ(Animation_Rectangle[maxAnimationJob]->Animations().size(), 1u);
}

// An operation that records one job (or a job and its fade-out) returns the
// number of that job, so a caller reaches what it made without watching the
// counter; 0 when it recorded nothing.
TEST_F(JobTable, AnOperationReturnsTheJobItMadeOrZero)
{
    TLabel* target = BoardLabel();
    const TAlphaColor Black = TAlphaColors::Black;
    // The argument serves as a switch: operations that work on a control of their own get the
    // panel or null, those that work on an existing label get target or null. One loop can then
    // test both with and without a target.
    const std::vector<std::pair<std::string, std::function<int(TControl*)>>> operations{
        {"Label", [&](TControl* on) { return anim->Create_Label_Animation(on, 0, 0, 0, 1, "7", kInk, 60, Black,
                                                                          64, 64, C, C); }},
        {"LabelAndHide", [&](TControl* on) { return anim->Create_Label_Animation_And_Hide(
                                                 on, 0, 0, 0, 1, 2, 1, "7", kInk, 60, Black, 64, 64, C, C); }},
        {"LabelRight", [&](TControl* on) { return anim->Create_Label_Animation_Right(on, 300, 0, 0, 1, "12", kInk,
                                                                                     60, Black, 64, 64, C, C); }},
        {"LabelWithList", [&](TControl* on) { return anim->Create_Label_Animations(on, 0, 0, 64, 64, "7", kInk, 60,
                                                                                   Black, 0, 1, C, C, {}); }},
        {"Move", [&](TControl* on) { return anim->MoveXY_ExistLabelAnimation(on ? target : nullptr, 5, 6, 0, 1); }},
        {"Colour", [&](TControl* on) { return anim->ChangeLabelColor(on ? target : nullptr, Black, 0, 1); }},
        {"Size", [&](TControl* on) { return anim->ChangeLabelSize(on ? target : nullptr, 30, 0, 1); }},
        {"Hide", [&](TControl* on) { return anim->Hide_Label_Animation(on ? target : nullptr, 0, 1); }},
        {"Rotate", [&](TControl* on) { return anim->Rotate_Animation(on ? target : nullptr, 90, 0, 1); }},
        {"Glow", [&](TControl* on) { return anim->AddGlowEffect(on ? target : nullptr, Black, 0, 1); }},
        {"Rectangle", [&](TControl* on) { return anim->Create_Rectangle_Animation(on, 0, 0, 0, 1, Black, 9, 9); }},
        {"RectangleAndHide", [&](TControl* on) { return anim->Create_Rectangle_Animation_And_Hide(
                                                     on, 0, 0, 0, 1, 2, 1, "", kInk, 60, Black, 9, 9, C, C); }},
    };
    for (const auto& [name, operation] : operations) {
        // Worked out afresh for each operation, since some record one job and others two; the
        // number returned is that of the first.
        const int first = Animation_JobCounter + 1;
        EXPECT_EQ(operation(panel), first) << name;
        EXPECT_EQ(operation(nullptr), 0) << name << " without a target";
    }
    // Stands apart from the list because it takes a job number instead of a control.
    EXPECT_EQ(anim->HideGlowEffect(1, 0), Animation_JobCounter);
    const double never = std::numeric_limits<double>::infinity();
    EXPECT_EQ(anim->Create_Label_Animation(panel, 0, 0, never, 1, "7", kInk, 60, Black, 64, 64, C, C), 0)
        << "a start infinitely far";

    // Tops the table up from wherever the loop left it, so the number of jobs recorded above need
    // not be known.
    RecordInertJobs(maxAnimationJob - Animation_JobCounter);
    for (const auto& [name, operation] : operations) EXPECT_EQ(operation(panel), 0) << name << " on a full table";
    EXPECT_EQ(anim->HideGlowEffect(1, 0), 0);
}

// ---------------------------------------------------------------------------
// A slot handed out again keeps nothing of its earlier job: the step must not
// reach an object of an earlier question through it.

struct StaleCase {
    std::string name;
    // Fills slots with jobs on the old label. After Reset, later records different jobs under the
    // same numbers, and check then looks at whether the old label was touched.
    std::function<void(TimelineTest&, TLabel* old)> earlier;
    std::function<void(TimelineTest&)> later;
    std::function<void(TLabel* old)> check;
};
void PrintTo(const StaleCase& c, std::ostream* os) { PrintCase(c, os); }

class StaleSlot : public TimelineTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleSlot, LaterJobNeverRunsAnObjectOfTheEarlierNumbering)
{
    const StaleCase& c = GetParam();
    TLabel* old = BoardLabel(100, 100);  // still on the board, visible
    c.earlier(*this, old);
    // Makes both recordings share their numbers. The earlier jobs have never run, so a change to
    // the old label could come only through what is left in a reused slot.
    anim->Reset();
    c.later(*this);
    anim->Start();
    At(2.0);
    c.check(old);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, StaleSlot,
    ::testing::Values(
        StaleCase{"MovesUnderNewLabelJobs",
                  [](TimelineTest& fx, TLabel* old) { fx.anim->MoveXY_ExistLabelAnimation(old, 500, 400, 0, 0); },
                  [](TimelineTest& fx) {
                      // Two label jobs, because the earlier move filled slots 1 and 2 and both
                      // must be covered.
                      fx.LabelJob(0);
                      fx.LabelJob(0);
                  },
                  [](TLabel* old) {
                      EXPECT_DOUBLE_EQ(old->X(), 100.0);
                      EXPECT_DOUBLE_EQ(old->Y(), 100.0);
                  }},
        StaleCase{"SizeChangeUnderALabelWithoutGrowth",
                  [](TimelineTest& fx, TLabel* old) { fx.anim->ChangeLabelSize(old, 90, 0, 0); },
                  [](TimelineTest& fx) {
                      fx.anim->Create_Label_Animations(fx.panel, 0, 0, 64, 64, "7", kInk, 60, TAlphaColors::Black, 0,
                                                      1, C, C, {});
                      // A label recorded this way has no growth animation. The column must be
                      // cleared, or the step could start the old label's change to size 90 under
                      // the new job.
                      EXPECT_EQ(Animation_FontSize[1], nullptr);
                  },
                  [](TLabel* old) { EXPECT_DOUBLE_EQ(old->FontSize(), 40.0); }},
        StaleCase{"GlowUnderAGlowOffThatNamesItsOwnSlot",
                  [](TimelineTest& fx, TLabel* old) {
                      fx.anim->AddGlowEffect(old, TAlphaColors::Gold, 0, 0);
                      // Switched on by hand, as the earlier glow job is dropped before it runs.
                      // The later glow-off is itself job 1 and names slot 1, so a leftover entry
                      // there would switch this glow off.
                      Animation_GlowEffect[Animation_JobCounter]->SetEnabled(true);
                  },
                  [](TimelineTest& fx) { fx.anim->HideGlowEffect(1, 0); },
                  [](TLabel* old) { EXPECT_TRUE(old->HasEnabledGlow()); }}),
    CaseName());

// ---------------------------------------------------------------------------
// Start times that cannot be compared, and jobs that are not jobs.

struct NanCase {
    std::string name;
    double start;
    double scale;
};
void PrintTo(const NanCase& c, std::ostream* os) { PrintCase(c, os); }

class NotANumber : public TimelineTest, public ::testing::WithParamInterface<NanCase> {};

TEST_P(NotANumber, JobIsDueAtOnceAndTheTimerStillStops)
{
    anim->time_Scale = GetParam().scale;
    TLabel* label = LabelJob(GetParam().start, 1);
    // A comparison with NaN is false, so a start kept as NaN would never come due and the timer
    // would never stop. Stored as minus infinity, it is due at the first step.
    EXPECT_EQ(Animation_JobStart[1], -std::numeric_limits<double>::infinity());
    anim->Start();
    At(0.005);
    EXPECT_TRUE(label->Visible());
    At(0.010);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
    EXPECT_EQ(anim->timStepByStep->Tag(), 0);
}

// Either factor is enough: the stored start is start × scale, and a product with NaN is NaN.
INSTANTIATE_TEST_SUITE_P(Start, NotANumber,
                         ::testing::Values(NanCase{"Start", std::numeric_limits<double>::quiet_NaN(), 1},
                                           NanCase{"Scale", 1, std::numeric_limits<double>::quiet_NaN()}),
                         CaseName());

TEST_F(JobTable, AJobOfAnUnknownTypeIsDroppedWhenDueAndDoesNothing)
{
    TLabel* label = LabelJob(0);
    // Changed after recording, so the job is pending in the normal way but matches no known type
    // when it comes due. It must still leave the list, or the timer would go on.
    Animation_JobType[1] = 999;
    anim->Start();
    At(0.005);
    EXPECT_TRUE(Animation_Job.empty());
    EXPECT_FALSE(label->Visible());
    At(0.010);
    EXPECT_FALSE(anim->timStepByStep->Enabled());
}

// A replay passes over the step's beats before the moment it names: none of
// them may carry out a job, and the beat that does must not lie before it.
TEST_F(JobTable, TheStepIsQuietUntilTheEarliestPendingJobOnly)
{
    At(1.0);
    anim->Start();
    // An empty result means that the next beat acts and may not be skipped.
    EXPECT_FALSE(anim->StepQuietUntil()) << "nothing pending: the next beat stops the step";
    // The later job is recorded first, so the answer has to come from the smallest start and not
    // from the first entry.
    LabelJob(0.3);
    LabelJob(0.1);
    const auto quiet = anim->StepQuietUntil();
    ASSERT_TRUE(quiet);
    // Due at the first beat after 0.1 s: 1.105 s; the beat at 1.100 s finds nothing.
    EXPECT_LE(*quiet, FromSeconds(1.105));
    // Together with the line above this leaves a range: the moment may be any after 1.095 up to
    // 1.105, as skipping the beat at 1.100 does no harm.
    EXPECT_GT(*quiet, FromSeconds(1.095));
    At(1.1);
    // Elapsed time is exactly 0.1 here, not more, so both jobs are still pending.
    EXPECT_EQ(Animation_Job.size(), 2u);
    At(1.105);
    EXPECT_EQ(Animation_Job.size(), 1u);

    // A start that is no number is due at once; an entry that is no job is
    // dropped by the next beat: either way that beat acts.
    anim->ChangeLabelSize(BoardLabel(), 20, std::numeric_limits<double>::quiet_NaN(), 0);
    EXPECT_FALSE(anim->StepQuietUntil());
    Idle();
    // A start far ahead gives a quiet stretch again, so the refusal below can come only from the
    // entry added by hand.
    LabelJob(5);
    anim->Start();
    ASSERT_TRUE(anim->StepQuietUntil());
    // Jobs are numbered from 1, so 0 names none.
    Animation_Job.push_back(0);
    EXPECT_FALSE(anim->StepQuietUntil());
}

// Waiting between two parts that overlap on the schedule: the first part's jobs
// finished at once, pending or running, and the second's untouched.
TEST_F(JobTable, FinishingJobsThroughOneCarriesThemOutAndEndsTheirAnimationsOnly)
{
    anim->Start();
    TLabel* gliding = LabelJob(0.0);
    anim->MoveXY_ExistLabelAnimation(gliding, 300, 200, 0.5, 2);  // runs until 2.5 s
    TLabel* glowing = LabelJob(0.2);
    const int glow = anim->AddGlowEffect(glowing, TAlphaColors::Gold, 0.2, 1);
    anim->HideGlowEffect(glow, 4);  // pending long after the others
    // Marks the end of the first part. It must be read before the second part is recorded, as the
    // split goes by job number and not by start time.
    const int last = Animation_JobCounter;
    TLabel* next = LabelJob(1.0);
    anim->MoveXY_ExistLabelAnimation(next, 500, 10, 1.0, 1);
    // The label, glow and move jobs of the first part have run by now. The second part's start
    // equals the elapsed time, so it waits for the step at 1.005.
    At(1.0);  // the glide half-way; the next part due, but not yet carried out
    ASSERT_LT(gliding->X(), 300);

    // Two kinds of work are due: the glow-off at 4 s is still pending and must be carried out now,
    // while the glide and the fade-ins are running and must jump to their end values.
    anim->FinishJobsThrough(last);
    EXPECT_DOUBLE_EQ(gliding->X(), 300);
    EXPECT_DOUBLE_EQ(gliding->Y(), 200);
    EXPECT_DOUBLE_EQ(gliding->Opacity(), 1);
    EXPECT_FALSE(Animation_GlowEffect[glow]->Enabled()) << "the glow's later switch-off is done too";
    // What remains is exactly the second part, its label job and the two jobs of its move, in
    // unbroken order.
    EXPECT_EQ(Pending(), Numbers(last + 1, Animation_JobCounter));
    EXPECT_FALSE(next->Visible());
    // The second part has not begun, so an animation still running here would belong to the first.
    EXPECT_EQ(vt.runtime().RunningAnimationCount(), 0u);

    At(1.1);  // the next part comes on time
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(next->Visible());
    EXPECT_GT(vt.runtime().RunningAnimationCount(), 0u);
    // The second move would run until about 2 s, so reaching 500 at 1.1 comes from this call. A
    // number above the counter is accepted.
    anim->FinishJobsThrough(maxAnimationJob);  // beyond the numbering: all of it
    EXPECT_DOUBLE_EQ(next->X(), 500);
}

}  // namespace
}  // namespace timeline_test
