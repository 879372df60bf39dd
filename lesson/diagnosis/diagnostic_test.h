#pragma once
// A diagnostic test: questions of one operation on which every two methods of
// its catalogue give different answers at least twice, so one slip cannot make
// one method look like another. An addition's longer addend has the chosen
// digit count, some shorter addends shorter still, which misalignment needs to
// show; a subtraction's minuend has it, with zeros enough to borrow across.
#include "lesson/diagnosis/error_catalogue.h"
#include "lesson/questions/question_set.h"
#include "lesson/window/uf_Tarnby.h"

#include <optional>

namespace uf_Tarnby {

inline constexpr int kMinDiagnosticDigits = 2;  // one column has no carry to forget
// Two digits never borrow from a 0 (the tens are the minuend's highest):
// borrow-from-zero would be the right method on every question.
inline constexpr int kMinSubtractionDiagnosticDigits = 3;
inline constexpr int kMaxDiagnosticDigits = kMaxAddendDigits;
inline constexpr int kDefaultDiagnosticDigits = 3;
// Every two methods apart on this many questions.
inline constexpr int kDiagnosticSeparations = 2;
// The fewest questions the test is made in: room for every pair's two
// separations at every digit count (the tests hold it to every seed tried).
inline constexpr int kMinDiagnosticQuestions = 6;
inline constexpr int kDefaultDiagnosticQuestions = 10;

// The fewest digits a test of the operation can have.
int MinDiagnosticDigits(TOperation op);

// Questions drawn from random; nothing when digits or count are out of range
// or the questions drawn cannot part every pair twice in count questions
// (digits MinDiagnosticDigits(op)..kMaxDiagnosticDigits, count
// kMinDiagnosticQuestions..kMaxSetQuestions). The same engine state makes the
// same test.
std::optional<TQuestionSet> MakeDiagnosticTest(int digits, int count, RandomEngine& random,
                                               TOperation op = {});

// The test an engine seeded with seed makes, its first comment naming the
// seed: the tools print and lay out the same test from the same arguments.
std::optional<TQuestionSet> MakeDiagnosticTest(int digits, int count, std::uint32_t seed,
                                               TOperation op = {});

// How many questions tell each two methods of the operation apart, the least
// over the pairs.
int FewestSeparations(const std::vector<TQuestion>& questions, TOperation op);

}  // namespace uf_Tarnby
