#pragma once
// A multiplication on the window's grid, presented and worked as the other
// operations' questions are: the formula "347 × 6" written and rewritten in
// columns, and the walkthrough with its stops for the lesson player.
#include "lesson/window/uf_Tarnby.h"

namespace uf_Tarnby {

// Whether the digit-count option's grid (0 = one digit) holds the question.
bool MultiplicationFitsDigitCount(long long multiplicand, long long multiplier, int digitCountIndex);

// Presents multiplicand × multiplier on the grid in force as a pattern button
// presents a question, the multiplication lesson chosen first.
// False, and nothing done, when the pair is no multiplication question or
// the grid cannot hold it.
bool PresentMultiplication(TfMain& main, TObject* sender, int multiplicand, int multiplier);

}  // namespace uf_Tarnby
