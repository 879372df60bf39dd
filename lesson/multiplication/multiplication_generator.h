#pragma once
// A multiplication by one digit that carries exactly where a pattern says.
#include <QString>
#include <random>
#include <vector>

namespace uf_Tarnby {

// A multiplicand of as many digits as the pattern has characters (no leading
// zero, so a one-digit one is 1 to 9) and a multiplier from 2 to 9 whose
// columns carry exactly as MultiplicationCarryPattern says, drawn evenly over
// every such pair: {multiplicand, multiplier}. {-1, -1} when the pattern is
// none a panel offers (empty, a character other than 0 and 1, more than five
// columns) or no pair fits it; every pattern of one to five columns has pairs.
std::vector<int> DrawMultiplicationForPattern(const QString& pattern, std::mt19937& random);

// How many pairs the generator draws from for the pattern: 0 for a pattern
// no panel offers.
long long CountMultiplicationsForPattern(const QString& pattern);

}  // namespace uf_Tarnby
