#pragma once
// Where a column addition carries.
#include <QString>

namespace uf_Tarnby {

// One character per column of the longer addend, the highest first: "1" where
// the column carries, the carry that comes in counted ("95+5" is "11").
QString CarryPattern(long long first, long long second);

}  // namespace uf_Tarnby
