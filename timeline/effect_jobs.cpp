// Effect jobs on existing controls: moves, colour and size changes, fade-outs,
// rotations, glows, and rectangles.
#include "job_objects.h"

namespace uf_AnimationEffect {

using namespace jobs;

namespace {
constexpr double kGlowOpacity = 0.9;
constexpr double kGlowSoftness = 0.4;
}  // namespace

// Records two jobs, one for each axis, and returns the number of the X job. 0 means that nothing
// was recorded.
int TfAnimation::MoveXY_ExistLabelAnimation(TControl* T, double aLeft, double aTop, double aStart,
                                            double aDuration)
{
    if (!T) return 0;
    // The X job works on copies, so the Y job starts from the caller's own times whatever
    // RecordJob does to its arguments.
    double start = aStart, duration = aDuration;
    const int zx = RecordJob(Animation_JobType_isMoveX, start, duration);
    // The animation is built only after the job has a number, so a refused job leaves no stray
    // object on the control. The other operations here keep the same order.
    if (!zx) return 0;
    Animation_MoveX[zx] = jobs::NewAnimation(T, kPositionX, duration, true, 0, aLeft);

    const int zy = RecordJob(Animation_JobType_isMoveY, aStart, aDuration);
    // The X job is already in the table at this point, so its number is still returned and the
    // control moves sideways only.
    if (!zy) return zx;
    Animation_MoveY[zy] = jobs::NewAnimation(T, kPositionY, aDuration, true, 0, aTop);
    return zx;
}

// Makes no animation object; the target and the new colour simply wait in the table under the
// job's number.
int TfAnimation::ChangeLabelColor(TControl* T, TAlphaColor aFontColor, double aStart, double aDuration)
{
    if (!T) return 0;
    const int z = RecordJob(Animation_JobType_isChangeLabelColor, aStart, aDuration);
    if (!z) return 0;
    Animation_JobParent[z] = T;
    Animation_LabelColor[z] = aFontColor;
    return z;
}

int TfAnimation::ChangeLabelSize(TControl* T, double aFontSize, double aStart, double aDuration)
{
    if (!T) return 0;
    const int z = RecordJob(Animation_JobType_isChangeLabelSize, aStart, aDuration);
    if (!z) return 0;
    Animation_JobParent[z] = T;
    // The size grows or shrinks from whatever it is when the animation starts, so the 0 passed as
    // start value plays no part.
    Animation_FontSize[z] = jobs::NewAnimation(T, kFontSize, aDuration, true, 0, aFontSize);
    return z;
}

int TfAnimation::Hide_Label_Animation(TControl* T, double aStart, double aDuration)
{
    if (!T) return 0;
    const int z = RecordJob(Animation_JobType_isHideLabel, aStart, aDuration);
    if (!z) return 0;
    Animation_JobParent[z] = T;
    // Fading starts at the current opacity: a control at 0.6 goes from 0.6 to 0 without first
    // jumping to full.
    Animation_Hide[z] = jobs::NewAnimation(T, kOpacity, aDuration, true, 0, 0);
    return z;
}

int TfAnimation::Rotate_Animation(TControl* T, double aRotateAngle, double aStart, double aDuration)
{
    if (!T) return 0;
    const int z = RecordJob(Animation_JobType_isRotate, aStart, aDuration);
    if (!z) return 0;
    Animation_JobParent[z] = T;
    // The angle is where the turn ends, not an amount to add: a control at 30 degrees given 90
    // turns by 60.
    Animation_Rotate[z] = jobs::NewAnimation(T, kRotationAngle, aDuration, true, 0, aRotateAngle);
    return z;
}

int TfAnimation::AddGlowEffect(TControl* T, TAlphaColor aGlowColor, double aStart, double aDuration)
{
    if (!T) return 0;
    const int z = RecordJob(Animation_JobType_isCreateGlowEffect, aStart, aDuration);
    if (!z) return 0;
    Animation_JobParent[z] = T;
    // A glow job refers to itself. Callers pass the returned number to HideGlowEffect, which
    // stores it in the same array to name the glow it means.
    Animation_ReferenceNbr[z] = z;
    auto* glow = new TGlowEffect(T);
    glow->SetParent(T);
    glow->SetEnabled(false);
    glow->SetGlowColor(aGlowColor);
    glow->SetOpacity(kGlowOpacity);
    glow->SetSoftness(kGlowSoftness);
    Animation_GlowEffect[z] = glow;
    return z;
}

// zz is the number that AddGlowEffect returned. It is stored unchecked, and no object is made.
int TfAnimation::HideGlowEffect(int zz, double aStart)
{
    double noDuration = 0;
    const int z = RecordJob(Animation_JobType_isHideGlowEffect, aStart, noDuration);
    if (!z) return 0;
    Animation_ReferenceNbr[z] = zz;
    return z;
}

int TfAnimation::Create_Rectangle_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                            double aDuration, TAlphaColor aColor, double aWidth, double aHeight)
{
    if (!Sender) return 0;
    const int z = RecordJob(Animation_JobType_isRectangle, aStart, aDuration);
    if (!z) return 0;
    // The rectangle is built hidden right away, so a caller can reach it through
    // Animation_Rectangle before the job is due.
    TRectangle* rect = NewHiddenRectangle(Sender, aLeft, aTop, aColor, aWidth, aHeight);
    Animation_Rectangle[z] = rect;
    // From the rectangle's own opacity: a caller that set one detaches this.
    Animation_Opacity[z] = jobs::NewAnimation(rect, kOpacity, aDuration, true, 0, 1);
    return z;
}

// One rectangle shared by two jobs, returning the number of the first. The text, font and
// alignment arguments are ignored, and aFontColor gives both fill and outline.
int TfAnimation::Create_Rectangle_Animation_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                                     double aDuration, double aHideStart, double aHideDuration,
                                                     const QString&, const QString&, double,
                                                     TAlphaColor aFontColor, double aWidth, double aHeight,
                                                     TTextAlign, TTextAlign)
{
    if (!Sender) return 0;
    const int z1 = RecordJob(Animation_JobType_isRectangle, aStart, aDuration);
    if (!z1) return 0;
    TRectangle* rect = NewHiddenRectangle(Sender, aLeft, aTop, aFontColor, aWidth, aHeight);
    Animation_Rectangle[z1] = rect;
    // Starts at a fixed 0 and stops at 0.5, so the rectangle stays half transparent and what lies
    // behind it shows through.
    Animation_Opacity[z1] = jobs::NewAnimation(rect, kOpacity, aDuration, false, 0, 0.5);

    const int z2 = RecordJob(Animation_JobType_isHideRectangle, aHideStart, aHideDuration);
    // Without the second job the rectangle still appears, but nothing recorded here fades it out.
    if (!z2) return z1;
    // Runs from the opacity of the moment: if the fade begins at 0.3, it falls from 0.3 and the
    // 0.5 is not used.
    Animation_Hide[z2] = jobs::NewAnimation(rect, kOpacity, aHideDuration, true, 0.5, 0);
    return z1;
}

}  // namespace uf_AnimationEffect
