/*
 * Keeps a pupil's answer as a list of digits, units first, so that typing appends to it and taking
 * back pops from it. The number is built afresh from that list whenever it is asked for, and Mark
 * hands it to FirstWrongColumn. Mark does not ask Whole itself, so a caller who wants finished
 * answers only must check that first.
 */
#include "practice_answer.h"

#include "lesson/questions/own_question.h"

#include <algorithm>

namespace uf_Tarnby {

std::optional<int> DigitOf(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - u'0';
    if (c.unicode() >= u'０' && c.unicode() <= u'９') return c.unicode() - u'０';
    return std::nullopt;
}

namespace {
// The answer row's columns besides the last carry's cell, as the part says.
int AnswerColumns(const TQuestion& q)
{
    const auto columns = q.op->worked.answerColumns;
    return columns ? columns(q.n, q.m) : DigitCount(q);
}
}  // namespace

// carries_ has one slot more than there are columns, so a column number indexes it directly and
// slot 0 stays false. It is sized from columns_, which must therefore stay declared before it.
PracticeAnswer::PracticeAnswer(TQuestion question)
    : question_(question), columns_(AnswerColumns(question)), carries_(std::size_t(columns_ + 1), false)
{
}

bool PracticeAnswer::Type(QChar c)
{
    const auto digit = DigitOf(c);
    if (!digit || NextCell() >= Cells()) return false;
    digits_.push_back(*digit);
    return true;
}

bool PracticeAnswer::TakeBack()
{
    if (digits_.empty()) return false;
    digits_.pop_back();
    return true;
}

std::optional<TAnswer> PracticeAnswer::Value() const
{
    if (digits_.empty()) return std::nullopt;
    TAnswer value = 0;
    // Stored 3, 2, 1 is read from the back: 1, then 12, then 123.
    for (auto d = digits_.rbegin(); d != digits_.rend(); ++d) value = value * 10 + TAnswer(*d);
    return value;
}

bool PracticeAnswer::Whole() const
{
    // For 105 - 98 = 7 one digit is enough, min(3, 1); for 95 + 17 = 112 two are, min(2, 3).
    const int needed = std::min(columns_, int(QString::number(AnswerOf(question_)).size()));
    return NextCell() >= needed;
}

bool PracticeAnswer::HasLeadingZeros() const { return digits_.size() > 1 && digits_.back() == 0; }

void PracticeAnswer::WipeLeadingZeros()
{
    while (HasLeadingZeros()) digits_.pop_back();
}

void PracticeAnswer::ToggleCarry(int column)
{
    if (!HasCarryPlaces() || column < 1 || column > columns_) return;
    carries_[std::size_t(column)] = !carries_[std::size_t(column)];
}

bool PracticeAnswer::CarryAt(int column) const
{
    return column >= 1 && column <= columns_ && carries_[std::size_t(column)];
}

PracticeAnswer::Check PracticeAnswer::Mark() const
{
    const auto value = Value();
    if (!value) return {false, 0};  // nothing written: the units cell waits
    const auto wrong = FirstWrongColumn(question_, *value);  // a 0 before the highest digit changes nothing
    return {!wrong, wrong};
}

}  // namespace uf_Tarnby
