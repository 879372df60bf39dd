#pragma once
// A practice run: the questions a pupil works through in turn, how each went
// (right at the first check, right after a wrong try or a hint, wrong,
// skipped), and the answers, kept for the diagnosis and saved in the answers
// file's form.
#include "practice_answer.h"
#include "lesson/diagnosis/diagnosis.h"

#include <QByteArray>
#include <vector>

namespace uf_Tarnby {

enum class PracticeOutcome { Pending, RightFirstTime, RightAfterHelp, Wrong, Skipped };

class PracticeRun {
public:
    explicit PracticeRun(std::vector<TQuestion> questions);

    int Count() const { return int(items_.size()); }
    int Position() const { return position_ + 1; }  // 1-based, as "3 / 10" shows it
    bool Finished() const { return position_ >= Count(); }
    const TQuestion& Current() const { return items_[std::size_t(position_)].question; }

    // The pupil checks an answer to the current question.
    PracticeAnswer::Check Check(const PracticeAnswer& answer);
    // A hint was shown for the current question.
    void HintShown() { ++items_[std::size_t(position_)].hints; }
    // Two wrong tries: the whole walkthrough is shown.
    bool WholeWalkthroughDue() const;
    // On to the next question; one never checked counts as skipped.
    void Next();

    PracticeOutcome OutcomeOf(int i) const { return items_[std::size_t(i)].outcome; }
    int CountOf(PracticeOutcome outcome) const;
    // The last answer checked for each question (none for a skipped one).
    std::vector<TPupilAnswer> Answers() const;
    // "58+67=115" a line, "58+67=" for one not answered.
    QByteArray AnswersFile() const;

private:
    struct Item {
        TQuestion question;
        PracticeOutcome outcome = PracticeOutcome::Pending;
        std::optional<TAnswer> lastAnswer;
        int wrongTries = 0;
        int hints = 0;
    };
    std::vector<Item> items_;
    int position_ = 0;
};

}  // namespace uf_Tarnby
