/*
 * Tallies in one pass how many answers each catalogue method explains, picks the method from the
 * tallies, and goes through the answers again to collect the evidence.
 */
#include "diagnosis.h"

#include <algorithm>

namespace uf_Tarnby {

bool Explains(TMethod method, const TQuestion& q, TAnswer answer)
{
    // The catalogue's wrong ways are ways of adding: a difference is right or unexplained.
    if (q.op != TOperation::Addition) return method == TMethod::Correct && answer == TAnswer(AnswerOf(q));
    return PupilAnswer(method, q) == answer;
}

TDiagnosis Diagnose(const std::vector<TPupilAnswer>& answers)
{
    TDiagnosis d;
    for (const TPupilAnswer& a : answers) {
        if (!a.answer) continue;
        ++d.answered;
        for (const TMethodEntry& e : MethodCatalogue)
            if (Explains(e.method, a.question, *a.answer)) ++d.explained[std::size_t(e.method)];
    }
    const int top = *std::max_element(d.explained.begin(), d.explained.end());
    // Exactly half is not enough: 4 of 8 stays unclear, 5 of 8 goes on. With no answers given, 0
    // <= 0 also returns here, so the method stays empty.
    if (2 * top <= d.answered) return d;
    const auto atTop = std::count(d.explained.begin(), d.explained.end(), top);
    if (d.explained[std::size_t(TMethod::Correct)] == top)
        d.method = TMethod::Correct;
    else if (atTop == 1)
        d.method = TMethod(std::find(d.explained.begin(), d.explained.end(), top) - d.explained.begin());
    else
        return d;
    // When the method is Correct the two conditions contradict each other, so the evidence stays
    // empty.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const TPupilAnswer& a = answers[i];
        if (a.answer && Explains(*d.method, a.question, *a.answer) && !Explains(TMethod::Correct, a.question, *a.answer))
            d.evidence.push_back(i);
    }
    return d;
}

}  // namespace uf_Tarnby
