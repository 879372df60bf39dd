#pragma once
// Addition's ways column by column, the right method and the catalogue's
// wrong ones, and its diagnostic test's questions: what its part gives the
// diagnosis.
#include "lesson/diagnosis/wrong_ways.h"

namespace uf_Tarnby {

extern const TDiagnosisPart kAdditionWays;

}  // namespace uf_Tarnby
