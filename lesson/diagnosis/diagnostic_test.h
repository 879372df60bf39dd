#pragma once
// A diagnostic test: questions of one operation on which every two methods of
// its catalogue give different answers at least twice, so one slip cannot make
// one method look like another. The operation's part draws the candidates
// the questions are chosen from (wrong_ways.h).
#include "lesson/questions/question_set.h"
#include "lesson/window/uf_Tarnby.h"

#include <optional>

namespace uf_Tarnby {

// The fewest digits any operation's test has: one column parts no ways.
inline constexpr int kMinDiagnosticDigits = 2;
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

// Questions drawn from random; nothing when the operation has no wrong way
// known (HasWrongWays, error_catalogue.h), when digits or count are out of
// range, or when the questions drawn cannot part every pair twice in count questions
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
