#pragma once
// Where a column subtraction borrows, and the marks the written method makes
// as it borrows: the digit lent from crossed out with its new value written
// small above it, each 0 on the way becoming 10 and then 9, and the ten that
// arrives written small beside the digit that receives it.
#include <QString>
#include <random>
#include <vector>

namespace uf_Tarnby {

// One character per column of the minuend, the highest first: "1" where the
// column borrows, that is where its digit, less the 1 it lent to the column on
// its right, is smaller than the subtrahend's. "702-258" is "011".
QString BorrowPattern(long long minuend, long long subtrahend);

// A value written small over a column (0 = the units): the value shown there
// before is crossed out. Level 1 stands just above the minuend's digit, level
// 2 above level 1 (a 0 that became 10 and then gave 1 away).
struct TBorrowMark {
    int column = 0;
    int value = 0;
    int level = 1;
    friend bool operator==(const TBorrowMark&, const TBorrowMark&) = default;
};

// One column of the written method, in the order it is worked.
struct TSubtractionColumn {
    int column = 0;                    // 0 = the units
    std::vector<TBorrowMark> marks;    // the borrow on its behalf, lender first
    bool receivesTen = false;          // a small 1 written beside its value
    int receivingLevel = 0;            // the level of the value it is written beside
    int top = 0;                       // what is subtracted from: 12 after a borrow
    int bottom = 0;                    // the subtrahend's digit, 0 where it has none
    int difference = 0;
    bool written = true;               // false for a leading zero of the difference
};

// The columns of minuend - subtrahend, the units first; nothing when the
// subtrahend is negative or larger than the minuend.
std::vector<TSubtractionColumn> WorkSubtraction(long long minuend, long long subtrahend);

// A minuend of as many digits as the pattern has characters and a subtrahend
// from 1 up to it (no leading zeros) that borrow exactly as the pattern says,
// drawn evenly over every such pair; {-1, -1} when no pair does (a character
// other than 0 and 1, a borrow in the highest column, more than nine columns).
std::vector<int> DrawSubtractionForPattern(const QString& pattern, std::mt19937& random);

}  // namespace uf_Tarnby
