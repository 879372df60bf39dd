#include "multiplication_lesson.h"

#include "lesson/column_method/question_timing.h"
#include "multiplication_layout.h"
#include "multiplication_walkthrough.h"

namespace uf_Tarnby {

using uf_AnimationEffect::BoxSize;
using namespace question_timing;

bool MultiplicationFitsDigitCount(long long multiplicand, long long multiplier, int digitCountIndex)
{
    if (digitCountIndex < 0 || digitCountIndex >= kDigitCounts) return false;
    const TDigitCountOption& grid = DigitCountOptions[std::size_t(digitCountIndex)];
    return multiplication_layout::FitsTheGrid(multiplicand, multiplier, grid.columns, grid.rows);
}

bool PresentMultiplication(TfMain& main, TObject* sender, int multiplicand, int multiplier)
{
    if (!MultiplicationFitsDigitCount(multiplicand, multiplier, main.DigitCountIndex())) return false;
    if (main.OnPresentingQuestion) main.OnPresentingQuestion(sender, multiplicand, multiplier);
    main.btnShowCalculation->SetVisible(false);
    main.timShowCalculation->SetEnabled(false);
    main.CommonN = multiplicand;
    main.CommonM = multiplier;
    TPanel* grid = main.paneCAL_Left;
    TfAnimation& timeline = *main.fAnimation;
    main.ResetAndClear(sender);
    const double B = BoxSize;
    const double formulaLeft = multiplication_layout::kFormulaColumn * B;
    const uf_AnimationEffect::TNbrArray numbers{double(multiplicand), double(multiplier)};
    timeline.Create_Formula_Animation(grid, formulaLeft, 0, timeline.JobSchedule_StartTime, kFormulaDuration,
                                      numbers, main.aFontName, main.nfSize, TAlphaColors::Black, kTimesSign);
    timeline.AddJobScheduleTime(kFormulaLength);
    const double top = multiplication_layout::kMultiplicandRow * B;
    timeline.Formula_Horizontal_TransformTo_Vertical(grid, formulaLeft, 0, top, grid->Width(), main.aFontName,
                                                     main.nfSize, numbers, kTimesSign,
                                                     double(multiplicand) * multiplier, top);
    timeline.AddJobScheduleTime(kTransformLength);
    const double T = timeline.JobSchedule_StartTime;
    timeline.Start();
    main.timShowCalculation->SetInterval(RevealInterval(main.tbTime_Scale->Value(), T));
    main.timShowCalculation->SetEnabled(true);
    if (main.OnLessonRecorded) main.OnLessonRecorded();
    return true;
}

void ShowMultiplicationWorking(TfMain& main)
{
    if (main.OnShowingWorking) main.OnShowingWorking();
    main.btnShowCalculation->SetVisible(false);
    main.timShowCalculation->SetEnabled(false);
    main.fAnimation->JobSchedule_StartTime = 0;
    const column_method::TWalkthroughStage stage{*main.fAnimation, main.paneCAL_Left, main.nfSize, main.ddDelta,
                                                 main.aFontName, main.WalkthroughPhases};
    RecordMultiplicationWalkthrough(stage, main.paneCAL_Left->Width(), main.CommonN, main.CommonM);
    main.fAnimation->Start();
    if (main.OnLessonRecorded) main.OnLessonRecorded();
}

}  // namespace uf_Tarnby
