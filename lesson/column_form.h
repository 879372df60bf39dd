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
