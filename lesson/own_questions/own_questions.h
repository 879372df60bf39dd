#pragma once
// The teacher's own questions in the lesson window: the 「自訂題目」 and 「題組」
// buttons in the free right-hand part of the pattern panel, Ctrl+N for the
// entry, and a question set worked through in order with its position shown
// ("3 / 6") beside the buttons.
#include "lesson/questions/question_set.h"
#include "lesson/uf_Tarnby.h"

#include <memory>

class QWidget;
#include <optional>

namespace tarnby {

class QuestionEntryDialog;
class QuestionSetDialog;

// Presents the question exactly as a pattern press does, the digit count
// switched to the longer addend's.
void PresentOwnQuestion(uf_Tarnby::TfMain& main, const uf_Tarnby::TQuestion& question, uf_Tarnby::TObject* sender);

class OwnQuestions {
public:
    OwnQuestions(uf_Tarnby::TfMain& main, uf_Tarnby::RandomEngine& random);
    ~OwnQuestions();
    OwnQuestions(const OwnQuestions&) = delete;
    OwnQuestions& operator=(const OwnQuestions&) = delete;

    // Ctrl+N in the shown window opens the entry.
    void AttachKeys(QWidget* window);

    // The entry and the set window (made on first use, kept for the next).
    QuestionEntryDialog& Entry();
    QuestionSetDialog& Sets();
    void OpenEntry();
    void OpenSets();

    // Starts a set: its first question is presented at once.
    void StartSet(const uf_Tarnby::TQuestionSet& set);
    // Presents the set's next question; false when there is no set or it is
    // done (the set then ends and the position goes away).
    bool PresentNextOfSet();
    bool InSet() const { return set_.has_value(); }
    int SetPosition() const { return position_; }  // 1-based, 0 without a set

    platform::TButton* EntryButton() const { return entryButton_; }
    platform::TButton* SetButton() const { return setButton_; }
    platform::TLabel* PositionLabel() const { return positionLabel_; }

private:
    void ShowPosition();
    void EntryAccepted();

    uf_Tarnby::TfMain& main_;
    uf_Tarnby::RandomEngine& random_;
    platform::TButton* entryButton_;
    platform::TButton* setButton_;
    platform::TLabel* positionLabel_;
    std::unique_ptr<QuestionEntryDialog> entry_;
    std::unique_ptr<QuestionSetDialog> sets_;
    std::optional<uf_Tarnby::TQuestionSet> set_;
    int position_ = 0;
};

}  // namespace tarnby
