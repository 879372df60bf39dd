#pragma once
// The multiplication lesson's panel buttons: a carry pattern for every column
// pattern of the multiplicand, laid out as addition's, and on the panels
// whose grid holds a two-digit multiplier's rows the button that draws one.
#include "lesson/addition/carry_buttons.h"

namespace uf_Tarnby {

// The pattern the two-digit button stands for, whatever its caption's language.
inline constexpr const char* kTwoDigitMultiplierButton = "乘兩位數";

inline constexpr int kTwoDigitButtonPanels = 3;
extern const std::array<TPatternButtonPlace, kPatternButtonCount + kTwoDigitButtonPanels> MultiplicationButtonPlaces;

}  // namespace uf_Tarnby
