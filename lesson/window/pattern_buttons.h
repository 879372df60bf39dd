#pragma once
// The carry-pattern buttons of the five digit-count panels: where each stands
// and what it says. A pattern has one character per column, the highest column
// first; "1" marks a column that carries.
#include "lesson/column_method/operation.h"

#include <array>
#include <span>

namespace uf_Tarnby {

// Every button is this wide; one stands this high in a group of several, or
// the taller height standing alone.
inline constexpr int kPatternButtonWidth = 57;
inline constexpr int kPatternButtonHeight = 22;
inline constexpr int kPatternButtonAloneHeight = 46;

struct TPatternButtonPlace {
    int panel;  // 0 = one digit ... 4 = five digits
    int x, y, width, height;
    const char* pattern;
};

inline constexpr int kPatternButtonCount = 58;
extern const std::array<TPatternButtonPlace, kPatternButtonCount> PatternButtonPlaces;
// The subtraction lesson's: "1" marks a column that borrows (subtraction/).
inline constexpr int kBorrowButtonCount = 31;
extern const std::array<TPatternButtonPlace, kBorrowButtonCount> BorrowButtonPlaces;
std::span<const TPatternButtonPlace> PatternButtonPlacesOf(TOperation op);

// The panels' sizes before a digit count shows one of them.
struct TPanelSize {
    int width, height;
};
extern const std::array<TPanelSize, 5> PatternPanelLoadSizes;

}  // namespace uf_Tarnby
