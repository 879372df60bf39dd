#pragma once
// Where a multiplication stands on the exercise-book grid, in grid rows and
// in columns counted from the right (1 = the units). The multiplicand on the
// top row, the multiplier under it with the sign at its left, the rule; then
// the product of a one-digit multiplier, or a two-digit multiplier's units
// row, its tens row, a second rule and their sum. Carry marks stand as
// addition's: small, on the boundary with the column they carry into, just
// under their row's top, so no row is needed above the multiplicand.
#include "lesson/column_method/column_form.h"
#include "platform/colors.h"

namespace uf_Tarnby::multiplication_layout {

inline constexpr int kMultiplicandRow = 0;
inline constexpr int kMultiplierRow = 1;
// The grid row of a product row (0 the units row); the sum under the two.
constexpr int RowOfProductRow(int index) { return kMultiplierRow + 1 + index; }
inline constexpr int kSumRow = RowOfProductRow(2);

// The row the product is read from, where the closing statement stands; its
// two underlines lie under it and the closing rule one row lower, on the
// grid's bottom line at the lowest, as a difference's on the five-row grid.
constexpr int ProductRow(bool twoDigitMultiplier) { return twoDigitMultiplier ? kSumRow : RowOfProductRow(0); }
constexpr int RowsNeeded(bool twoDigitMultiplier) { return ProductRow(twoDigitMultiplier) + 2; }

// How many columns the column form takes, as its first rule spans them: the
// longer number and one for the sign, or the product if it is longer.
int ColumnsOf(long long multiplicand, long long multiplier);

// How far above its row's top a carry mark's box stands: addition's stands so
// on its answer row, the grid's third.
inline constexpr double kCarryMarkRise = 2 - column_form::kCarryMarkTop;

// A row's carry marks once the next part of the method begins: put aside,
// pale but still readable, so the marks in use are the only red ones.
inline constexpr platform::TAlphaColor kPutAsideCarryColor = 0xFFF2B8B8;

// The working line "4 × 6 + 2 = 26": its last character's centre this far
// left of the cells the column writes, clear of them and of the carry mark on
// the column's boundary; its box this far under its row's top, so its text
// stands level with the row's digits.
inline constexpr double kWorkingClearance = 0.45;
inline constexpr double kWorkingDrop = 0.1;
// The most characters a line holds: "9 × 9 + 8 = 89".
inline constexpr int kLongestWorking = 8;

// The formula's first cell, as every operation writes it.
inline constexpr int kFormulaColumn = 3;
// The grid's margin: the red line at two cells.
inline constexpr int kMarginColumns = 2;

// Whether the grid (columns, rows) holds the question without one thing over
// another: the rows above, and across the top row the formula left of the
// multiplicand, the closing statement left of the product, the working right
// of the margin.
bool FitsTheGrid(long long multiplicand, long long multiplier, int columns, int rows);

}  // namespace uf_Tarnby::multiplication_layout
