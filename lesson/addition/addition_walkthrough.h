#pragma once
// The written method of addition shown on the grid, column by column.
#include "lesson/column_method/walkthrough_parts.h"

namespace uf_Tarnby {

void RecordAdditionWalkthrough(const column_method::TWalkthroughStage& stage, double width, int first, int second);

}  // namespace uf_Tarnby
