// Label jobs: a hidden label that, when due, fades in while its font grows
// from four fifths of its size to the full size.
#include "uf_AnimationEffect.h"

namespace uf_AnimationEffect {

namespace {
const QString kOpacity = QStringLiteral("Opacity");
const QString kFontSize = QStringLiteral("Font.Size");
const QString kPositionX = QStringLiteral("Position.X");
const QString kPositionY = QStringLiteral("Position.Y");
constexpr double kGrowFrom = 4.0 / 5.0;

TLabel* NewHiddenLabel(TControl* Sender, double aLeft, double aTop, const QString& aChar, const QString& aFontName,
                       double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                       TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    auto* label = new TLabel(Sender);
    label->SetParent(Sender);
    label->SetPosition(aLeft, aTop);
    label->SetText(aChar);
    label->SetStyledSettings(0);
    label->SetFontFamily(aFontName);
    label->SetFontSize(aFontSize * kGrowFrom);
    label->SetFontColor(aFontColor);
    label->SetAutoSize(false);
    label->SetSize(aWidth, aHeight);
    label->SetHorzAlign(aHorzAlign);
    label->SetVertAlign(aVertAlign);
    label->SetVisible(false);
    return label;
}
}  // namespace

void TfAnimation::Create_Label_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                         double aDuration, const QString& aChar, const QString& aFontName,
                                         double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                                         TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    if (!Sender) return;
    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return;
    TLabel* label = NewHiddenLabel(Sender, aLeft, aTop, aChar, aFontName, aFontSize, aFontColor, aWidth, aHeight,
                                   aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    TFloatAnimation* grow = NewAnimation(label, kFontSize, aDuration / 2);
    grow->SetStartFromCurrent(true);
    grow->SetStopValue(aFontSize);
    Animation_FontSize[z] = grow;
    TFloatAnimation* fade = NewAnimation(label, kOpacity, aDuration);
    fade->SetStartFromCurrent(false);
    fade->SetStartValue(0);
    fade->SetStopValue(1);
    Animation_Opacity[z] = fade;
}

void TfAnimation::Create_Label_Animation_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                                  double aDuration, double aHideStart, double aHideDuration,
                                                  const QString& aChar, const QString& aFontName, double aFontSize,
                                                  TAlphaColor aFontColor, double aWidth, double aHeight,
                                                  TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    if (!Sender) return;
    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return;
    TLabel* label = NewHiddenLabel(Sender, aLeft, aTop, aChar, aFontName, aFontSize, aFontColor, aWidth, aHeight,
                                   aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    TFloatAnimation* grow = NewAnimation(label, kFontSize, aDuration / 2);
    grow->SetStartFromCurrent(true);
    grow->SetStopValue(aFontSize);
    Animation_FontSize[z] = grow;
    // Runs from the label's current opacity (1 for a new label) down to 0.75.
    TFloatAnimation* fade = NewAnimation(label, kOpacity, aDuration);
    fade->SetStartFromCurrent(true);
    fade->SetStartValue(0);
    fade->SetStopValue(0.75);
    Animation_Opacity[z] = fade;

    const int z2 = RecordJob(Animation_JobType_isHideLabel, aHideStart, aHideDuration);
    if (!z2) return;
    TFloatAnimation* hide = NewAnimation(label, kOpacity, aHideDuration);
    hide->SetStartFromCurrent(true);
    hide->SetStartValue(1);
    hide->SetStopValue(0);
    Animation_Hide[z2] = hide;
}

void TfAnimation::Create_Label_Animation_Right(TControl* Sender, double aLeft, double aTop, double aStart,
                                               double aDuration, const QString& aChar, const QString& aFontName,
                                               double aFontSize, TAlphaColor aFontColor, double /*aWidth*/,
                                               double aHeight, TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    if (!Sender) return;
    // aLeft is the right edge of the text.
    TBitmap bitmap;
    bitmap.Canvas.Font.Family = aFontName;
    bitmap.Canvas.Font.Size = aFontSize * kGrowFrom;
    const double w = bitmap.Canvas.TextWidth(aChar);

    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return;
    TLabel* label = NewHiddenLabel(Sender, aLeft - w, aTop, aChar, aFontName, aFontSize, aFontColor,
                                   aFontSize / 6 + w, aHeight, aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    TFloatAnimation* grow = NewAnimation(label, kFontSize, aDuration / 3);
    grow->SetStartFromCurrent(true);
    grow->SetStopValue(aFontSize);
    Animation_FontSize[z] = grow;
    TFloatAnimation* fade = NewAnimation(label, kOpacity, aDuration);
    fade->SetStartFromCurrent(false);
    fade->SetStartValue(0);
    fade->SetStopValue(1);
    Animation_Opacity[z] = fade;
}

void TfAnimation::Create_Label_Animation_Vertical(TControl* Sender, double aLeft, double aTop, double aStart,
                                                  double aDuration, const QString& aText, const QString& aFontName,
                                                  double aFontSize, TAlphaColor aFontColor, double aWidth,
                                                  double aHeight, TTextAlign, TTextAlign)
{
    for (qsizetype i = 0; i < aText.size(); ++i)
        Create_Label_Animation(Sender, aLeft, aTop + double(i) * aHeight, aStart, aDuration, aText.mid(i, 1),
                               aFontName, aFontSize, aFontColor, aWidth, aHeight, TTextAlign::Center,
                               TTextAlign::Center);
}

void TfAnimation::Create_Label_Animation_Horizontal(TControl* Sender, double aLeft, double aTop, double aStart,
                                                    double aDuration, const QString& aText,
                                                    const QString& aFontName, double aFontSize,
                                                    TAlphaColor aFontColor, double aWidth, double aHeight,
                                                    TTextAlign, TTextAlign)
{
    for (qsizetype i = 0; i < aText.size(); ++i)
        Create_Label_Animation(Sender, aLeft + double(i) * aWidth, aTop, aStart, aDuration, aText.mid(i, 1),
                               aFontName, aFontSize, aFontColor, aWidth, aHeight, TTextAlign::Center,
                               TTextAlign::Center);
}

void TfAnimation::Create_Label_Animation_Vertical_And_Hide(TControl* Sender, double aLeft, double aTop,
                                                           double aStart, double aDuration, double aHideStart,
                                                           double aHideDuration, const QString& aText,
                                                           const QString& aFontName, double aFontSize,
                                                           TAlphaColor aFontColor, double aWidth, double aHeight,
                                                           TTextAlign, TTextAlign)
{
    for (qsizetype i = 0; i < aText.size(); ++i)
        Create_Label_Animation_And_Hide(Sender, aLeft, aTop + double(i) * aHeight, aStart, aDuration, aHideStart,
                                        aHideDuration, aText.mid(i, 1), aFontName, aFontSize, aFontColor, aWidth,
                                        aHeight, TTextAlign::Center, TTextAlign::Center);
}

void TfAnimation::Create_Label_Animation_Horizontal_And_Hide(TControl* Sender, double aLeft, double aTop,
                                                             double aStart, double aDuration, double aHideStart,
                                                             double aHideDuration, const QString& aText,
                                                             const QString& aFontName, double aFontSize,
                                                             TAlphaColor aFontColor, double aWidth,
                                                             double aHeight, TTextAlign, TTextAlign)
{
    for (qsizetype i = 0; i < aText.size(); ++i)
        Create_Label_Animation_And_Hide(Sender, aLeft + double(i) * aWidth, aTop, aStart, aDuration, aHideStart,
                                        aHideDuration, aText.mid(i, 1), aFontName, aFontSize, aFontColor, aWidth,
                                        aHeight, TTextAlign::Center, TTextAlign::Center);
}

void TfAnimation::Create_Label_Animations(TControl* Sender, double aLeft, double aTop, double aWidth,
                                          double aHeight, const QString& aChar, const QString& aFontName,
                                          double aFontSize, TAlphaColor aFontColor, double aStart,
                                          double aDuration, TTextAlign aHorzAlign, TTextAlign aVertAlign,
                                          const std::vector<TAnimationRecord>& aAnimationSets)
{
    if (!Sender) return;
    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return;
    TLabel* label = NewHiddenLabel(Sender, aLeft, aTop, aChar, aFontName, aFontSize, aFontColor, aWidth, aHeight,
                                   aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    // Entry durations are taken as given, not scaled. The step enables the
    // growth, the moves and the closing fade-in of this job; an opacity entry
    // is made but its column goes to the fade-in, so it never runs.
    for (const TAnimationRecord& entry : aAnimationSets) {
        switch (entry.AnimationType) {
        case isFontSizeAnimation: {
            TFloatAnimation* a = NewAnimation(label, kFontSize, entry.aDuration / 2);
            a->SetStartFromCurrent(true);
            a->SetStopValue(entry.aFontSize);
            Animation_FontSize[z] = a;
            break;
        }
        case isOpacityAnimation: {
            TFloatAnimation* a = NewAnimation(label, kOpacity, entry.aDuration);
            a->SetStartFromCurrent(true);
            a->SetStartValue(0);
            a->SetStopValue(entry.aStopValue);
            Animation_Opacity[z] = a;
            break;
        }
        case isMoveXAnimation: {
            TFloatAnimation* a = NewAnimation(label, kPositionX, entry.aDuration);
            a->SetStartFromCurrent(true);
            a->SetStartValue(0);
            a->SetStopValue(entry.aStopX);
            Animation_MoveX[z] = a;
            break;
        }
        case isMoveYAnimation: {
            TFloatAnimation* a = NewAnimation(label, kPositionY, entry.aDuration);
            a->SetStartFromCurrent(true);
            a->SetStartValue(0);
            a->SetStopValue(entry.aStopY);
            Animation_MoveY[z] = a;
            break;
        }
        default: break;
        }
    }
    TFloatAnimation* fade = NewAnimation(label, kOpacity, aDuration);
    fade->SetStartFromCurrent(false);
    fade->SetStartValue(0);
    fade->SetStopValue(1);
    Animation_Opacity[z] = fade;
}

}  // namespace uf_AnimationEffect
