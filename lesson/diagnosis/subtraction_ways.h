#pragma once
// Subtraction's ways column by column, the units first: the right method and
// the catalogue's wrong ones, and what a pupil did at the column where a wrong
// way first writes otherwise. The catalogue reads its answers from here.
#include "error_catalogue.h"
#include "lesson/subtraction/subtraction_part.h"

#include <vector>

namespace uf_Tarnby {

// One column as a way works it: its top digit as the borrows to its right
// have left it, its bottom digit (0 where the subtrahend has none), what it
// writes, and whether it borrowed.
struct TSubtractionColumn {
    int top = 0;
    int bottom = 0;
    int written = 0;
    bool borrowed = false;
};

// One column a digit of the minuend; a method not of subtraction's works as
// the right method.
std::vector<TSubtractionColumn> WalkSubtraction(TMethod method, const TQuestion& q);

// What the pupil did at column, the first where the method's columns write
// otherwise than the right method's.
QString SubtractionDepartureNote(TMethod method, const TSubtractionColumn& pupil);

}  // namespace uf_Tarnby
