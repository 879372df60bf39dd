#include "two_digit_multiplication.h"

#include "multiplication_limits.h"

namespace uf_Tarnby {

std::vector<int> DrawTwoDigitMultiplication(int digits, std::mt19937& random)
{
    if (digits < 1 || digits > kMaxMultiplicandDigits) return {-1, -1};
    const int lowest = int(PowerOfTen(digits - 1));
    const int multiplicand = std::uniform_int_distribution<int>(lowest, lowest * 10 - 1)(random);
    // The two digits drawn apart: a 0 in the units would make a row of zeros.
    std::uniform_int_distribution<int> nonZeroDigit(1, 9);
    const int tens = nonZeroDigit(random);
    const int units = nonZeroDigit(random);
    return {multiplicand, tens * 10 + units};
}

}  // namespace uf_Tarnby
