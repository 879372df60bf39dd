/*
 * Keeps a pupil's answers and a readable flag for each in two vectors of equal length, and judges
 * them on request: MarkOf() decides right, wrong or blank, and MethodOf() and RightCount() build
 * on it.
 */
#include "marked_answers.h"

#include "lesson/diagnosis/answers_file.h"

namespace uf_Tarnby {

void MarkedAnswers::SetQuestions(std::vector<TQuestion> questions)
{
    answers_.clear();
    for (const TQuestion& q : questions) answers_.push_back({q, std::nullopt});
    readable_.assign(answers_.size(), true);
}

void MarkedAnswers::SetAnswer(std::size_t i, const QString& typed)
{
    if (i >= answers_.size()) return;
    // An unreadable text leaves its flag false, which tells it apart from a true blank.
    const TTypedAnswer read = ReadTypedAnswer(typed);
    answers_[i].answer = read.answer;
    readable_[i] = read.readable;
}

void MarkedAnswers::ClearAnswers()
{
    for (TPupilAnswer& a : answers_) a.answer.reset();
    readable_.assign(answers_.size(), true);
}

MarkedAnswers::Mark MarkedAnswers::MarkOf(std::size_t i) const
{
    // No range check here: i must be below Count().
    const TPupilAnswer& a = answers_[i];
    if (!a.answer) return Mark::Blank;
    return Explains(TMethod::Correct, a.question, *a.answer) ? Mark::Right : Mark::Wrong;
}

std::optional<TMethod> MarkedAnswers::MethodOf(std::size_t i) const
{
    // Blank stops here too, so the answer read in the loop is present.
    if (MarkOf(i) != Mark::Wrong) return std::nullopt;
    for (const TMethodEntry& entry : Catalogue(answers_[i].question.op))
        if (Explains(entry.method, answers_[i].question, *answers_[i].answer)) return entry.method;
    return std::nullopt;
}

int MarkedAnswers::RightCount() const
{
    int right = 0;
    for (std::size_t i = 0; i < answers_.size(); ++i) right += MarkOf(i) == Mark::Right;
    return right;
}

}  // namespace uf_Tarnby
