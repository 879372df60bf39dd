/*
 * Keeps the record of a pupil's way through a fixed list of questions and turns it into counts and
 * answers. Check and HintShown write to the item at position_; Next closes that item and moves on.
 * Items are never removed, so outcomes and tries can still be read once the run is finished.
 */
#include "practice_run.h"

#include "lesson/interface/interface_text.h"
#include "lesson/questions/own_question.h"

#include <QStringList>

namespace uf_Tarnby {

namespace {
// A second wrong try shows the whole method: a third guess helps nobody.
constexpr int kWrongTriesBeforeTheWhole = 2;
}  // namespace

PracticeRun::PracticeRun(std::vector<TQuestion> questions)
{
    for (const TQuestion& q : questions) items_.push_back({q});
}

// Needs a current question: position_ is used as an index without a Finished() test, so call it
// before the run is over.
PracticeAnswer::Check PracticeRun::Check(const PracticeAnswer& answer)
{
    Item& item = items_[std::size_t(position_)];
    const PracticeAnswer::Check check = answer.Mark();
    // An answer without a value leaves no entry in tries, yet is still marked and counted below.
    if (const auto value = answer.Value()) item.tries.push_back(*value);
    if (check.right) {
        // A right outcome, once set, stays. Wrong can still become RightAfterHelp: one wrong try
        // makes wrongTries 1, so the first-time test fails.
        if (item.outcome == PracticeOutcome::Pending || item.outcome == PracticeOutcome::Wrong)
            item.outcome = item.wrongTries == 0 && item.hints == 0 ? PracticeOutcome::RightFirstTime
                                                                   : PracticeOutcome::RightAfterHelp;
    } else {
        ++item.wrongTries;
        if (item.outcome == PracticeOutcome::Pending) item.outcome = PracticeOutcome::Wrong;
    }
    return check;
}

bool PracticeRun::WholeWalkthroughDue() const
{
    return !Finished() && items_[std::size_t(position_)].wrongTries >= kWrongTriesBeforeTheWhole;
}

void PracticeRun::Next()
{
    if (Finished()) return;
    Item& item = items_[std::size_t(position_)];
    // A question left after wrong tries keeps Wrong.
    if (item.outcome == PracticeOutcome::Pending) item.outcome = PracticeOutcome::Skipped;
    ++position_;
}

int PracticeRun::CountOf(PracticeOutcome outcome) const
{
    int count = 0;
    for (const Item& item : items_) count += item.outcome == outcome;
    return count;
}

std::vector<TPupilAnswer> PracticeRun::Answers() const
{
    std::vector<TPupilAnswer> answers;
    for (const Item& item : items_)
        answers.push_back({item.question, item.tries.empty() ? std::nullopt : std::optional(item.tries.front())});
    return answers;
}

QByteArray PracticeRun::AnswersFile() const
{
    QString text;
    for (const Item& item : items_) {
        text += QuestionText(item.question) + QLatin1Char('=');
        if (!item.tries.empty()) text += QString::number(item.tries.front());
        if (item.tries.size() > 1) {
            QStringList later;
            for (std::size_t t = 1; t < item.tries.size(); ++t) later += QString::number(item.tries[t]);
            text += QStringLiteral("  # ") + Tr("PracticeRun", "再試：") + later.join(QStringLiteral(", "));
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

}  // namespace uf_Tarnby
