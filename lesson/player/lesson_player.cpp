#include "lesson_player.h"
#include "lesson/operations/operation_list.h"

#include <algorithm>
#include <cmath>

namespace tarnby {

using platform::Nanoseconds;

namespace {
Nanoseconds Scaled(double scheduleSeconds, double scale) { return platform::FromSeconds(scheduleSeconds * scale); }

// The speed slider shows the recorded speed while a replay reads it, then the
// teacher's present choice again.
class SpeedForReplay {
public:
    SpeedForReplay(platform::TTrackBar& slider, double speed) : slider_(slider), kept_(slider.Value())
    {
        slider_.SetValue(speed);
    }
    ~SpeedForReplay() { slider_.SetValue(kept_); }

private:
    platform::TTrackBar& slider_;
    double kept_;
};
}  // namespace

LessonPlayer::LessonPlayer(uf_Tarnby::TfMain& main, uf_AnimationEffect::TfAnimation& timeline,
                           platform::Runtime& runtime, platform::LessonClock& clock)
    : main_(main), timeline_(timeline), runtime_(runtime), clock_(clock)
{
    main_.OnPresentingQuestion = [this](uf_Tarnby::TObject* s, int N, int M) { QuestionPressed(s, N, M); };
    main_.OnShowingWorking = [this] { WorkingPressed(); };
    main_.OnLessonRecorded = [this] { Recorded(); };
}

LessonPlayer::~LessonPlayer()
{
    runtime_.SetAlarm(std::nullopt);
    main_.OnPresentingQuestion = {};
    main_.OnShowingWorking = {};
    main_.OnLessonRecorded = {};
}

std::vector<Nanoseconds> LessonPlayer::Stops() const { return record_ ? StopsOf(*record_) : std::vector<Nanoseconds>{}; }

std::vector<LessonPhase> LessonPlayer::Phases() const
{
    return record_ ? PhasesOf(*record_) : std::vector<LessonPhase>{};
}

// A press starts lesson time afresh: the question is presented at moment 0,
// with the step starting its beat there, exactly as a replay presents it.
void LessonPlayer::QuestionPressed(uf_Tarnby::TObject* sender, int N, int M)
{
    if (replaying_) return;
    runtime_.SetAlarm(std::nullopt);
    timeline_.timStepByStep->SetEnabled(false);
    MoveClockTo(0);
    paused_ = waiting_ = false;
    haltPart_.reset();
    playThrough_ = false;
    LessonRecord record;
    record.N = N;
    record.M = M;
    record.operation = main_.Operation();
    record.digitIndex = main_.DigitCountIndex();
    record.speed = main_.tbTime_Scale->Value();
    // Only the window's pattern buttons name a pattern: a question of one's own
    // or of a set is no pattern for Next to draw again.
    const auto& patterns = main_.PatternButtons;
    if (auto* button = dynamic_cast<platform::TButton*>(sender);
        button && std::find(patterns.begin(), patterns.end(), button) != patterns.end())
        record.pattern = main_.PatternOf(button);
    if (!record.pattern.isEmpty()) lastPattern_ = record.pattern;
    record_ = record;
    clock_.Run();
}

void LessonPlayer::WorkingPressed()
{
    if (replaying_ || !record_) return;
    runtime_.SetAlarm(std::nullopt);
    // Animated values exactly as they stand, as a replay has them at this moment.
    runtime_.TickAnimations();
    record_->workingAt = clock_.Elapsed();
    record_->workingDigitIndex = main_.DigitCountIndex();
    record_->columnEnds.clear();
    if (paused_) {
        paused_ = waiting_ = false;
        clock_.Run();
    }
}

void LessonPlayer::Recorded()
{
    if (replaying_ || !record_) return;
    const double scale = timeline_.time_Scale;
    if (record_->workingAt && record_->columnEnds.empty()) {
        for (double end : main_.WalkthroughPhases.columnEnds)
            record_->columnEnds.push_back(*record_->workingAt + Scaled(end, scale));
        // A job is carried out at the first beat of the step after its start:
        // the last animation ends up to one beat later.
        record_->closingEnd = *record_->workingAt + Scaled(main_.WalkthroughPhases.closingEnd, scale) +
                              Nanoseconds(uf_AnimationEffect::StepInterval) * platform::kNanosPerMilli;
        record_->partLastJobs.resize(1);  // the presentation's, kept from the question's press
        for (int last : main_.WalkthroughPhases.columnLastJobs) record_->partLastJobs.push_back(last);
        record_->partLastJobs.push_back(uf_AnimationEffect::Animation_JobCounter);
        record_->columnWorking = main_.WalkthroughPhases.columnWorking;
    } else if (!record_->workingAt) {
        record_->revealAt = Nanoseconds(main_.timShowCalculation->Interval()) * platform::kNanosPerMilli;
        record_->partLastJobs = {uf_AnimationEffect::Animation_JobCounter};
    }
    ArmAlarm();
    Changed();
    if (onRecorded) onRecorded(*record_);
    if (onPressRecorded) onPressRecorded(record_->workingAt.has_value());
}

void LessonPlayer::MoveClockTo(Nanoseconds moment)
{
    // Whatever else waits on the lesson clock keeps what it had left to wait.
    runtime_.ShiftSchedule(moment - clock_.Elapsed());
    clock_.StandAt(moment);
}

void LessonPlayer::RunStandingTo(Nanoseconds moment)
{
    // Only the moments that change something are visited: the step's empty
    // beats and the frames a later frame writes over are passed.
    for (;;) {
        runtime_.SkipWhatChangesNothing(moment);
        const auto due = runtime_.NextDue();
        if (!due || *due > moment) break;
        clock_.StandAt(*due);
        runtime_.RunDue();
    }
    clock_.StandAt(moment);
    if (runtime_.RunningAnimationCount() > 0) runtime_.TickAnimations();
}

void LessonPlayer::Rebuild(Nanoseconds target, BeforeDue before)
{
    const LessonRecord& r = *record_;
    heldWorking_.Release(HeldWorking::Give::AtOnce);  // the replay makes the picture anew
    replaying_ = true;
    runtime_.SetAlarm(std::nullopt);
    // The old picture's step and reveal timer stop before time moves back.
    timeline_.timStepByStep->SetEnabled(false);
    main_.timShowCalculation->SetEnabled(false);
    MoveClockTo(0);
    if (main_.Operation() != r.operation) main_.OperationButtons[std::size_t(OperationIndex(r.operation))]->Click();
    if (main_.DigitCountIndex() != r.digitIndex) main_.OptionLabels[r.digitIndex]->Click();
    {
        SpeedForReplay speed(*main_.tbTime_Scale, r.speed);
        main_.PresentQuestion(main_.paneCAL_Left, r.N, r.M);
    }
    if (r.workingAt && *r.workingAt <= target) {
        RunStandingTo(*r.workingAt);
        if (main_.DigitCountIndex() != r.workingDigitIndex) main_.OptionLabels[r.workingDigitIndex]->Click();
        main_.ShowCalculation(main_.btnShowCalculation);
    }
    if (before == BeforeDue::Yes && clock_.Elapsed() < target) {
        RunStandingTo(target - 1);
        clock_.StandAt(target);
        if (runtime_.RunningAnimationCount() > 0) runtime_.TickAnimations();
    } else {
        RunStandingTo(target);
    }
    replaying_ = false;
}

void LessonPlayer::SeekTo(Nanoseconds moment)
{
    if (!record_) return;
    haltPart_.reset();
    playThrough_ = false;
    Rebuild(std::clamp<Nanoseconds>(moment, 0, Length()));
    // Waiting at a stop is no pause of the teacher's: from elsewhere the lesson plays.
    if (waiting_) paused_ = waiting_ = false;
    PlayOrStand();
    Changed();
}

void LessonPlayer::Restore(const LessonRecord& record, Nanoseconds moment)
{
    record_ = record;
    paused_ = waiting_ = false;
    haltPart_.reset();
    playThrough_ = false;
    lastBackAt_.reset();  // a Back of the question before counts for nothing here
    const auto stops = Stops();
    if (std::find(stops.begin(), stops.end(), moment) != stops.end())
        JumpToStop(moment);  // step-by-step: waiting there, as at any stop
    else
        SeekTo(moment);
}

void LessonPlayer::PlayOrStand()
{
    if (paused_)
        clock_.Stand();
    else
        clock_.Run();
    ArmAlarm();
    runtime_.ClockChanged();
}

// One alarm: the recorded show-working press when the lesson plays towards it,
// or, in step-by-step mode, the next stop, whichever comes first. A column's
// end goes off just before what is due there: the next part's first jobs come
// due at that moment, and they wait for Next.
void LessonPlayer::ArmAlarm()
{
    runtime_.SetAlarm(std::nullopt);
    if (!record_ || replaying_) return;
    const Nanoseconds now = clock_.Elapsed();
    std::optional<Nanoseconds> working;
    if (record_->workingAt && *record_->workingAt > now) working = record_->workingAt;
    std::optional<Nanoseconds> stop;
    if (Stepping())
        for (Nanoseconds s : Stops())
            if (s > now) {
                stop = s;
                break;
            }
    if (const auto halt = HaltStop(); halt && *halt > now && (!stop || *halt < *stop)) stop = halt;
    if (stop && working && *working <= *stop) stop.reset();  // the press comes first (or with the stop)
    if (stop && NextPartRecorded(*stop))
        runtime_.SetAlarm(*stop - 1, [this, moment = *stop] { StopReached(moment); });
    else if (const auto at = stop ? stop : working)
        runtime_.SetAlarm(at, [this, moment = *at] { AlarmWentOff(moment); });
}

void LessonPlayer::AlarmWentOff(Nanoseconds moment)
{
    if (!record_) return;
    // A real clock wakes a little late: the lesson stands at the moment itself.
    const bool late = clock_.Elapsed() != moment;
    clock_.StandAt(moment);
    if (record_->workingAt && *record_->workingAt == moment && !replaying_) {
        replaying_ = true;
        runtime_.TickAnimations();
        if (main_.DigitCountIndex() != record_->workingDigitIndex)
            main_.OptionLabels[record_->workingDigitIndex]->Click();
        main_.ShowCalculation(main_.btnShowCalculation);
        replaying_ = false;
    }
    if (WaitsAt(moment)) {
        if (late) Rebuild(moment);
        if (haltPart_ && !record_->workingAt) {
            PressWorking();  // PlayToColumnEnd goes on into the walkthrough
            return;
        }
        WaitAtStop(moment);
        return;
    }
    PlayOrStand();
    Changed();
}

bool LessonPlayer::NextPartRecorded(Nanoseconds stop) const
{
    return record_->workingAt && stop > *record_->workingAt && stop < record_->closingEnd;
}

std::optional<Nanoseconds> LessonPlayer::HaltStop() const
{
    if (!haltPart_ || !record_) return std::nullopt;
    const auto stops = Stops();
    if (!record_->workingAt) return stops.front();
    // The last column's end at most: the closing statement is no column.
    return stops[std::min(*haltPart_, stops.size() - 2)];
}

bool LessonPlayer::WaitsAt(Nanoseconds stop) const
{
    const auto stops = Stops();
    if (std::find(stops.begin(), stops.end(), stop) == stops.end()) return false;
    return Stepping() || HaltStop() == stop;
}

void LessonPlayer::PressWorking()
{
    PlayOrStand();
    main_.ShowCalculation(main_.btnShowCalculation);  // as the button does
}

void LessonPlayer::PlayToColumnEnd(int column)
{
    if (!record_) return;
    haltPart_ = std::size_t(std::max(column, 0)) + 1;
    paused_ = waiting_ = false;
    const auto halt = *HaltStop();
    if (Position() < halt) {
        PlayOrStand();
        Changed();
    } else if (!record_->workingAt) {
        PressWorking();
    } else {  // already past it: back to it, settled
        Rebuild(halt, NextPartRecorded(halt) ? BeforeDue::Yes : BeforeDue::No);
        WaitAtStop(halt);
    }
}

void LessonPlayer::PlayThrough()
{
    if (!record_) return;
    haltPart_.reset();
    playThrough_ = true;
    paused_ = waiting_ = false;
    if (!record_->workingAt) {
        PressWorking();
        return;
    }
    PlayOrStand();
    Changed();
}

void LessonPlayer::StopReached(Nanoseconds stop)
{
    if (!record_) return;
    if (clock_.Elapsed() == stop - 1) {
        clock_.StandAt(stop);
        if (runtime_.RunningAnimationCount() > 0) runtime_.TickAnimations();
    } else {
        Rebuild(stop, BeforeDue::Yes);  // woken late: what came due meanwhile goes back
    }
    WaitAtStop(stop);
}

// The schedule lets a part's last glides run on into the next part, so no
// moment of a straight play shows one part complete and the next not begun.
// Waiting at a stop shows exactly that: the lesson stands at the stop with
// what comes due there not yet done, and the ended part's jobs are finished
// now. Playing on from here, the next part starts on time and the ended part
// stands complete a little earlier than a straight play shows it; a seek
// always gives the straight play's picture.
void LessonPlayer::WaitAtStop(Nanoseconds stop)
{
    const auto stops = Stops();
    const auto at = std::find(stops.begin(), stops.end(), stop);
    const std::size_t part = std::size_t(at - stops.begin());
    if (at != stops.end() && part < record_->partLastJobs.size())
        timeline_.FinishJobsThrough(record_->partLastJobs[part]);
    if (HaltStop() == stop) haltPart_.reset();
    paused_ = waiting_ = true;
    PlayOrStand();
    Changed();
}

void LessonPlayer::SetPaused(bool paused)
{
    if (paused == paused_) return;
    paused_ = paused;
    waiting_ = false;
    PlayOrStand();
    Changed();
}

void LessonPlayer::SetStepMode(bool on)
{
    if (on == stepMode_) return;
    stepMode_ = on;
    if (!on && waiting_) {
        paused_ = waiting_ = false;
        PlayOrStand();
    } else {
        ArmAlarm();
    }
    Changed();
}

void LessonPlayer::Next()
{
    if (!record_) {
        PresentNextQuestion();
        return;
    }
    const Nanoseconds now = Position();
    const bool wasWaiting = waiting_;
    paused_ = waiting_ = false;  // Next always goes on
    const bool presenting = !record_->workingAt || now < *record_->workingAt;
    if (presenting) {
        const Nanoseconds presented = Stops().front();
        if (now < presented) {
            JumpToStop(presented);
        } else if (record_->workingAt) {
            SeekTo(*record_->workingAt);
        } else {
            PressWorking();
        }
        return;
    }
    if (now >= Length()) {
        PresentNextQuestion();
        return;
    }
    if (wasWaiting) {  // step-by-step: on to the next stop
        PlayOrStand();
        Changed();
        return;
    }
    for (Nanoseconds stop : Stops())
        if (stop > now) {
            JumpToStop(stop);
            return;
        }
}

void LessonPlayer::JumpToStop(Nanoseconds stop)
{
    if (!stepMode_) {
        SeekTo(stop);
        return;
    }
    // Step-by-step: a jump to a stop waits there.
    Rebuild(stop, NextPartRecorded(stop) ? BeforeDue::Yes : BeforeDue::No);
    WaitAtStop(stop);
}

void LessonPlayer::Back()
{
    if (!record_) return;
    const auto phases = Phases();
    const Nanoseconds room = clock_.Base().Elapsed();
    int phase = PhaseAt(phases, Position());
    if (lastBackAt_ && room - *lastBackAt_ < kBackAgainWindow) phase = std::max(0, lastBackPhase_ - 1);
    lastBackAt_ = room;
    lastBackPhase_ = phase;
    SeekTo(phases[phase].start);
}

void LessonPlayer::Home()
{
    if (!record_) return;
    paused_ = false;
    SeekTo(0);
}

void LessonPlayer::PresentNextQuestion()
{
    if (nextQuestion) {
        nextQuestion();
        return;
    }
    platform::TButton* button = PatternButtonFor(lastPattern_);
    if (!button) {
        // The busiest pattern of the digit count in force: every column at work.
        button = PatternButtonFor(uf_Tarnby::BusiestPattern(main_.Operation(), main_.DigitCountIndex() + 1));
    }
    if (button) button->Click();
}

platform::TButton* LessonPlayer::PatternButtonFor(const QString& pattern) const
{
    if (pattern.isEmpty()) return nullptr;
    for (platform::TButton* b : main_.PatternButtons)
        if (main_.PatternOf(b) == pattern && b->Parent() && b->Parent()->Visible()) return b;
    return nullptr;
}

void LessonPlayer::Forget()
{
    if (replaying_ || !record_) return;
    record_.reset();
    haltPart_.reset();
    playThrough_ = false;
    runtime_.SetAlarm(std::nullopt);
    paused_ = waiting_ = false;
    PlayOrStand();
    Changed();
}

void LessonPlayer::Changed()
{
    if (onChanged) onChanged();
    HoldWorkingAtStop();  // after those told: a note of theirs may stand where the working would
}

void LessonPlayer::HoldWorkingAtStop()
{
    const std::vector<int>* working = nullptr;
    if (record_ && WaitingAtStop() && !(workingGivesWay && workingGivesWay())) {
        const auto stops = Stops();
        const auto at = std::find(stops.begin(), stops.end(), Position());
        // Part 0 is the presentation; parts 1.. are the columns, the units first.
        const std::size_t part = std::size_t(at - stops.begin());
        if (at != stops.end() && part >= 1 && part <= record_->columnEnds.size() &&
            part <= record_->columnWorking.size())
            working = &record_->columnWorking[part - 1];
    }
    if (working)
        heldWorking_.Hold(*working);
    else
        heldWorking_.Release(HeldWorking::Give::Fading);
}

}  // namespace tarnby
