#pragma once
// The written method of multiplication recorded on the window's grid in one
// call, each column a stop of the player, from the schedule's present time.
#include "lesson/column_method/walkthrough_parts.h"

namespace uf_Tarnby {

// Records multiplicand × multiplier as it stands in columns on the grid of
// `width` (the grid panel's); nothing when the pair is no multiplication question.
void RecordMultiplicationWalkthrough(const column_method::TWalkthroughStage& stage, double width, int multiplicand,
                                     int multiplier);

}  // namespace uf_Tarnby
