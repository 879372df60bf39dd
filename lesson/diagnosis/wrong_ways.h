#pragma once
// What an operation's part gives the diagnosis: its ways, right and wrong, as
// its pupils work the column form, and how a diagnostic test of it is drawn.
// Each operation's folder defines one; the diagnosis asks the question's
// operation for it and knows no operation's ways itself.
#include "lesson/questions/own_question.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace uf_Tarnby {

// Every way a part names; each belongs to one part's catalogue, the right
// method to every part's.
enum class TMethod {
    Correct,           // correct: the right method
    NoCarry,           // no-carry: the carries are never added
    WholeColumnSums,   // whole-column-sums: each column writes its whole sum
    CarryEveryColumn,  // carry-every-column: a carry of 1 added above the units every time
    ReversedCarry,     // reversed-carry: the tens digit written, the units digit carried
    Misaligned,        // misaligned: the shorter addend set under the left of the longer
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

// The first column, from the units (0), where a method writes otherwise than
// the right method, and what the pupil did there.
struct TDeparture {
    int column = 0;
    QString note;  // in the interface's language: 「這裏忘了加上進位 1」
};

struct TDiagnosisPart {
    // Its methods, the right method first.
    std::span<const TMethodEntry> catalogue;
    // What each column writes with a method, the units first: one digit, or
    // the whole sum where the method writes it whole. A method not in the
    // catalogue writes as the right method does.
    std::vector<int> (*columnWriting)(TMethod method, const TQuestion& q);
    std::optional<TDeparture> (*firstDeparture)(TMethod method, const TQuestion& q);
    // The fewest digits its diagnostic test can have.
    int fewestTestDigits;
    // One candidate question of a test of digits digits. A part whose
    // catalogue holds the right way alone has no test: this and the texts
    // below are none (nullptr), and nothing asks for them.
    TQuestion (*drawTestQuestion)(int digits, std::mt19937& random);
    // The test's origin line (UTF-8), "%1" its digits and "%2" its count:
    // 「診斷測驗：%1 位數，%2 題」.
    const char* testOrigin;
    // The marking dialog's line for a test of it (context "MarkingDialog"),
    // "%3" its seed, with the command that prints the same test.
    const char* markingOrigin;
    // What a tool says of too few --digits (English), "%1" the digits asked
    // for, "%2" and "%3" the range.
    const char* fewDigitsMessage;
};

}  // namespace uf_Tarnby
