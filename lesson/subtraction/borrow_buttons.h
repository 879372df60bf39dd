#pragma once
// The borrow-pattern buttons of the subtraction lesson's panels: "1" marks a
// column that borrows.
#include "lesson/column_method/pattern_button_place.h"

#include <array>

namespace uf_Tarnby {

inline constexpr int kBorrowButtonCount = 31;
extern const std::array<TPatternButtonPlace, kBorrowButtonCount> BorrowButtonPlaces;

}  // namespace uf_Tarnby
