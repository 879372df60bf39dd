#pragma once
// The teacher's own questions in the lesson window: the 「自訂題目」 and 「題組」
// buttons in the free right-hand part of the pattern panel, Ctrl+N for the
// entry, and a question set worked through in order with its position shown
// ("3 / 6") beside the lesson's progress strip.
#include "set_in_progress.h"
#include "lesson/questions/question_set.h"
#include "lesson/window/uf_Tarnby.h"
#include "platform/file_places.h"

#include <functional>
#include <memory>

namespace tarnby {

class LessonPlayer;
class ProgressStrip;
class QuestionEntryDialog;
class QuestionSetDialog;

// Presents the question exactly as a pattern press does, the digit count
// switched to the longer addend's.
void PresentOwnQuestion(uf_Tarnby::TfMain& main, const uf_Tarnby::TQuestion& question, uf_Tarnby::TObject* sender);

class OwnQuestions {
public:
    // A started set hands the player its next questions.
    // places: where the set window's file dialogs start, and remember.
    OwnQuestions(uf_Tarnby::TfMain& main, uf_Tarnby::RandomEngine& random, LessonPlayer& player,
                 ProgressStrip& strip, platform::FilePlaces places = platform::FilePlaces());
    ~OwnQuestions();
    OwnQuestions(const OwnQuestions&) = delete;
    OwnQuestions& operator=(const OwnQuestions&) = delete;

    // The entry and the set window (made on first use, kept for the next).
    QuestionEntryDialog& Entry();
    QuestionSetDialog& Sets();
    // The side buttons' words read again in the interface's language.
    void RetranslateTexts();
    void OpenEntry();
    void OpenSets();

    // Starts a set: its first question is presented at once.
    void StartSet(const uf_Tarnby::TQuestionSet& set) { set_.Start(set); }
    SetInProgress& RunningSet() { return set_; }
    // Where the set window's 「批改…」 sends its set.
    std::function<void(const uf_Tarnby::TQuestionSet&)> onMarkSet;
    // Where the set window's 「學生練習」 sends its set.
    std::function<void(const uf_Tarnby::TQuestionSet&)> onPractiseSet;

    platform::TButton* EntryButton() const { return entryButton_; }
    platform::TButton* SetButton() const { return setButton_; }
    platform::TLabel* PositionLabel() const { return set_.Label(); }

private:
    void EntryAccepted();
    void ShowProgress();

    uf_Tarnby::TfMain& main_;
    uf_Tarnby::RandomEngine& random_;
    platform::FilePlaces places_;
    platform::TButton* entryButton_;
    platform::TButton* setButton_;
    std::unique_ptr<QuestionEntryDialog> entry_;
    std::unique_ptr<QuestionSetDialog> sets_;
    SetInProgress set_;
};

}  // namespace tarnby
