// The written method, column by column from the units leftwards, recorded in
// one call: working lines under the rule, the result digit gliding into the
// answer row, carry marks on the column boundaries, and the closing answer
// statement in the margin, underlined twice.
#include "uf_Tarnby.h"

#include "lesson/column_form.h"

#include <algorithm>

namespace uf_Tarnby {

using namespace uf_AnimationEffect;

namespace {
constexpr double kLabelDuration = 1.8;
constexpr double kLongGlow = 2.8;
constexpr double kShift = 3;  // px a fresh copy steps off the digit it copies
constexpr double kHighlightOpacity = 0.2;
const QString kWorkingFont = QString::fromUtf8(FontNames::InkFree);
const QString kPlus = QStringLiteral("+");
const QString kEquals = QStringLiteral("=");

// Digit k (1 = units) of a non-negative number; 0 beyond its length.
int DigitOf(long long value, int k)
{
    for (int i = 1; i < k; ++i) value /= 10;
    return int(value % 10);
}

// Records through the timeline and hands back what the call made, or nothing
// when the table had no room left.
class Recorder {
public:
    Recorder(TfAnimation& timeline, TControl* panel) : timeline_(timeline), panel_(panel) {}

    TLabel* Label(const QString& text, double left, double top, double start, double size, TAlphaColor color,
                  const QString& font = kWorkingFont)
    {
        lastLabelJob_ = timeline_.Create_Label_Animation(panel_, left, top, start, kLabelDuration, text, font,
                                                         size, color, BoxSize, BoxSize, TTextAlign::Center,
                                                         TTextAlign::Center);
        return lastLabelJob_ ? Animation_Label[lastLabelJob_] : nullptr;
    }
    int LastLabelJob() const { return lastLabelJob_; }

    int Glow(TLabel* label, double start, double duration = kLabelDuration)
    {
        if (!label) return 0;
        return timeline_.AddGlowEffect(label, TAlphaColors::Gold, start, duration);
    }

    // Steps a fresh copy a little off the digit it stands over.
    void Nudge(TControl* c, double start)
    {
        if (c) timeline_.MoveXY_ExistLabelAnimation(c, c->X() + kShift, c->Y() + kShift, start, 0.8);
    }
    void Move(TControl* c, double left, double top, double start, double duration)
    {
        if (c) timeline_.MoveXY_ExistLabelAnimation(c, left, top, start, duration);
    }
    void Size(TControl* c, double size, double start, double duration)
    {
        if (c) timeline_.ChangeLabelSize(c, size, start, duration);
    }
    void Colour(TControl* c, TAlphaColor color, double start, double duration)
    {
        if (c) timeline_.ChangeLabelColor(c, color, start, duration);
    }

private:
    TfAnimation& timeline_;
    TControl* panel_;
    int lastLabelJob_ = 0;
};
}  // namespace

void TfMain::CommonIntegerAddition_InVertical(TObject*, double vWidth, int NN, int MM)
{
    TfAnimation& timeline = *fAnimation;
    Recorder rec(timeline, paneCAL_Left);
    const double B = BoxSize;
    const long long sum = static_cast<long long>(NN) + MM;
    const int pp = int(std::max(QString::number(NN).size(), QString::number(MM).size()));
    const int pp2 = std::max(pp + 1, int(QString::number(sum).size()));
    const double charSize = 0.3 * B;
    double W = vWidth;
    auto x = [&](int k) { return W - k * B; };
    auto slot = [&](int k, int s) { return x(k) + s * charSize + ddDelta; };
    auto line = [&](int L) { return (1.7 + 0.5 * L) * B; };

    int Header = 0;
    TNbrArray HideGrp;
    WalkthroughPhases = {};
    double jTime = timeline.JobSchedule_StartTime;
    auto advance = [&](double d) {
        timeline.AddJobScheduleTime(d);
        jTime = timeline.JobSchedule_StartTime;
    };
    auto collect = [&] {
        if (rec.LastLabelJob()) HideGrp.push_back(rec.LastLabelJob());
    };

    // The highlight: translucent, behind the digits, shown at once when due.
    const int zr = timeline.Create_Rectangle_Animation(paneCAL_Left, W - B, 0, jTime, kLabelDuration,
                                                       TAlphaColors::Yellow, B, 3 * B);
    TRectangle* highlight = zr ? Animation_Rectangle[zr] : nullptr;
    if (highlight) {
        if (Animation_Opacity[zr]) Animation_Opacity[zr]->SetParent(nullptr);
        highlight->SetOpacity(kHighlightOpacity);
        highlight->SendToBack();
    }

    for (int k = 1; k <= pp; ++k) {
        // Digits by place value, which is their position when both addends
        // have the same length and stays right when they do not.
        const int A = DigitOf(NN, k);
        const int Bd = DigitOf(MM, k);

        // Phase 1: the upper digit.
        double t = jTime;
        rec.Move(highlight, x(k), 0, t, kLabelDuration);
        TLabel* copyA = rec.Label(QString::number(A), x(k), 0, t, 0.75 * B, TAlphaColors::Red);
        collect();
        rec.Nudge(copyA, t + 0.1);
        rec.Move(copyA, slot(k, -3), line(0), t + 2.0, kLabelDuration);
        rec.Size(copyA, nfSize / 2, t + 2.0, kLabelDuration);
        rec.Glow(copyA, t + 2.0);
        advance(2.0);

        // Phase 2: the plus sign and the lower digit.
        W = paneCAL_Left->Width();
        t = jTime;
        TLabel* plus = rec.Label(kPlus, W - pp2 * B, B, t + 1.0, nfSize, TAlphaColors::Red);
        collect();
        rec.Glow(plus, t + 1.0);
        rec.Move(plus, slot(k, -2), line(0), t + 2.0, kLabelDuration);
        rec.Size(plus, nfSize / 2, t + 2.0, kLabelDuration);
        TLabel* copyB = rec.Label(QString::number(Bd), x(k), B, t, 0.75 * B, TAlphaColors::Red);
        collect();
        rec.Nudge(copyB, t + 0.1);
        rec.Move(copyB, slot(k, -1), line(0), t + 2.0, kLabelDuration);
        rec.Size(copyB, nfSize / 2, t + 2.0, kLabelDuration);
        rec.Glow(copyB, t);
        advance(4.0);

        int Line = 1;
        const int ABvalue = A + Bd;
        const int ABheader = A + Bd + Header;

        // Phase 3: the carry that comes in.
        if (Header > 0) {
            t = jTime;
            TLabel* carryPlus = rec.Label(kPlus, slot(k, 0), line(0), t + 1.0, B / 2.0, TAlphaColors::Blue);
            collect();
            const int carryGlow = rec.Glow(carryPlus, t + 1.0);
            timeline.HideGlowEffect(carryGlow, t + 5.0);
            advance(3.0);
            t = jTime;
            rec.Glow(rec.Label(kEquals, slot(k, -4), line(1), t, nfSize / 2, TAlphaColors::Red), t);
            collect();
            advance(2.0);
            // One working label on line 1 with its glow, collected for hiding.
            auto work = [&](const QString& text, int s, TAlphaColor color) {
                rec.Glow(rec.Label(text, slot(k, s), line(1), jTime, nfSize / 2, color), jTime);
                collect();
            };
            if (ABvalue <= 9) {
                work(QString::number(ABvalue), -3, TAlphaColors::Red);
                advance(2.0);
                work(kPlus, -2, TAlphaColors::Blue);
                advance(2.0);
                work(QString::number(Header), -1, TAlphaColors::Red);
                advance(2.0);
            } else {
                const QString digits = QString::number(ABvalue);
                work(digits.mid(0, 1), -3, TAlphaColors::Red);
                work(digits.mid(1, 1), -2, TAlphaColors::Red);
                advance(2.0);
                work(kPlus, -1, TAlphaColors::Blue);
                advance(2.0);
                work(QString::number(Header), 0, TAlphaColors::Red);
                advance(2.0);
            }
            Line = 2;
        }

        // Phase 4: the equals sign of the column's sum.
        t = jTime;
        rec.Glow(rec.Label(kEquals, slot(k, -4), line(Line), t, nfSize / 2, TAlphaColors::Red), t);
        collect();
        advance(2.0);
        const double jHide = jTime + 1.75;

        // Phase 5: the column's result; these labels stay.
        t = jTime;
        if (ABheader <= 9) {
            TLabel* result = rec.Label(QString::number(ABheader), slot(k, -3), line(Line), t, nfSize / 2,
                                       TAlphaColors::Red);
            const int glow = rec.Glow(result, t);
            rec.Move(result, x(k), 2 * B, t + 3.0, kLongGlow);
            rec.Size(result, nfSize, t + 3.0, kLongGlow);
            rec.Colour(result, TAlphaColors::Blue, t + 3.0, kLongGlow);
            timeline.HideGlowEffect(glow, t + 7.0);
            Header = 0;
        } else {
            Header = ABheader / 10;
            const QString digits = QString::number(ABheader);
            TLabel* tens = rec.Label(digits.mid(0, 1), slot(k, -3), line(Line), t, nfSize / 2, TAlphaColors::Red);
            const int tensGlow = rec.Glow(tens, t, kLongGlow);
            if (k == pp) {
                // The highest column: the tens digit leads the answer.
                rec.Move(tens, x(k) - B, 2 * B, t + 3.0, kLongGlow);
                rec.Size(tens, nfSize, t + 3.0, kLongGlow);
                rec.Colour(tens, TAlphaColors::Blue, t + 3.0, kLongGlow);
            } else {
                // The carry mark, centred on the boundary with the next column.
                rec.Move(tens, W - (k + 0.5) * B, column_form::kCarryMarkTop * B, t + 3.0, kLongGlow);
            }
            timeline.HideGlowEffect(tensGlow, t + 7.0);
            TLabel* units = rec.Label(digits.mid(1, 1), slot(k, -2), line(Line), t, nfSize / 2, TAlphaColors::Red);
            const int unitsGlow = rec.Glow(units, t, kLongGlow);
            rec.Move(units, x(k), 2 * B, t + 3.0, kLongGlow);
            rec.Size(units, nfSize, t + 3.0, kLongGlow);
            rec.Colour(units, TAlphaColors::Blue, t + 3.0, kLongGlow);
            timeline.HideGlowEffect(unitsGlow, t + 6.0);
            advance(5.0);
        }

        // Phase 6: the working fades out.
        for (int z : HideGrp)
            if (TLabel* label = Animation_Label[z]) timeline.Hide_Label_Animation(label, jHide, kLabelDuration);
        HideGrp.clear();
        advance(4.0);
        WalkthroughPhases.columnEnds.push_back(jTime);
        WalkthroughPhases.columnLastJobs.push_back(Animation_JobCounter);
    }

    // The closing answer statement: "=" and the sum in the margin, underlined twice.
    double t = jTime;
    W = paneCAL_Left->Width();
    const QString answer = QString::number(sum);
    const int L = int(answer.size());
    double& closingEnd = WalkthroughPhases.closingEnd;
    auto noteEnd = [&](double end) { closingEnd = std::max(closingEnd, end); };
    if (highlight) timeline.Hide_Label_Animation(highlight, t, 3.8);
    noteEnd(t + 3.8);
    TLabel* equals = rec.Label(kEquals, 2 * B, 2 * B, t, 0.75 * B, TAlphaColors::Red, aFontName);
    rec.Colour(equals, TAlphaColors::Black, t + 4.0, 0.9);
    noteEnd(t + 4.0);
    advance(3.0);
    t = jTime;
    for (int j = 1; j <= L; ++j) {
        TLabel* digit = rec.Label(answer.mid(j - 1, 1), W - L * B + (j - 1) * B, 2 * B, t, 0.75 * B,
                                  TAlphaColors::Red, aFontName);
        const int glow = rec.Glow(digit, t, kLongGlow);
        rec.Nudge(digit, t + 0.1);
        rec.Move(digit, (j + 2) * B, 2 * B, t + 3.0, kLongGlow);
        rec.Colour(digit, TAlphaColors::Blue, t + 6.0, kLongGlow);
        timeline.HideGlowEffect(glow, t + 8.5);
        noteEnd(t + 8.5);
    }
    advance(6.0);
    t = jTime;
    timeline.Create_Rectangle_Animation(paneCAL_Left, 3 * B, 3 * B, t, kLabelDuration, TAlphaColors::Black, L * B, 2);
    timeline.Create_Rectangle_Animation(paneCAL_Left, 3 * B, 3.1 * B, t + 1.0, kLabelDuration, TAlphaColors::Black,
                                        L * B, 2);
    timeline.Create_Rectangle_Animation(paneCAL_Left, 2 * B, 4 * B, t + 3.0, kLongGlow, TAlphaColors::Black,
                                        W - 2 * B, 3);
    noteEnd(t + 3.0 + kLongGlow);
}

}  // namespace uf_Tarnby
