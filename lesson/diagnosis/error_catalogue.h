#pragma once
// The ways a pupil adds in columns, right and wrong: for each, the answer a
// pupil who adds that way writes, column by column, and where it first parts
// from the right method. The diagnosis, the tools and the window share it.
#include "lesson/questions/own_question.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace uf_Tarnby {

enum class TMethod {
    Correct,           // correct: the right method
    NoCarry,           // no-carry: the carries are never added
    WholeColumnSums,   // whole-column-sums: each column writes its whole sum
    CarryEveryColumn,  // carry-every-column: a carry of 1 added above the units every time
    ReversedCarry,     // reversed-carry: the tens digit written, the units digit carried
    Misaligned,        // misaligned: the shorter addend set under the left of the longer
};
inline constexpr int kMethodCount = 6;

struct TMethodEntry {
    TMethod method;
    const char* id;       // for files and JSON: "no-carry"
    const char* name;     // Traditional Chinese, UTF-8: "忘記加進位"
    TQuestion example;    // a question that shows it
};
extern const std::array<TMethodEntry, kMethodCount> MethodCatalogue;

const TMethodEntry& Entry(TMethod method);
// The method of an id, nothing for an unknown one.
std::optional<TMethod> MethodOfId(const QString& id);

// Answers are wider than an int: whole-column-sums writes up to two digits a
// column, ten digits for five columns.
using TAnswer = std::uint64_t;

// What each column writes with a method, the units first: one digit, or the
// whole sum where the method writes it whole (always in the highest column).
std::vector<int> ColumnWriting(TMethod method, const TQuestion& q);
// The answer those columns read as, from the highest column to the units.
TAnswer PupilAnswer(TMethod method, const TQuestion& q);

// The first column, from the units (0), where a method writes otherwise than
// the right method, and what the pupil did there.
struct TDeparture {
    int column = 0;
    QString note;  // Traditional Chinese: 「這裏忘了加上進位 1」
};
std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q);

// The first column, from the units, whose digit in a written answer is not the
// sum's (a digit missing or one too many counts where it stands); nothing
// when the answer is the sum.
std::optional<int> FirstWrongColumn(const TQuestion& q, TAnswer written);

}  // namespace uf_Tarnby
