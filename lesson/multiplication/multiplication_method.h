#pragma once
// The written method of multiplication worked out as data, for the
// walkthrough, the worksheets and practice to read: each row's columns with
// their carries and working lines and, for a two-digit multiplier, the
// addition of the two rows.
//
// A one-digit multiplier makes one row, which is the answer: a leading zero
// is worked but not written, so 123 × 0 works 3 × 0, 2 × 0 and 1 × 0 and
// writes "0". A two-digit multiplier makes two rows that are working lines
// for the addition under them, written in full as the pupil writes them in
// the exercise book, a digit under every digit of the multiplicand: 250 × 40's
// units row is "000" and its tens row "10000" (250 × 4 from the tens leftwards,
// a 0 in the units). The product is written without leading zeros.
#include <QString>
#include <optional>
#include <vector>

namespace uf_Tarnby {

// One column of a row: a digit of the multiplicand times the multiplier's digit.
struct TProductColumn {
    int place = 0;       // where it is written: 0 = the units of the answer
    int digit = 0;       // the multiplicand's digit
    int multiplier = 0;  // the multiplier's digit of the row
    int carryIn = 0;     // carried from the column on its right
    int product = 0;     // digit × multiplier + carryIn
    int written = 0;     // product mod 10; the highest column writes its whole product
    int carryOut = 0;    // product div 10; 0 in the highest column, which writes it instead
    bool shown = true;   // false for a leading zero the answer leaves out
    QString working;     // "4 × 6 + 2 = 26", or "4 × 6 = 24" when nothing came in
    friend bool operator==(const TProductColumn&, const TProductColumn&) = default;
};

// The multiplicand times one digit of the multiplier.
struct TProductRow {
    int multiplier = 0;                   // the digit
    int shift = 0;                        // 1 for the tens row: written from the tens, a 0 in the units
    std::vector<TProductColumn> columns;  // one per digit of the multiplicand, the units first
    long long value = 0;                  // what the row is worth, the shift counted
    QString text;                         // the row as written, "2082", "000", "10000"
    friend bool operator==(const TProductRow&, const TProductRow&) = default;
};

// One column of the addition of the two rows.
struct TSumColumn {
    int place = 0;            // 0 = the units
    std::vector<int> digits;  // the rows' digits written in the column, the upper row's first
    int carryIn = 0;
    int sum = 0;              // the digits and carryIn
    int written = 0;          // sum mod 10; the highest column writes its whole sum
    int carryOut = 0;         // sum div 10; 0 in the highest column
    bool shown = true;        // false for a leading zero of the product (0 × 47)
    QString working;          // "8 + 9 + 1 = 18", "2 + 4 = 6"; a lone digit brought down is just "1"
    friend bool operator==(const TSumColumn&, const TSumColumn&) = default;
};

struct TMultiplicationWork {
    long long multiplicand = 0, multiplier = 0;
    std::vector<TProductRow> rows;  // the units row first; one for a one-digit multiplier
    std::vector<TSumColumn> sum;    // the two rows added, the units first; empty for one row
    long long product = 0;
    QString productText;            // "2082", "0"
};

// The method for multiplicand × multiplier; nothing when the pair is no
// multiplication question (IsMultiplicationQuestion).
std::optional<TMultiplicationWork> WorkMultiplication(long long multiplicand, long long multiplier);

}  // namespace uf_Tarnby
