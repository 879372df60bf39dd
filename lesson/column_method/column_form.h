#pragma once
// The column form's proportions, in boxes of the exercise-book grid: the
// lesson's walkthrough writes by them on the screen and the worksheet's answer
// key prints by them, so the two show the same thing in the same place.

namespace uf_Tarnby::column_form {

// A digit's size in a box.
inline constexpr double kDigitSize = 0.75;
// A carry mark: half a digit, written in a box-sized square centred on the
// boundary with the column it carries into, its top this far down the grid,
// so it sits just under the rule, between the answer's digits.
inline constexpr double kCarryMarkSize = kDigitSize / 2;
inline constexpr double kCarryMarkTop = 1.7;

}  // namespace uf_Tarnby::column_form

namespace uf_Tarnby::column_form {

// A borrow mark: a value written over the minuend's digit, level 1 just
// above it and level 2 above that, centred this many boxes over the digit's
// centre (level 0 is the digit itself). Two thirds of a digit: a crossed-out
// "10" under a "9" is read from the back of the room, and both levels stay in
// the row above the minuend.
inline constexpr double kBorrowMarkSize = kDigitSize * 2 / 3;
inline constexpr double kBorrowLevelRise[] = {0, 0.66, 1.12};
// The ten that arrives, a little smaller, written this far left of the
// centre of the value it joins and this far up.
inline constexpr double kReceivedTenSize = kDigitSize / 2;
inline constexpr double kReceivedTenLeft[] = {0.38, 0.24, 0.24};
inline constexpr double kReceivedTenRise = 0.2;
// The stroke that crosses a value out: its length (a digit's, a mark's) and slant.
inline constexpr double kStrikeLength = 0.62;
inline constexpr double kMarkStrikeLength = 0.52;
inline constexpr double kStrikeAngle = -60;

}  // namespace uf_Tarnby::column_form
