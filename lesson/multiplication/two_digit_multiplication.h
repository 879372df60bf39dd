#pragma once
// A multiplication by a two-digit number, for the lesson's second step.
#include <random>
#include <vector>

namespace uf_Tarnby {

// A multiplicand of `digits` digits (no leading zero, so a one-digit one is 1
// to 9) and a multiplier from 11 to 99 whose units are not 0, evenly over
// every such pair: {multiplicand, multiplier}. {-1, -1} for a digit count
// outside 1 to 5.
std::vector<int> DrawTwoDigitMultiplication(int digits, std::mt19937& random);

}  // namespace uf_Tarnby
