#pragma once
// The ways a pupil adds or subtracts in columns, right and wrong: for each,
// the answer a pupil who works that way writes, column by column, and where it
// first parts from the right method. Each operation's part gives its own
// catalogue, the right method first (wrong_ways.h). The diagnosis, the tools
// and the window share it.
#include "wrong_ways.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace uf_Tarnby {

// An operation's methods, the right method first.
std::span<const TMethodEntry> Catalogue(TOperation op);
// Whether a method is one of the operation's (the right method is every one's).
bool IsMethodOf(TMethod method, TOperation op);
// Whether any wrong way of the operation is known. One without has the right
// way alone: its answers are right or unclear, never a wrong way, and it has
// no diagnostic test.
bool HasWrongWays(TOperation op);

const TMethodEntry& Entry(TMethod method);
// The method of an id, nothing for an unknown one.
std::optional<TMethod> MethodOfId(const QString& id);

// Answers are wider than an int: whole-column-sums writes up to two digits a
// column, ten digits for five columns.
using TAnswer = std::uint64_t;

// What each column writes with a method, the units first: one digit, or the
// whole sum where the method writes it whole (always in the highest column).
// A method of another operation has no way of its own with the question and
// writes as the right method does; so does every method of an operation
// without known wrong ways.
std::vector<int> ColumnWriting(TMethod method, const TQuestion& q);
// The answer those columns read as, from the highest column to the units.
TAnswer PupilAnswer(TMethod method, const TQuestion& q);

// Where a method first writes otherwise than the right method.
std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q);

// The first column, from the units, whose digit in a written answer is not the
// right answer's (a digit missing or one too many counts where it stands); nothing
// when the answer is right.
std::optional<int> FirstWrongColumn(const TQuestion& q, TAnswer written);

}  // namespace uf_Tarnby
