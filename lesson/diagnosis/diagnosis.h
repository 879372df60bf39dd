#pragma once
// Which way of adding explains a pupil's answers: each method of the catalogue
// counts the answers it explains (the answer it gives is the pupil's); the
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
    std::optional<TMethod> method;  // nothing when unclear
    int answered = 0;               // the answers given, blanks left out
    std::array<int, kMethodCount> explained{};  // per method, in the catalogue's order
    // The answers (indexes into the list) the method explains and the right
    // method does not: the pupil's wrong answers that show it.
    std::vector<std::size_t> evidence;
};

// Whether a method gives this answer.
bool Explains(TMethod method, const TQuestion& q, TAnswer answer);

TDiagnosis Diagnose(const std::vector<TPupilAnswer>& answers);

}  // namespace uf_Tarnby
