// Effect jobs on existing controls: moves, colour and size changes, fade-outs,
// rotations, glows, and rectangles.
#include "uf_AnimationEffect.h"

namespace uf_AnimationEffect {

namespace {
const QString kOpacity = QStringLiteral("Opacity");
const QString kFontSize = QStringLiteral("Font.Size");
const QString kPositionX = QStringLiteral("Position.X");
const QString kPositionY = QStringLiteral("Position.Y");
const QString kRotationAngle = QStringLiteral("RotationAngle");
constexpr double kGlowOpacity = 0.9;
constexpr double kGlowSoftness = 0.4;
}  // namespace

void TfAnimation::MoveXY_ExistLabelAnimation(TControl* T, double aLeft, double aTop, double aStart,
                                             double aDuration)
{
    if (!T) return;
    double start = aStart, duration = aDuration;
    const int zx = RecordJob(Animation_JobType_isMoveX, start, duration);
    if (!zx) return;
    TFloatAnimation* x = NewAnimation(T, kPositionX, duration);
    x->SetStartFromCurrent(true);
    x->SetStartValue(0);
    x->SetStopValue(aLeft);
    Animation_MoveX[zx] = x;

    const int zy = RecordJob(Animation_JobType_isMoveY, aStart, aDuration);
    if (!zy) return;
    TFloatAnimation* y = NewAnimation(T, kPositionY, aDuration);
    y->SetStartFromCurrent(true);
    y->SetStartValue(0);
    y->SetStopValue(aTop);
    Animation_MoveY[zy] = y;
}

void TfAnimation::ChangeLabelColor(TControl* T, TAlphaColor aFontColor, double aStart, double aDuration)
{
    if (!T) return;
    const int z = RecordJob(Animation_JobType_isChangeLabelColor, aStart, aDuration);
    if (!z) return;
    Animation_JobParent[z] = T;
    Animation_LabelColor[z] = aFontColor;
}

void TfAnimation::ChangeLabelSize(TControl* T, double aFontSize, double aStart, double aDuration)
{
    if (!T) return;
    const int z = RecordJob(Animation_JobType_isChangeLabelSize, aStart, aDuration);
    if (!z) return;
    Animation_JobParent[z] = T;
    TFloatAnimation* a = NewAnimation(T, kFontSize, aDuration);
    a->SetStartFromCurrent(true);
    a->SetStopValue(aFontSize);
    Animation_FontSize[z] = a;
}

void TfAnimation::Hide_Label_Animation(TControl* T, double aStart, double aDuration)
{
    if (!T) return;
    const int z = RecordJob(Animation_JobType_isHideLabel, aStart, aDuration);
    if (!z) return;
    Animation_JobParent[z] = T;
    TFloatAnimation* a = NewAnimation(T, kOpacity, aDuration);
    a->SetStartFromCurrent(true);
    a->SetStopValue(0);
    Animation_Hide[z] = a;
}

void TfAnimation::Rotate_Animation(TControl* T, double aRotateAngle, double aStart, double aDuration)
{
    if (!T) return;
    const int z = RecordJob(Animation_JobType_isRotate, aStart, aDuration);
    if (!z) return;
    Animation_JobParent[z] = T;
    TFloatAnimation* a = NewAnimation(T, kRotationAngle, aDuration);
    a->SetStartFromCurrent(true);
    a->SetStopValue(aRotateAngle);
    Animation_Rotate[z] = a;
}

void TfAnimation::AddGlowEffect(TControl* T, TAlphaColor aGlowColor, double aStart, double aDuration)
{
    if (!T) return;
    const int z = RecordJob(Animation_JobType_isCreateGlowEffect, aStart, aDuration);
    if (!z) return;
    Animation_JobParent[z] = T;
    Animation_ReferenceNbr[z] = z;
    auto* glow = new TGlowEffect(T);
    glow->SetParent(T);
    glow->SetEnabled(false);
    glow->SetGlowColor(aGlowColor);
    glow->SetOpacity(kGlowOpacity);
    glow->SetSoftness(kGlowSoftness);
    Animation_GlowEffect[z] = glow;
}

void TfAnimation::HideGlowEffect(int zz, double aStart)
{
    double noDuration = 0;
    const int z = RecordJob(Animation_JobType_isHideGlowEffect, aStart, noDuration);
    if (!z) return;
    Animation_ReferenceNbr[z] = zz;
}

void TfAnimation::Create_Rectangle_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                             double aDuration, TAlphaColor aColor, double aWidth, double aHeight)
{
    if (!Sender) return;
    const int z = RecordJob(Animation_JobType_isRectangle, aStart, aDuration);
    if (!z) return;
    auto* rect = new TRectangle(Sender);
    rect->SetParent(Sender);
    rect->SetPosition(aLeft, aTop);
    rect->SetFillColor(aColor);
    rect->SetStrokeColor(aColor);
    rect->SetSize(aWidth, aHeight);
    rect->SetVisible(false);
    Animation_Rectangle[z] = rect;
    TFloatAnimation* fade = NewAnimation(rect, kOpacity, aDuration);
    fade->SetStartFromCurrent(true);
    fade->SetStartValue(0);
    fade->SetStopValue(1);
    Animation_Opacity[z] = fade;
}

void TfAnimation::Create_Rectangle_Animation_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                                      double aDuration, double aHideStart, double aHideDuration,
                                                      const QString&, const QString&, double,
                                                      TAlphaColor aFontColor, double aWidth, double aHeight,
                                                      TTextAlign, TTextAlign)
{
    if (!Sender) return;
    const int z1 = RecordJob(Animation_JobType_isRectangle, aStart, aDuration);
    if (!z1) return;
    auto* rect = new TRectangle(Sender);
    rect->SetParent(Sender);
    rect->SetPosition(aLeft, aTop);
    rect->SetFillColor(aFontColor);
    rect->SetStrokeColor(aFontColor);
    rect->SetSize(aWidth, aHeight);
    rect->SetVisible(false);
    Animation_Rectangle[z1] = rect;
    TFloatAnimation* fade = NewAnimation(rect, kOpacity, aDuration);
    fade->SetStartFromCurrent(false);
    fade->SetStartValue(0);
    fade->SetStopValue(0.5);
    Animation_Opacity[z1] = fade;

    const int z2 = RecordJob(Animation_JobType_isHideRectangle, aHideStart, aHideDuration);
    if (!z2) return;
    TFloatAnimation* hide = NewAnimation(rect, kOpacity, aHideDuration);
    hide->SetStartFromCurrent(true);
    hide->SetStartValue(0.5);
    hide->SetStopValue(0);
    Animation_Hide[z2] = hide;
}

}  // namespace uf_AnimationEffect
