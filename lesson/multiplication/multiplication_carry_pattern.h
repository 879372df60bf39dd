#pragma once
// Where a multiplication by one digit carries.
#include <QString>

namespace uf_Tarnby {

// One character per column of the multiplicand, the highest first: "1" where
// the column's product, with the carry that comes in, reaches 10. "347×6" is
// "111" (42, 28, 20); "1005×7" is "0001". The highest column counts although
// it writes its whole product rather than carrying it. Nothing when the
// multiplier is not one digit or the multiplicand is negative.
QString MultiplicationCarryPattern(long long multiplicand, int multiplier);

}  // namespace uf_Tarnby
