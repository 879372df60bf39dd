// How the lesson fills a classroom's screen: full screen, and the focus view,
// where the exercise-book grid and the row under it (the lesson's progress and
// the show-working button) fill the window. Neither touches the
// lesson: what plays on the grid goes on unchanged while the view changes.
#include "uf_Tarnby.h"

namespace uf_Tarnby {

namespace {
// White kept around the grid in the focus view, so its outer lines and the
// glow of a digit in an edge cell are not cut off.
constexpr double kFocusMargin = 4;

void ShowFocusView(TfMain& main, bool on, const std::vector<TControl*>& also)
{
    if (on) {
        std::vector<TControl*> shown{main.paneCAL_Left, main.btnShowCalculation};
        shown.insert(shown.end(), also.begin(), also.end());
        main.ShowOnly(std::move(shown), kFocusMargin);
    } else {
        main.ShowWhole();
    }
    // The logo and its caption in the corner reach up into the row under a
    // tall grid: the focus view would show a cut-off piece of them.
    main.logoMIRO->SetVisible(!on);
    main.txtMIRO->SetVisible(!on);
}
}  // namespace

bool TfMain::FocusView() const { return !ShownControls().empty() && ShownControls().front() == paneCAL_Left; }

void TfMain::ToggleFullScreen() { SetFullScreen(!FullScreen()); }

void TfMain::ToggleFocusView() { ShowFocusView(*this, !FocusView(), focusViewAlso_); }

void TfMain::SetFocusViewAlso(std::vector<TControl*> controls)
{
    focusViewAlso_ = std::move(controls);
    if (FocusView()) ShowFocusView(*this, true, focusViewAlso_);
}

void TfMain::StepBackFromView()
{
    if (FocusView())
        ShowFocusView(*this, false, focusViewAlso_);
    else if (FullScreen())
        SetFullScreen(false);
}

void TfMain::GridDoubleClicked(QPointF at)
{
    const QRectF grid(paneCAL_Left->X(), paneCAL_Left->Y(), paneCAL_Left->Width(), paneCAL_Left->Height());
    if (grid.contains(at)) ToggleFocusView();
}

}  // namespace uf_Tarnby
