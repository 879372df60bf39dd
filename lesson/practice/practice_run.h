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
    // The first answer checked for each question (none for a skipped one):
    // the one that shows the pupil's own way, before any hint or walkthrough.
    std::vector<TPupilAnswer> Answers() const;
    // Every answer checked for question i, in the order tried.
    const std::vector<TAnswer>& TriesOf(int i) const { return items_[std::size_t(i)].tries; }
    // "636+288=814" a line (the first answer), "58+67=" for one not answered;
    // the later tries follow as a comment, "636+288=814  # 再試：924", which
    // every reader of answers files passes over.
    QByteArray AnswersFile() const;

private:
    struct Item {
        TQuestion question;
        PracticeOutcome outcome = PracticeOutcome::Pending;
        std::vector<TAnswer> tries;
        int wrongTries = 0;
        int hints = 0;
    };
    std::vector<Item> items_;
    int position_ = 0;
};

}  // namespace uf_Tarnby
