#pragma once
// A number's digits by place, as the column ways read them.
#include <vector>

namespace uf_Tarnby {

// The digits, the units first; 0 has one digit.
inline std::vector<int> DigitsByPlace(int value)
{
    std::vector<int> digits;
    do {
        digits.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

inline int TenTo(int power)
{
    int v = 1;
    for (int i = 0; i < power; ++i) v *= 10;
    return v;
}

}  // namespace uf_Tarnby
