#pragma once
// The ways a pupil adds or subtracts in columns, right and wrong: for each,
// the answer a pupil who works that way writes, column by column, and where it
// first parts from the right method. Each operation has its own catalogue, the
// right method first in both. The diagnosis, the tools and the window share it.
#include "lesson/questions/own_question.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace uf_Tarnby {

enum class TMethod {
    Correct,           // correct: the right method
    NoCarry,           // no-carry: the carries are never added
    WholeColumnSums,   // whole-column-sums: each column writes its whole sum
    CarryEveryColumn,  // carry-every-column: a carry of 1 added above the units every time
    ReversedCarry,     // reversed-carry: the tens digit written, the units digit carried
    Misaligned,        // misaligned: the shorter addend set under the left of the longer
    // Subtraction's.
    SmallerFromLarger,  // smaller-from-larger: each column the larger digit less the smaller, never a borrow
    BorrowNoDecrement,  // borrow-no-decrement: a column borrows 10, nothing to its left is made smaller
    BorrowFromZero,     // borrow-from-zero: a 0 lent from becomes 9 and borrows no further
    ZeroMinusNIsN,      // zero-minus-n-is-n: 0 take a digit writes the digit and borrows nothing
};
inline constexpr int kMethodCount = 10;

struct TMethodEntry {
    TMethod method;
    const char* id;       // for files and JSON: "no-carry"
    const char* name;     // Traditional Chinese, UTF-8: "忘記加進位"
    TQuestion example;    // a question that shows it
};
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

// The first column, from the units (0), where a method writes otherwise than
// the right method, and what the pupil did there.
struct TDeparture {
    int column = 0;
    QString note;  // in the interface's language: 「這裏忘了加上進位 1」
};
std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q);

// The first column, from the units, whose digit in a written answer is not the
// right answer's (a digit missing or one too many counts where it stands); nothing
// when the answer is right.
std::optional<int> FirstWrongColumn(const TQuestion& q, TAnswer written);

}  // namespace uf_Tarnby
