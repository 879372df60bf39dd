// The borrow-pattern buttons of the subtraction lesson's panels, grouped left
// to right by the number of columns that borrow, as the carry patterns are.
// The highest column never borrows: a panel of D digits has 2^(D-1) patterns.
#include "borrow_buttons.h"

namespace uf_Tarnby {

namespace {
constexpr int W = kPatternButtonWidth;
constexpr int H = kPatternButtonHeight;
constexpr int H2 = kPatternButtonAloneHeight;
}  // namespace

const std::array<TPatternButtonPlace, kBorrowButtonCount> BorrowButtonPlaces{{
    {0, 8, 11, W, H2, "0"},

    {1, 8, 11, W, H2, "00"},
    {1, 96, 11, W, H2, "01"},

    {2, 8, 11, W, H2, "000"},
    {2, 96, 11, W, H, "001"},
    {2, 96, 35, W, H, "010"},
    {2, 192, 11, W, H2, "011"},

    {3, 8, 11, W, H2, "0000"},
    {3, 96, 11, W, H, "0001"},
    {3, 96, 35, W, H, "0010"},
    {3, 96, 59, W, H, "0100"},
    {3, 216, 11, W, H, "0011"},
    {3, 216, 35, W, H, "0101"},
    {3, 216, 59, W, H, "0110"},
    {3, 344, 11, W, H2, "0111"},

    {4, 8, 10, W, H2, "00000"},
    {4, 96, 10, W, H, "00001"},
    {4, 96, 34, W, H, "00010"},
    {4, 96, 58, W, H, "00100"},
    {4, 96, 82, W, H, "01000"},
    {4, 216, 10, W, H, "00011"},
    {4, 216, 34, W, H, "00101"},
    {4, 216, 58, W, H, "01001"},
    {4, 280, 10, W, H, "00110"},
    {4, 280, 34, W, H, "01010"},
    {4, 280, 58, W, H, "01100"},
    {4, 408, 10, W, H, "00111"},
    {4, 408, 34, W, H, "01011"},
    {4, 408, 58, W, H, "01101"},
    {4, 408, 82, W, H, "01110"},
    {4, 520, 10, W, H2, "01111"},
}};

}  // namespace uf_Tarnby
