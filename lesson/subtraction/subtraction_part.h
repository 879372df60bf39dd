#pragma once
// Subtraction as the lesson teaches it: the part the operation list takes.
#include "lesson/column_method/operation.h"

namespace uf_Tarnby {

extern const TOperationPart kSubtraction;

// Two digits never borrow from a 0 (the tens are the minuend's highest):
// borrow-from-zero would be the right method on every question of a
// diagnostic test.
inline constexpr int kMinSubtractionDiagnosticDigits = 3;

}  // namespace uf_Tarnby
