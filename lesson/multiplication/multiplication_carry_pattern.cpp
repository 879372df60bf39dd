/*
 * Works a multiplication by one digit from the units up, noting which columns reach 10.
 */
#include "multiplication_carry_pattern.h"

namespace uf_Tarnby {

QString MultiplicationCarryPattern(long long multiplicand, int multiplier)
{
    if (multiplicand < 0 || multiplier < 0 || multiplier > 9) return {};
    const QString digits = QString::number(multiplicand);
    const qsizetype columns = digits.size();
    QString pattern(columns, QLatin1Char('0'));
    int carry = 0;
    // "25×4": 5×4 is 20, carry 2; 2×4+2 is 10, giving "11".
    for (qsizetype k = columns - 1; k >= 0; --k) {
        const int product = digits[k].digitValue() * multiplier + carry;
        if (product >= 10) pattern[k] = QLatin1Char('1');
        carry = product / 10;
    }
    return pattern;
}

}  // namespace uf_Tarnby
