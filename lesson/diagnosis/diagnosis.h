#pragma once
// Which way of adding or subtracting explains a pupil's answers, each operation
// on its own: each method of the operation's catalogue counts the answers of
// that operation it explains (the answer it gives is the pupil's); the
// method with the most wins when it explains more than half of the answered
// questions and more than every other method. The right method also wins a
// tie at the top: without evidence of a wrong method, no pupil is accused of
// one. Anything else is unclear, and a diagnostic test tells more.
#include "error_catalogue.h"

#include <optional>
#include <vector>

namespace uf_Tarnby {

struct TPupilAnswer {
    TQuestion question;
    std::optional<TAnswer> answer;  // nothing when left blank
};

struct TDiagnosis {
    TOperation operation;  // the answers it weighs: this operation's only
    std::optional<TMethod> method;  // nothing when unclear
    int answered = 0;               // the operation's answers given, blanks left out
    std::array<int, kMethodCount> explained{};  // per method, in the catalogue's order
    // The answers (indexes into the list) the method explains and the right
    // method does not: the pupil's wrong answers that show it.
    std::vector<std::size_t> evidence;
};

// Whether a method gives this answer; never a method of the other operation.
bool Explains(TMethod method, const TQuestion& q, TAnswer answer);

// The diagnosis of the operation's answers; the others are left out.
TDiagnosis Diagnose(const std::vector<TPupilAnswer>& answers, TOperation op);
// For answers of one operation: the first answer's.
TDiagnosis Diagnose(const std::vector<TPupilAnswer>& answers);
// One diagnosis for each operation the answers hold, in the list's order; a
// sheet that mixes operations is a diagnosis for each, never one.
std::vector<TDiagnosis> DiagnoseEach(const std::vector<TPupilAnswer>& answers);

}  // namespace uf_Tarnby
