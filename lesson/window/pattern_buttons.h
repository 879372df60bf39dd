#pragma once
// The digit-count panels that hold an operation's pattern buttons (each
// operation's part says where its buttons stand).
#include "lesson/column_method/pattern_button_place.h"

#include <array>

namespace uf_Tarnby {

// The panels' sizes before a digit count shows one of them.
struct TPanelSize {
    int width, height;
};
extern const std::array<TPanelSize, 5> PatternPanelLoadSizes;

}  // namespace uf_Tarnby
