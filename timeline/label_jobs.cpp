// Label jobs: a hidden label that, when due, fades in while its font grows
// from four fifths of its size to the full size.
#include "job_objects.h"

namespace uf_AnimationEffect {

using namespace jobs;

namespace {
// Shared by NewHiddenLabel and by the text measurement in Create_Label_Animation_Right. Both must
// use the same factor, or the measured width would no longer belong to the size the label starts
// with.
constexpr double kGrowFrom = 4.0 / 5.0;

// Builds the label completely at recording time, so that when the job comes due CarryOut only has
// to show it and enable its animations. Callers call RecordJob first: a refused job then leaves no
// stray label behind.
TLabel* NewHiddenLabel(TControl* Sender, double aLeft, double aTop, const QString& aChar, const QString& aFontName,
                       double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                       TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    // Sender is both owner and parent; nothing in this file deletes the label.
    auto* label = new TLabel(Sender);
    label->SetParent(Sender);
    label->SetPosition(aLeft, aTop);
    // As in FireMonkey, an empty set of styled settings lets the family, size and colour set below
    // win over those of the style.
    label->SetStyledSettings(0);
    label->SetFontFamily(aFontName);
    label->SetFontSize(aFontSize * kGrowFrom);
    label->SetFontColor(aFontColor);
    // With automatic sizing left on, the box could shrink to its text and the alignments would
    // have no room to work in.
    label->SetAutoSize(false);
    label->SetSize(aWidth, aHeight);
    label->SetHorzAlign(aHorzAlign);
    label->SetVertAlign(aVertAlign);
    // The text last: it is measured once, in the face and size it is drawn in.
    label->SetText(aChar);
    // CarryOut makes the label visible when its job is due.
    label->SetVisible(false);
    return label;
}

// The pop of a new label: its font grows from four fifths to the full size
// (over growthDuration) while it fades in from transparent.
void AddPop(int z, TLabel* label, double aFontSize, double growthDuration, double fadeDuration)
{
    // The flag true makes the growth start from the label's own size, so the 0 after it is not
    // used. It relies on NewHiddenLabel having set four fifths: for aFontSize 40 the label is made
    // at 32 and grows to 40.
    Animation_FontSize[z] = jobs::NewAnimation(label, kFontSize, growthDuration, true, 0, aFontSize);
    // Here the flag is false, so the fade does start from the given 0.
    Animation_Opacity[z] = jobs::NewAnimation(label, kOpacity, fadeDuration, false, 0, 1);
}
}  // namespace

// Records one label job and returns its number, which callers use to find the label again in
// Animation_Label. A null Sender is turned away before RecordJob, so it costs no slot in the
// table.
int TfAnimation::Create_Label_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                        double aDuration, const QString& aChar, const QString& aFontName,
                                        double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                                        TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    if (!Sender) return 0;
    // RecordJob scales aStart and aDuration in place, so everything below works with scaled times.
    // With time_Scale 0.5 and a duration of 2, the fade lasts 1 second and the growth 0.5. Callers
    // must pass unscaled values, or the scale would be applied twice.
    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return 0;
    TLabel* label = NewHiddenLabel(Sender, aLeft, aTop, aChar, aFontName, aFontSize, aFontColor, aWidth, aHeight,
                                   aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    AddPop(z, label, aFontSize, aDuration / 2, aDuration);
    return z;
}

// Records two jobs on one label: the appearance in slot z and the fade-out in slot z2. aHideStart
// is a time on the schedule like aStart, not a delay after it, and is scaled separately. Only z is
// returned.
int TfAnimation::Create_Label_Animation_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                                 double aDuration, double aHideStart, double aHideDuration,
                                                 const QString& aChar, const QString& aFontName, double aFontSize,
                                                 TAlphaColor aFontColor, double aWidth, double aHeight,
                                                 TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    if (!Sender) return 0;
    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return 0;
    TLabel* label = NewHiddenLabel(Sender, aLeft, aTop, aChar, aFontName, aFontSize, aFontColor, aWidth, aHeight,
                                   aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    Animation_FontSize[z] = jobs::NewAnimation(label, kFontSize, aDuration / 2, true, 0, aFontSize);
    // Runs from the label's current opacity (1 for a new label) down to 0.75.
    Animation_Opacity[z] = jobs::NewAnimation(label, kOpacity, aDuration, true, 0, 0.75);

    const int z2 = RecordJob(Animation_JobType_isHideLabel, aHideStart, aHideDuration);
    // When the second job is refused, for instance because the label took the last free slot, the
    // label stays without a fade-out and its own job remains valid.
    if (!z2) return z;
    // Fades from whatever opacity the label has by then. The animation sits in the hide job's own
    // slot, because CarryOut looks it up under that job's number.
    Animation_Hide[z2] = jobs::NewAnimation(label, kOpacity, aHideDuration, true, 1, 0);
    return z;
}

// Places a label by the right end of its text instead of the left. The width argument is ignored;
// the box is sized from the measured text.
int TfAnimation::Create_Label_Animation_Right(TControl* Sender, double aLeft, double aTop, double aStart,
                                              double aDuration, const QString& aChar, const QString& aFontName,
                                              double aFontSize, TAlphaColor aFontColor, double /*aWidth*/,
                                              double aHeight, TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    if (!Sender) return 0;
    // aLeft is the right edge of the text.
    TBitmap bitmap;
    bitmap.Canvas.Font.Family = aFontName;
    // Measured at the size the label is created with, not the full size.
    bitmap.Canvas.Font.Size = aFontSize * kGrowFrom;
    const double w = bitmap.Canvas.TextWidth(aChar);

    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return 0;
    // The box starts w to the left of aLeft and is a sixth of the font size wider than the text.
    // With aFontSize 30 and w 40 it runs from aLeft - 40 to aLeft + 5.
    TLabel* label = NewHiddenLabel(Sender, aLeft - w, aTop, aChar, aFontName, aFontSize, aFontColor,
                                   aFontSize / 6 + w, aHeight, aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    // The growth takes a third of the duration here, against half in Create_Label_Animation.
    AddPop(z, label, aFontSize, aDuration / 3, aDuration);
    return z;
}

// Writes the text downwards, one label job per character, all with the same start. The alignment
// arguments are ignored: each character is centred in its own cell.
void TfAnimation::Create_Label_Animation_Vertical(TControl* Sender, double aLeft, double aTop, double aStart,
                                                  double aDuration, const QString& aText, const QString& aFontName,
                                                  double aFontSize, TAlphaColor aFontColor, double aWidth,
                                                  double aHeight, TTextAlign, TTextAlign)
{
    // Cells are aHeight apart: with aTop 10 and aHeight 40 the third character stands at 90. Times
    // are passed on unscaled, since each call scales its own copy. Once the table is full the
    // remaining calls record nothing; an empty text records nothing either.
    for (qsizetype i = 0; i < aText.size(); ++i)
        Create_Label_Animation(Sender, aLeft, aTop + double(i) * aHeight, aStart, aDuration, aText.mid(i, 1),
                               aFontName, aFontSize, aFontColor, aWidth, aHeight, TTextAlign::Center,
                               TTextAlign::Center);
}

// The same as the vertical form, but the cells advance to the right by aWidth.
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

// A column of characters that appear together and later fade out together. Each character takes
// two slots, label and then hide, so a text of 5 uses 10.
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

// The row form of the above, with the same cost of two slots per character.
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

// Lets the caller choose the growth and the moves through a list. No growth is added by default:
// without a font size entry the label stays at four fifths of aFontSize. The aStart of an entry is
// not read; all the animations start with the job.
int TfAnimation::Create_Label_Animations(TControl* Sender, double aLeft, double aTop, double aWidth,
                                         double aHeight, const QString& aChar, const QString& aFontName,
                                         double aFontSize, TAlphaColor aFontColor, double aStart,
                                         double aDuration, TTextAlign aHorzAlign, TTextAlign aVertAlign,
                                         const std::vector<TAnimationRecord>& aAnimationSets)
{
    if (!Sender) return 0;
    const int z = RecordJob(Animation_JobType_isLabel, aStart, aDuration);
    if (!z) return 0;
    TLabel* label = NewHiddenLabel(Sender, aLeft, aTop, aChar, aFontName, aFontSize, aFontColor, aWidth, aHeight,
                                   aHorzAlign, aVertAlign);
    Animation_Label[z] = label;
    // Entry durations are taken as given, not scaled. The step enables the
    // growth, the moves and the closing fade-in of this job; an opacity entry
    // is made but its column goes to the fade-in, so it never runs.
    for (const TAnimationRecord& entry : aAnimationSets) {
        switch (entry.AnimationType) {
        case isFontSizeAnimation:
            // Half the entry's duration, in line with the growth of Create_Label_Animation. A
            // second entry of the same kind replaces the first in its column, and the step then
            // enables only the later one.
            Animation_FontSize[z] = jobs::NewAnimation(label, kFontSize, entry.aDuration / 2, true, 0, entry.aFontSize);
            break;
        case isOpacityAnimation:
            Animation_Opacity[z] = jobs::NewAnimation(label, kOpacity, entry.aDuration, true, 0, entry.aStopValue);
            break;
        case isMoveXAnimation:
            // aStopX is a position inside the parent, not a distance: the label glides from aLeft
            // to aStopX.
            Animation_MoveX[z] = jobs::NewAnimation(label, kPositionX, entry.aDuration, true, 0, entry.aStopX);
            break;
        case isMoveYAnimation:
            Animation_MoveY[z] = jobs::NewAnimation(label, kPositionY, entry.aDuration, true, 0, entry.aStopY);
            break;
        default: break;
        }
    }
    // Must follow the loop so that this fade-in has the last word on the opacity column. Unlike
    // the entries' durations, aDuration has been scaled by RecordJob.
    Animation_Opacity[z] = jobs::NewAnimation(label, kOpacity, aDuration, false, 0, 1);
    return z;
}

}  // namespace uf_AnimationEffect
