#include "multiplication_layout.h"

#include "lesson/column_method/column_sum.h"
#include "multiplication_limits.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace uf_Tarnby::multiplication_layout {

namespace {
int Digits(long long value) { return int(QString::number(value).size()); }
}  // namespace

int ColumnsOf(long long multiplicand, long long multiplier)
{
    return std::max(std::max(Digits(multiplicand), Digits(multiplier)) + 1, Digits(multiplicand * multiplier));
}

bool FitsTheGrid(long long multiplicand, long long multiplier, int columns, int rows)
{
    if (!IsMultiplicationQuestion(multiplicand, multiplier)) return false;
    const bool twoDigits = multiplier >= 10;
    const int a = Digits(multiplicand), b = Digits(multiplier), product = Digits(multiplicand * multiplier);
    // "347 × 6" from the formula's cell, ending left of the multiplicand's first digit.
    const int formulaEnd = kFormulaColumn + a + 1 + b;
    // "= 2082": the sign in the margin's cell before the formula's, the digits after it.
    const int statementEnd = kFormulaColumn + product;
    // The highest column of the lowest row writes two cells; its working stands left of them.
    const int working =
        kMarginColumns + int(std::ceil(kWorkingClearance + kLongestWorking * column_method::kWorkingSlot));
    const int written = a + (twoDigits ? 1 : 0) + 1;
    return rows >= RowsNeeded(twoDigits) && formulaEnd <= columns - a && statementEnd <= columns - product &&
           working <= columns - written;
}

}  // namespace uf_Tarnby::multiplication_layout
