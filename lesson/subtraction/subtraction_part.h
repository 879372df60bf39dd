#pragma once
// Subtraction as the lesson teaches it: the part the operation list takes.
#include "lesson/column_method/operation.h"

namespace uf_Tarnby {

extern const TOperationPart kSubtraction;

}  // namespace uf_Tarnby
