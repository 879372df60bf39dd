#pragma once
// The carry pattern of a multiplication by one digit, found another way than
// column by column: column k carries exactly when the multiplicand's last
// k + 1 digits times the multiplier reach 10^(k+1), which is when something
// is carried out of it (or, in the highest column, written in front of it).
#include <QString>

namespace tarnby::testing {

inline QString PatternByDefinition(long long multiplicand, int multiplier)
{
    const QString digits = QString::number(multiplicand);
    const int columns = int(digits.size());
    QString pattern(columns, QLatin1Char('0'));
    long long place = 10;
    for (int k = 0; k < columns; ++k, place *= 10)
        if (multiplicand % place * multiplier >= place) pattern[columns - 1 - k] = QLatin1Char('1');
    return pattern;
}

}  // namespace tarnby::testing
