#pragma once
// One column of a written addition, worked as addition's walkthrough works
// it: the upper digit, the sign and the lower digit copied small into the
// working left of the column; a carry that came in joins as "+" before its
// mark ("5 + 6 + 1", "= 11 + 1"); the sum's "=" and its digits, the result
// gliding into the answer row and turning blue, the tens becoming the small
// red carry mark on the boundary with the next column (the highest column
// writes them instead). Any operation that adds rows in columns adds by it.
#include "walkthrough_parts.h"

#include <optional>

namespace uf_Tarnby::column_method {

// The working's characters stand this many boxes apart, its lines this many
// rows apart.
inline constexpr double kWorkingSlot = 0.3;
inline constexpr double kWorkingLineStep = 0.5;

// Where the addition stands: column k (1 the units) spans the k-th box left of
// `width`; the rows are grid rows, the carry marks' row (and the working's
// first line) a fraction of a row above the answer's.
struct TColumnSumPlace {
    double width = 0;
    double upperRow = 0, lowerRow = 0, answerRow = 0, carryRow = 0;
    QPointF signAt;          // the sign as the column form shows it, px
    double slotShift = 0;    // px the working's places stand right of their slots
    double digitSize = 0;    // the digits' font size; the working's is half
};

// One column's terms: the digits standing in it (a row shorter than the other
// has none there), the carry that came in, and what it writes.
struct TColumnSumTerms {
    int column = 1;
    std::optional<int> upper, lower;
    int carryIn = 0;
    bool highest = false;  // writes its whole sum
    bool written = true;   // false: a leading zero worked but left unwritten
};

// Records the column from the schedule's present time, moving the highlight
// over it, and ends it (a stop, noted in `phases`). Returns the carry out.
int RecordColumnSum(WalkthroughRecorder& rec, TRectangle* highlight, const TColumnSumPlace& place,
                    const TColumnSumTerms& terms, TWalkthroughPhases& phases);

}  // namespace uf_Tarnby::column_method
