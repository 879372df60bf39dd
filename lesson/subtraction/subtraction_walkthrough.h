#pragma once
// The written method of subtraction shown on the grid, column by column.
#include "lesson/column_method/walkthrough_parts.h"

namespace uf_Tarnby {

void RecordSubtractionWalkthrough(const column_method::TWalkthroughStage& stage, double width, int minuend,
                                  int subtrahend);

}  // namespace uf_Tarnby
