#include "multiplication_buttons.h"

#include <QtGlobal>

namespace uf_Tarnby {

namespace {
// Right of each panel's busiest pattern, where the panel has room (the
// five-digit panel's right holds the side buttons: there it stands under
// 11101 and 10111, beside 11111); the one- and two-digit grids have no row
// for a second product row, so their panels have no such button.
constexpr int kTwoDigitWidth = 90;
const char* const kCaption = QT_TRANSLATE_NOOP("PatternButton", "乘兩位數");
const char* const kHint = QT_TRANSLATE_NOOP("CarryHint", "乘數是兩位數（11 至 99）");
const std::array<TPatternButtonPlace, kTwoDigitButtonPanels> kTwoDigitButtons{{
    {2, 440, 11, kTwoDigitWidth, kPatternButtonAloneHeight, kTwoDigitMultiplierButton, kCaption, kHint},
    {3, 616, 11, kTwoDigitWidth, kPatternButtonAloneHeight, kTwoDigitMultiplierButton, kCaption, kHint},
    {4, 744, 62, kTwoDigitWidth, kPatternButtonAloneHeight, kTwoDigitMultiplierButton, kCaption, kHint},
}};
}  // namespace

const std::array<TPatternButtonPlace, kPatternButtonCount + kTwoDigitButtonPanels> MultiplicationButtonPlaces = [] {
    std::array<TPatternButtonPlace, kPatternButtonCount + kTwoDigitButtonPanels> places{};
    std::size_t i = 0;
    for (const TPatternButtonPlace& p : PatternButtonPlaces) places[i++] = p;
    for (const TPatternButtonPlace& p : kTwoDigitButtons) places[i++] = p;
    return places;
}();

}  // namespace uf_Tarnby
