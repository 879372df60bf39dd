#pragma once
// Multiplication's ways as its part gives them to the diagnosis: no wrong way
// of multiplying is known yet, so its catalogue holds the right way alone and
// it has no diagnostic test.
#include "lesson/diagnosis/wrong_ways.h"

namespace uf_Tarnby {

extern const TDiagnosisPart kMultiplicationWays;

}  // namespace uf_Tarnby
