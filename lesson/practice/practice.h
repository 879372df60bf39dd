#pragma once
// The pupils' turn in the lesson window. The teacher starts it with 「學生練習」
// (beside the digit counts), Ctrl+L or the set window, on questions of a carry
// pattern, the set, or a diagnostic test. Each question is presented as the
// lesson presents it; then, instead of the show-working button, the answer row
// waits for the pupil: digits typed or tapped fill it from the units leftwards
// and 對答案 checks. Right: the digits turn blue, a word of praise, on with
// 下一題. Wrong: the first wrong column from the units is marked gently; 提示
// plays that column's part of the walkthrough on the grid and then gives the
// grid back; a second wrong try plays the whole walkthrough. The run's
// position stands beside the progress strip ("3 / 10"), and its end shows a
// card of how it went; its answers can be saved as an answers file. Esc or
// the button again leaves, and the lesson is as it was.
#include "practice_choice.h"
#include "practice_keys.h"
#include "practice_pad.h"
#include "practice_run.h"
#include "practice_sheet.h"
#include "lesson/player/lesson_keys.h"
#include "lesson_before.h"
#include "lesson/player/strip_mark.h"
#include "platform/file_places.h"

#include <memory>
#include <optional>

namespace tarnby {

class OwnQuestions;

class Practice {
public:
    Practice(uf_Tarnby::TfMain& main, LessonPlayer& player, LessonKeys& keys, ProgressStrip& strip,
             OwnQuestions& own, uf_Tarnby::RandomEngine& random, platform::FilePlaces places = platform::FilePlaces());
    ~Practice();
    Practice(const Practice&) = delete;
    Practice& operator=(const Practice&) = delete;

    enum class Stage { Off, Presenting, Writing, Right, Wrong, Hint, Walkthrough, RunOver };
    Stage CurrentStage() const { return stage_; }
    bool Practising() const { return stage_ != Stage::Off; }
    // The button's and the pad's words read again in the interface's language.
    void RetranslateTexts();

    // Starts a run on these questions (none: nothing happens); the first is
    // presented at once. A set in progress is left.
    void Start(std::vector<uf_Tarnby::TQuestion> questions);
    // count questions of a pattern of the digit count in force.
    void StartPattern(const QString& pattern, int count);
    void StartChosen(const PracticeChoice::Choice& choice);
    // The button and Ctrl+L: the choice of what to practise, or leaving.
    void Toggle();
    // 結束練習 and Esc: the lesson as it stood before the run (its question
    // where it stood, or an empty grid), in its operation and digit count.
    void Leave();

    // What the pupil does, by key, pad or tap.
    void Type(QChar c);
    void TakeBack();
    // Checks the answer; once the question is done, on to the next.
    void Check();
    void Hint();
    void ToggleCarry(int column);
    // C: the carry place over the column the next digit goes in.
    void CarryAtNextCell();
    // On to the next question (one left unanswered counts as skipped).
    void NextQuestion();
    void Escape();
    // The run's answers in the answers file's form, to a file the teacher chooses.
    void SaveAnswers();

    // Follows the lesson: the hint's end, the whole walkthrough's end.
    void Update();

    const uf_Tarnby::PracticeRun* Run() const { return run_ ? &*run_ : nullptr; }
    const uf_Tarnby::PracticeAnswer* Answer() const { return answer_ ? &*answer_ : nullptr; }
    uf_Tarnby::PracticeSheet& Sheet() { return *sheet_; }
    uf_Tarnby::PracticePad& Pad() { return pad_; }
    platform::TButton* EntryButton() const { return entry_; }
    platform::TLabel* PositionLabel() const { return mark_.Label(); }
    PracticeChoice& Choice();  // made on first use
    // Told at each check of an answer: the question, the number written
    // (nothing when no whole answer is: no try is counted then), right or not.
    std::function<void(const uf_Tarnby::TQuestion&, std::optional<uf_Tarnby::TAnswer>, bool right)> onChecked;
    // Where SaveAnswers writes; by default a save dialog (empty: cancelled).
    std::function<QString(const QString& suggested)> chooseSavePath;

private:
    void PresentCurrent();
    // The presentation is over: the answer row waits for the pupil.
    void Revealed();
    void ShowWriting();
    void ShowWrong(int column);
    void PlayColumn(int column);
    void PlayWhole();
    // After a hint: the question as presented, the pupil's answer back from
    // the column hinted.
    void GiveBack();
    void ShowRunOver();
    void Take(bool on);
    // Ends the run; the lesson before it comes back only when asked (the
    // teacher's own pattern or digit count puts a new one in its place).
    void Finish(bool bringBackTheLesson);

    uf_Tarnby::TfMain& main_;
    LessonPlayer& player_;
    LessonKeys& lessonKeys_;
    OwnQuestions& own_;
    uf_Tarnby::RandomEngine& random_;
    platform::FilePlaces places_;
    uf_Tarnby::PracticeSheet* sheet_;
    uf_Tarnby::PracticePad pad_;
    platform::TButton* entry_;
    StripMark mark_;
    std::unique_ptr<PracticeChoice> choice_;
    std::unique_ptr<PracticeKeys> keys_;
    std::function<void(int)> lessonSwipe_;
    Stage stage_ = Stage::Off;
    std::optional<uf_Tarnby::PracticeRun> run_;
    std::optional<uf_Tarnby::PracticeAnswer> answer_;
    std::optional<int> hinted_;     // the column the hint plays
    std::optional<LessonBefore> before_;  // the lesson as the run found it
    bool presenting_ = false;       // our own digit-count click is no leaving
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tarnby
