// The show-working button and the timer that brings it back.
#include "uf_Tarnby.h"

#include "lesson/column_method/walkthrough_parts.h"

namespace uf_Tarnby {

void TfMain::ShowCalculation(TObject*)
{
    if (OnShowingWorking) OnShowingWorking();
    btnShowCalculation->SetVisible(false);
    // Left armed, the timer could bring the button back while the working plays.
    timShowCalculation->SetEnabled(false);
    // The walkthrough's times count from this press, not from the end of the question's animation.
    fAnimation->JobSchedule_StartTime = 0;
    const column_method::TWalkthroughStage stage{*fAnimation, paneCAL_Left, nfSize, ddDelta, aFontName,
                                                 WalkthroughPhases};
    // The operation and numbers are those PresentQuestion stored, so the working matches the
    // question on the grid.
    CommonOperation->walkthrough(stage, paneCAL_Left->Width(), CommonN, CommonM);
    fAnimation->Start();
    if (OnLessonRecorded) OnLessonRecorded();
}

void TfMain::timShowCalculationTimer(TObject*)
{
    timShowCalculation->SetEnabled(false);  // once per arming
    btnShowCalculation->SetVisible(true);
}

}  // namespace uf_Tarnby
