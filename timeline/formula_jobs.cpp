// A two-operand formula on one line, first number, sign, second number, one
// character per BoxSize cell, appearing one after another.
#include "job_objects.h"

namespace uf_AnimationEffect {

using jobs::kNotSufficient;

namespace {
const QString kSignFont = QString::fromUtf8(FontNames::InkFree);
// RecordJob multiplies starts by time_Scale, so at a scale of 2 the characters come 0.5 seconds
// apart.
constexpr double kCharacterPace = 0.25;  // unscaled seconds between characters
}  // namespace

// Each character becomes its own label job. With 12 and 3, left 192, BoxSize 64 and start 0, the
// labels are 1 at 192 (0 s), 2 at 256 (0.25 s), the sign at 320 (0.5 s) and 3 at 384 (1 s).
void TfAnimation::Create_Formula_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                           double aDuration, const TNbrArray& aNbr, const QString& aFontName,
                                           double aFontSize, TAlphaColor aFontColor, const QString& sign)
{
    // Checked before anything is recorded, so a refusal leaves no partial formula. Numbers after
    // the second are ignored.
    if (aNbr.size() < 2) {
        ShowMessage(runtime(), kNotSufficient);
        return;
    }
    // NumberText writes no trailing zeros, and a decimal point or minus takes a cell like a digit:
    // 2.5 fills three.
    const QString N1str = NumberText(aNbr[0]);
    const QString N2str = NumberText(aNbr[1]);
    const qsizetype L1 = N1str.size();
    const double cell = BoxSize;
    for (qsizetype i = 0; i < L1; ++i)
        Create_Label_Animation(Sender, aLeft + double(i) * cell, aTop, aStart + double(i) * kCharacterPace,
                               aDuration, N1str.mid(i, 1), aFontName, aFontSize, aFontColor, cell, cell,
                               TTextAlign::Center, TTextAlign::Center);
    // The sign keeps kSignFont whatever font the numbers use, and is one label in one cell however
    // long its text.
    Create_Label_Animation(Sender, aLeft + double(L1) * cell, aTop, aStart + double(L1) * kCharacterPace, aDuration,
                           sign, kSignFont, aFontSize, aFontColor, cell, cell, TTextAlign::Center,
                           TTextAlign::Center);
    // The second number waits one beat more after the sign.
    for (qsizetype j = 1; j <= N2str.size(); ++j)
        Create_Label_Animation(Sender, aLeft + double(L1 + j) * cell, aTop,
                               aStart + double(L1 + 1 + j) * kCharacterPace, aDuration, N2str.mid(j - 1, 1),
                               aFontName, aFontSize, aFontColor, cell, cell, TTextAlign::Center,
                               TTextAlign::Center);
}

// The unnamed size and alignment arguments have no effect: cells are BoxSize wide and high, and
// text is centred.
void TfAnimation::Create_MultipleFormula_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                                   double aDuration, const TNbrArray& aNbr,
                                                   const QString& aFontName, double aFontSize,
                                                   TAlphaColor aFontColor, double, double, TTextAlign, TTextAlign)
{
    Create_Formula_Animation(Sender, aLeft, aTop, aStart, aDuration, aNbr, aFontName, aFontSize, aFontColor, SignMultiple);
}

void TfAnimation::Create_DivisionFormula_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                                   double aDuration, const TNbrArray& aNbr,
                                                   const QString& aFontName, double aFontSize,
                                                   TAlphaColor aFontColor, double, double, TTextAlign, TTextAlign)
{
    // The operand check, layout and pace are those of Create_Formula_Animation; only the sign
    // differs.
    Create_Formula_Animation(Sender, aLeft, aTop, aStart, aDuration, aNbr, aFontName, aFontSize, aFontColor, SignDivision);
}

}  // namespace uf_AnimationEffect
