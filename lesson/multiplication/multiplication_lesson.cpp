/*
 * Looks up the columns and rows of a digit-count option's grid and lets a question reach the
 * window only if the layout says the pair fits them.
 */
#include "multiplication_lesson.h"

#include "multiplication_layout.h"
#include "multiplication_part.h"

namespace uf_Tarnby {

bool MultiplicationFitsDigitCount(long long multiplicand, long long multiplier, int digitCountIndex)
{
    if (digitCountIndex < 0 || digitCountIndex >= kDigitCounts) return false;
    const TDigitCountOption& grid = DigitCountOptions[std::size_t(digitCountIndex)];
    return multiplication_layout::FitsTheGrid(multiplicand, multiplier, grid.columns, grid.rows);
}

bool PresentMultiplication(TfMain& main, TObject* sender, int multiplicand, int multiplier)
{
    // Tested before the window is touched, so a refused pair changes neither operation nor
    // question.
    if (!MultiplicationFitsDigitCount(multiplicand, multiplier, main.DigitCountIndex())) return false;
    main.ChooseOperation(kMultiplication);
    main.PresentQuestion(sender, multiplicand, multiplier);
    return true;
}

}  // namespace uf_Tarnby
