/*
 * Replays a column addition from the units up, recording each column's carry.
 */
#include "carry_pattern.h"

#include <algorithm>

namespace uf_Tarnby {

QString CarryPattern(long long n, long long m)
{
    const int columns = int(std::max(QString::number(n).size(), QString::number(m).size()));
    QString pattern(columns, QLatin1Char('0'));
    long long carry = 0;
    for (int k = columns - 1; k >= 0; --k) {
        carry = (n % 10 + m % 10 + carry) >= 10 ? 1 : 0;
        if (carry) pattern[k] = QLatin1Char('1');
        // The shorter number runs down to 0, so its missing columns add nothing.
        n /= 10;
        m /= 10;
    }
    return pattern;
}

}  // namespace uf_Tarnby
