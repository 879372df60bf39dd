#pragma once
// Multiplication as the lesson teaches it: the part the operation list takes.
#include "lesson/column_method/operation.h"

namespace uf_Tarnby {

extern const TOperationPart kMultiplication;

}  // namespace uf_Tarnby
