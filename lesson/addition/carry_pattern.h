#pragma once
// Where a column addition carries, and two addends that carry where a
// pattern says.
#include <QString>
#include <random>
#include <vector>

namespace uf_Tarnby {

// One character per column of the longer addend, the highest first: "1" where
// the column carries, the carry that comes in counted ("95+5" is "11").
QString CarryPattern(long long first, long long second);

// Two addends that carry exactly where the pattern says ("0110": the tens and
// hundreds carry), or {-1, -1} when the pattern is none; a character that is
// not a digit throws std::invalid_argument. The pattern buttons draw through it.
std::vector<int> DrawAddendsForPattern(const QString& pattern, std::mt19937& random);

}  // namespace uf_Tarnby
