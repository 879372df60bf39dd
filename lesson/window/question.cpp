// A new question: clear the grid and the timeline, draw two addends for the
// pressed pattern, write the sum horizontally, rewrite it in columns, and arm
// the timer that brings back the show-working button.
#include "uf_Tarnby.h"

#include "lesson/column_method/question_timing.h"

#include <algorithm>
#include <cmath>

namespace uf_Tarnby {

using uf_AnimationEffect::BoxSize;
using namespace question_timing;

namespace {
const char* const kFormulaFont = FontNames::InkFree;

}  // namespace

QString TfMain::SenderText(TObject* Sender) const
{
    if (auto* button = dynamic_cast<TButton*>(Sender)) return PatternOf(button);
    if (auto* label = dynamic_cast<TLabel*>(Sender)) return label->Text();
    return {};
}

TNbrArray TfMain::GenerateTWOnumbersForPattern(TObject*, const QString& aCondition)
{
    return operation_->patterns.draw(aCondition, DigitCountIndex() + 1, random_);
}

void TfMain::GenerateNumberAndDisplayFormula(TObject* Sender)
{
    const TNbrArray pair = GenerateTWOnumbersForPattern(Sender, SenderText(Sender));
    if (pair.size() < 2 || pair[0] < 0 || pair[1] < 0) return;  // not a pattern: nothing happens
    PresentQuestion(Sender, pair[0], pair[1]);
}

void TfMain::PresentQuestion(TObject* Sender, int N, int M)
{
    if (OnPresentingQuestion) OnPresentingQuestion(Sender, N, M);
    btnShowCalculation->SetVisible(false);
    timShowCalculation->SetEnabled(false);
    const long long Ans = ResultOf(operation_, N, M);
    const double vWidth = paneCAL_Left->Width();
    CommonN = N;
    CommonM = M;
    CommonOperation = operation_;
    CommonIntegerFormula(paneCAL_Left, 3.0 * BoxSize, 0, N, M);
    // The column form's rows start at the operation's first row.
    const double top = FactsOf(operation_).topRow * BoxSize;
    fAnimation->Formula_Horizontal_TransformTo_Vertical(paneCAL_Left, 3.0 * BoxSize, 0, top, vWidth, aFontName,
                                                        nfSize, {double(N), double(M)}, ShownSign(operation_),
                                                        double(Ans), top);
    fAnimation->AddJobScheduleTime(kTransformLength);
    const double T = fAnimation->JobSchedule_StartTime;
    fAnimation->Start();
    timShowCalculation->SetInterval(RevealInterval(tbTime_Scale->Value(), T));
    timShowCalculation->SetEnabled(true);
    if (OnLessonRecorded) OnLessonRecorded();
}

void TfMain::CommonIntegerFormula(TObject* Sender, double hLeft, double hTop, int NN, int MM)
{
    ResetAndClear(Sender);
    const double jTime = fAnimation->JobSchedule_StartTime;
    fAnimation->Create_Formula_Animation(paneCAL_Left, hLeft, hTop, jTime, kFormulaDuration, {double(NN), double(MM)},
                                         aFontName, nfSize, TAlphaColors::Black, ShownSign(operation_));
    fAnimation->AddJobScheduleTime(kFormulaLength);
}

void TfMain::ResetAndClear(TObject* Sender)
{
    aFontName = QString::fromUtf8(kFormulaFont);
    ClearComponents(Sender);
    fAnimation->Reset();  // also drops every pending job of the old question
    fAnimation->time_Scale = tbTime_Scale->Value() / 100.0;
}

void TfMain::ClearComponents(TObject*) { paneCAL_Left->DestroyComponents(); }

}  // namespace uf_Tarnby
