#pragma once
// How large the numbers of a multiplication question may be: a multiplicand
// as long as the other lessons' numbers, a multiplier of one or two digits,
// and the one-digit multipliers whose carries the pattern panels teach.
#include "lesson/questions/own_question.h"

namespace uf_Tarnby {

inline constexpr int kMaxMultiplicandDigits = kMaxAddendDigits;
inline constexpr int kMaxMultiplierDigits = 2;

// 0 and 1 never carry, so the panels start at 2.
inline constexpr int kLowestPatternMultiplier = 2;
inline constexpr int kHighestPatternMultiplier = 9;

// 10 to the power: the first number that needs one more digit.
constexpr long long PowerOfTen(int power)
{
    long long v = 1;
    for (int i = 0; i < power; ++i) v *= 10;
    return v;
}

// Whether the grid can write the pair: 0 to 99999 times 0 to 99.
constexpr bool IsMultiplicationQuestion(long long multiplicand, long long multiplier)
{
    return multiplicand >= 0 && multiplicand < PowerOfTen(kMaxMultiplicandDigits) && multiplier >= 0 &&
           multiplier < PowerOfTen(kMaxMultiplierDigits);
}

}  // namespace uf_Tarnby
