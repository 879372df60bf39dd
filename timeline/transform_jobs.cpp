// The rewriting of a horizontal formula in column form: red copies of its
// characters glow, glide to a right-aligned column layout and turn black, and
// a rule is drawn under the two rows.
#include "job_objects.h"

#include <algorithm>

namespace uf_AnimationEffect {

using jobs::kNotSufficient;

namespace {

// One row of the choreography: when each copied character appears, glows,
// moves, turns black and stops glowing (unscaled seconds after the cursor).
struct CopyTiming {
    // For both numbers the blackening starts as the glide ends: 3 + 3 = 6 for the first, 11 + 3 =
    // 14 for the second. The sign lands at 5.5 + 2 = 7.5 and stays red until 8.5.
    double appear, glowOff, move, moveDuration, blacken;
};
constexpr CopyTiming kFirstNumber{0, 7, 3, 3, 6};
constexpr CopyTiming kSign{4.5, 11.5, 5.5, 2, 8.5};
constexpr CopyTiming kSecondNumber{8, 15, 11, 3, 14};
constexpr double kCopyDuration = 2;
constexpr double kBlackenDuration = 1;
// The rule waits until the second number is fully black, 14 + 1 = 15, which is also when its glow
// goes out.
constexpr double kRuleStart = 15;
constexpr double kRuleDuration = 2;
}  // namespace

void TfAnimation::TransformToVertical(TControl* Sender, double aLeft, double aTop, double aNewTop, double aWidth,
                                      const QString& aFontName, double aFontSize, const TNbrArray& aNbr,
                                      const QString& sign, double answer, double rowsTop)
{
    const double t0 = JobSchedule_StartTime;
    // Held as a double so that 3 * B / 4 keeps its fraction: a 50 px cell gives 37.5, where
    // integer division would give 37.
    const double B = BoxSize;
    const QString N1 = NumberText(aNbr[0]);
    const QString N2 = NumberText(aNbr[1]);
    const qsizetype L1 = N1.size(), L2 = N2.size();
    const qsizetype AnsLen = NumberText(answer).size();
    // Width of the column form in cells: the longer number plus one cell for the sign, or the
    // answer if that is longer. 58 + 67 = 125 gives max(3, 3) = 3; 99 x 99 = 9801 gives max(3, 4)
    // = 4.
    const qsizetype pp = std::max(std::max(L1, L2) + 1, AnsLen);

    auto copy = [&](const QString& text, double left, double top, double size, const CopyTiming& t, double toLeft,
                    double toTop) {
        const int z = Create_Label_Animation(Sender, left, top, t0 + t.appear, kCopyDuration, text, aFontName,
                                             size, TAlphaColors::Red, B, B, TTextAlign::Center, TTextAlign::Center);
        // No copy was made (the table is full, or an argument was refused).
        if (!z) return;
        TLabel* label = Animation_Label[z];
        const int glow = AddGlowEffect(label, TAlphaColors::Gold, t0 + t.appear, kCopyDuration);
        // Hiding needs the glow job's number, so it is skipped when no glow was recorded; the move
        // and the colour change are still requested.
        if (glow) HideGlowEffect(glow, t0 + t.glowOff);
        MoveXY_ExistLabelAnimation(label, toLeft, toTop, t0 + t.move, t.moveDuration);
        ChangeLabelColor(label, TAlphaColors::Black, t0 + t.blacken, kBlackenDuration);
    };

    // Character i stops L1 - i cells left of aWidth, which lines up the last digits. Two digits
    // with B = 40 and aWidth = 400 land at 320 and 360.
    for (qsizetype i = 0; i < L1; ++i)
        copy(N1.mid(i, 1), aLeft + double(i) * B, aTop, aFontSize, kFirstNumber, aWidth - double(L1 - i) * B,
             aNewTop);
    // The sign starts in the cell after the first number and lands in the leftmost of the pp
    // cells.
    copy(sign, aLeft + double(L1) * B, 0, 3 * B / 4, kSign, aWidth - double(pp) * B, rowsTop + B);
    for (qsizetype i = 0; i < L2; ++i)
        copy(N2.mid(i, 1), aLeft + double(L1 + 1 + i) * B, 0, 3 * B / 4, kSecondNumber,
             aWidth - double(L2 - i) * B, rowsTop + B);
    Create_Rectangle_Animation(Sender, aWidth - double(pp) * B, rowsTop + 2 * B - kColumnRuleRise, t0 + kRuleStart,
                               kRuleDuration, TAlphaColors::Black, double(pp) * B, kColumnRuleHeight);
}

void TfAnimation::Formula_Horizontal_TransformTo_Vertical(TControl* Sender, double aLeft, double aTop,
                                                          double aNewTop, double aWidth, const QString& aFontName,
                                                          double aFontSize, const TNbrArray& aNbr,
                                                          const QString& sign, double answer, double rowsTop)
{
    // TransformToVertical indexes the first two numbers without a check, so a shorter list must
    // stop here, before anything is recorded.
    if (aNbr.size() < 2) {
        ShowMessage(runtime(), kNotSufficient);
        return;
    }
    TransformToVertical(Sender, aLeft, aTop, aNewTop, aWidth, aFontName, aFontSize, aNbr, sign, answer, rowsTop);
}

// The unnamed parameters have no effect: timing comes from the schedule cursor and the target
// columns from aWidth.
void TfAnimation::Formula_Multiple_Horizontal_TransformTo_Vertical(TControl* Sender, double aLeft, double aTop,
                                                                   double, double aNewTop, double aWidth, double,
                                                                   double, const QString& aFontName,
                                                                   double aFontSize, const TNbrArray& aNbr)
{
    if (aNbr.size() < 2) {
        ShowMessage(runtime(), kNotSufficient);
        return;
    }
    TransformToVertical(Sender, aLeft, aTop, aNewTop, aWidth, aFontName, aFontSize, aNbr, SignMultiple,
                        aNbr[0] * aNbr[1]);
}

}  // namespace uf_AnimationEffect
