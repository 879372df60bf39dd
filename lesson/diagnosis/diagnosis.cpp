/*
 * Weighs a pupil's answers against the ways in an operation's catalogue and names the one that
 * fits best, if it fits well enough. DiagnoseEach runs Diagnose once per operation present;
 * Diagnose tallies through Explains, picks a winner, then goes over the answers again for
 * evidence.
 */
#include "diagnosis.h"
#include "lesson/operations/operation_list.h"

#include <algorithm>

namespace uf_Tarnby {

bool Explains(TMethod method, const TQuestion& q, TAnswer answer)
{
    // A method from another operation writes as the right method does, so without the catalogue
    // check it would explain right answers.
    return IsMethodOf(method, q.op) && PupilAnswer(method, q) == answer;
}

TDiagnosis Diagnose(const std::vector<TPupilAnswer>& answers, TOperation op)
{
    TDiagnosis d;
    d.operation = op;
    for (const TPupilAnswer& a : answers) {
        if (!a.answer || a.question.op != op) continue;
        ++d.answered;
        for (const TMethodEntry& e : Catalogue(op))
            if (Explains(e.method, a.question, *a.answer)) ++d.explained[std::size_t(e.method)];
    }
    const int top = *std::max_element(d.explained.begin(), d.explained.end());
    // Half is not enough: 5 of 10 stays unclear, 6 goes on. With nothing answered, 0 <= 0 returns
    // here, so an empty tally cannot pass for Correct.
    if (2 * top <= d.answered) return d;
    const auto atTop = std::count(d.explained.begin(), d.explained.end(), top);
    if (d.explained[std::size_t(TMethod::Correct)] == top)
        d.method = TMethod::Correct;
    else if (atTop == 1)
        d.method = TMethod(std::find(d.explained.begin(), d.explained.end(), top) - d.explained.begin());
    else
        return d;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const TPupilAnswer& a = answers[i];
        // When the winner is Correct the two Explains tests exclude each other, and evidence stays
        // empty.
        if (a.answer && a.question.op == op && Explains(*d.method, a.question, *a.answer) && !Explains(TMethod::Correct, a.question, *a.answer))
            d.evidence.push_back(i);
    }
    return d;
}

TDiagnosis Diagnose(const std::vector<TPupilAnswer>& answers)
{
    return Diagnose(answers, answers.empty() ? TOperation{} : answers.front().question.op);
}

std::vector<TDiagnosis> DiagnoseEach(const std::vector<TPupilAnswer>& answers)
{
    std::vector<TDiagnosis> each;
    for (const TOperation op : Operations())
        if (std::any_of(answers.begin(), answers.end(), [op](const TPupilAnswer& a) { return a.question.op == op; }))
            each.push_back(Diagnose(answers, op));
    return each;
}

}  // namespace uf_Tarnby
