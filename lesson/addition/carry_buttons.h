#pragma once
// The carry-pattern buttons of the addition lesson's panels: "1" marks a
// column that carries.
#include "lesson/column_method/pattern_button_place.h"

#include <array>

namespace uf_Tarnby {

inline constexpr int kPatternButtonCount = 58;
extern const std::array<TPatternButtonPlace, kPatternButtonCount> PatternButtonPlaces;

}  // namespace uf_Tarnby
