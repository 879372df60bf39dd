#pragma once
// The lesson player: pause, step-by-step, Next, Back, Home and seeking, on the
// lesson's own clock.
//
// It keeps the present question's record (addends, speed, digit count, the
// moments of its presses) and rebuilds any moment of it deterministically: the
// same question is presented again at lesson time 0, the show-working press is
// made again at its moment, and everything due is carried out in time order up
// to the target on a standing clock, without drawing; then the clock runs on
// from there. So the picture after any pauses and seeks is the picture a
// straight play shows at the same lesson moment.
//
// Lesson time counts from the question's press. Nothing of the question before
// a seek runs after it: the step, the reveal timer and every running animation
// go with the old picture.
#include "held_working.h"
#include "lesson_record.h"
#include "lesson/window/uf_Tarnby.h"

#include <functional>
#include <optional>

namespace tarnby {

class LessonPlayer {
public:
    LessonPlayer(uf_Tarnby::TfMain& main, uf_AnimationEffect::TfAnimation& timeline, platform::Runtime& runtime,
                 platform::LessonClock& clock);
    ~LessonPlayer();
    LessonPlayer(const LessonPlayer&) = delete;
    LessonPlayer& operator=(const LessonPlayer&) = delete;

    // Where the lesson stands.
    bool HasQuestion() const { return record_.has_value(); }
    const std::optional<LessonRecord>& Record() const { return record_; }
    platform::Nanoseconds Position() const { return clock_.Elapsed(); }
    platform::Nanoseconds Length() const { return record_ ? LengthOf(*record_) : 0; }
    std::vector<platform::Nanoseconds> Stops() const;
    std::vector<LessonPhase> Phases() const;
    // Paused by the teacher, or waiting at a stop in step-by-step mode.
    bool Paused() const { return paused_; }
    bool WaitingAtStop() const { return paused_ && waiting_; }
    bool StepMode() const { return stepMode_; }

    // The teacher's commands.
    void Next();
    void Back();
    void Home();
    void SetPaused(bool paused);
    void TogglePause() { SetPaused(!paused_); }
    void SetStepMode(bool on);
    // The question is gone from the grid (a new digit count): nothing to replay.
    void Forget();
    // To any moment of the present question (clamped to it); a lesson paused
    // by the teacher stays paused, one waiting at a stop plays on.
    void SeekTo(platform::Nanoseconds moment);
    // Puts a question recorded before back on the grid at a moment of it,
    // playing on from there as after a press (step-by-step: waiting there if
    // it is a stop).
    void Restore(const LessonRecord& record, platform::Nanoseconds moment);
    // Plays the question on the grid on from where it stands, through its
    // walkthrough (展示計算過程 pressed at the presentation's end if it was
    // not), and waits at the end of column `column` (0 the units) as
    // step-by-step waits there, whatever the mode. Once: a seek, Forget or a
    // new question lets it go.
    void PlayToColumnEnd(int column);
    // Plays the question on the grid on from where it stands to its end,
    // through its walkthrough, without the waits step-by-step makes at the
    // stops on the way (a walkthrough played for the pupils, who have no
    // Next of the teacher's). Once: a seek, Forget or a new question lets it go.
    void PlayThrough();

    // What Next presents once the closing statement is over (and before any
    // question): by default a new question of the last pattern pressed, or the
    // all-carry pattern of the chosen digit count. A question set puts its own
    // source here; it presents through the window as a pattern button does.
    std::function<void()> nextQuestion;
    void PresentNextQuestion();
    // Told whenever the position jumps, or playing, pausing or the mode changes.
    std::function<void()> onChanged;
    // Asked once those told of a change have acted: whether something of theirs
    // (the marking's note) stands at this stop where the column's working would.
    std::function<bool()> workingGivesWay;
    // Told when a press (not a replay) has recorded its jobs: a question's
    // (false) or its walkthrough's (true).
    std::function<void(bool walkthrough)> onPressRecorded;
    // The same, with the record as it then stands (the question history's).
    std::function<void(const LessonRecord&)> onRecorded;

    // Back pressed again within this much of the room's time goes one part further.
    static constexpr platform::Nanoseconds kBackAgainWindow = platform::kNanosPerSecond;

private:
    void QuestionPressed(uf_Tarnby::TObject* sender, int N, int M);
    void WorkingPressed();
    void Recorded();
    // Rebuilds the question at the target moment on the standing clock; with
    // BeforeDue::Yes what comes due at the target itself is left to run when
    // the clock runs on.
    enum class BeforeDue { No, Yes };
    void Rebuild(platform::Nanoseconds target, BeforeDue before = BeforeDue::No);
    void RunStandingTo(platform::Nanoseconds moment);
    // Sets the clock (standing) to a moment of the new lesson time.
    void MoveClockTo(platform::Nanoseconds moment);
    void PlayOrStand();
    void JumpToStop(platform::Nanoseconds stop);
    // Step-by-step: stands at the stop with the part that ended there complete.
    void WaitAtStop(platform::Nanoseconds stop);
    void ArmAlarm();
    void AlarmWentOff(platform::Nanoseconds moment);
    // A column's end: the walkthrough's next part is recorded and starts there.
    bool NextPartRecorded(platform::Nanoseconds stop) const;
    void StopReached(platform::Nanoseconds stop);
    // The stop PlayToColumnEnd waits at (the presentation's end until the
    // walkthrough is recorded), if one is asked for.
    std::optional<platform::Nanoseconds> HaltStop() const;
    bool WaitsAt(platform::Nanoseconds stop) const;
    void PressWorking();
    void Changed();
    // Waiting at a column's stop: that column's working stays on the grid.
    void HoldWorkingAtStop();
    platform::TButton* PatternButtonFor(const QString& pattern) const;

    uf_Tarnby::TfMain& main_;
    uf_AnimationEffect::TfAnimation& timeline_;
    platform::Runtime& runtime_;
    platform::LessonClock& clock_;
    std::optional<LessonRecord> record_;
    QString lastPattern_;
    bool replaying_ = false;
    bool paused_ = false;
    bool waiting_ = false;
    bool stepMode_ = false;
    std::optional<std::size_t> haltPart_;  // PlayToColumnEnd's part: 1 the units column
    bool playThrough_ = false;             // PlayThrough's: step-by-step waits nowhere
    // Whether step-by-step waits at the stops now.
    bool Stepping() const { return stepMode_ && !playThrough_; }
    // The last Back: when (room time) and to which part.
    std::optional<platform::Nanoseconds> lastBackAt_;
    int lastBackPhase_ = 0;
    HeldWorking heldWorking_;
};

}  // namespace tarnby
