#pragma once
// A whole lesson on virtual time: the main window and the timeline form, made
// as the program makes them, with a seeded random engine and no outside
// effects. Tests, the trace tool, the soak and the benchmarks drive the real
// handlers through it.
#include "lesson/app/lesson_program.h"
#include "lesson/window/uf_Tarnby.h"
#include "platform/virtual_time.h"

#include <QStringList>
#include <QUrl>
#include <memory>
#include <vector>

namespace tarnby {

class LessonHarness {
public:
    explicit LessonHarness(std::uint32_t seed = 1);
    ~LessonHarness();

    platform::VirtualTime& time() { return time_; }
    uf_Tarnby::TfMain& main() { return *lesson_->main; }
    uf_AnimationEffect::TfAnimation& timeline() { return *lesson_->timeline; }
    LessonPlayer& player() { return *lesson_->player; }
    ProgressStrip& progress() { return *lesson_->progress; }
    ChosenMarks& marks() { return *lesson_->marks; }
    OwnQuestions& ownQuestions() { return *lesson_->ownQuestions; }
    LessonKeys& keys() { return *lesson_->keys; }
    QuestionHistory& history() { return *lesson_->history; }
    Marking& marking() { return *lesson_->marking; }
    Practice& practice() { return *lesson_->practice; }
    LessonAssembly& assembly() { return *lesson_; }

    // The window's first activation (opening notice, one-digit option).
    void Activate();
    // Clicks the lesson's operation (加法, 減法).
    void ChooseOperation(uf_Tarnby::TOperation op);
    // Clicks the digit-count option of 1..5 digits.
    void ChooseDigits(int digits);
    void SetSpeed(double value);
    // Presses the pattern button with this caption on the visible panel.
    bool PressPattern(const QString& pattern);
    // Presents the lesson's operation on N and M as a pattern button would,
    // with these numbers.
    void Present(int N, int M);
    // Clicks the show-working button, visible or not.
    void ShowWorking();
    // Waits until the reveal timer has shown the button (or the limit passes).
    bool WaitForShowWorkingButton(double limitSeconds = 60);
    void AdvanceBy(double seconds) { time_.AdvanceBy(seconds); }
    // Lets the room's time pass until the lesson shows this moment (counted from
    // the question's press); while the lesson is paused, nothing.
    void AdvanceLessonTo(platform::Nanoseconds lessonMoment);

    platform::TButton* PatternButton(const QString& pattern) const;
    // The window's client area as it stands, at a device pixel ratio.
    QImage Render(double devicePixelRatio = 1) const
    {
        return lesson_->main->RenderToImage(lesson_->main->WindowSize(), devicePixelRatio);
    }

    std::vector<QString> messages;  // texts of modal messages
    std::vector<QUrl> openedPages;

private:
    platform::VirtualTime time_;
    uf_Tarnby::RandomEngine random_;
    std::unique_ptr<LessonAssembly> lesson_;
    uf_Tarnby::TfMain* main_ = nullptr;
};

}  // namespace tarnby
