// The written method, column by column from the units leftwards, recorded in
// one call: working lines under the rule, the result digit gliding into the
// answer row, carry marks on the column boundaries, and the closing answer
// statement in the margin, underlined twice.
#include "addition_walkthrough.h"

#include "lesson/column_method/column_form.h"
#include "lesson/column_method/walkthrough_parts.h"

#include <algorithm>

namespace uf_Tarnby {

using namespace uf_AnimationEffect;
using namespace column_method;

namespace {
const QString kPlus = QStringLiteral("+");
const QString kEquals = QStringLiteral("=");

// Digit k (1 = units) of a non-negative number; 0 beyond its length.
int DigitOf(long long value, int k)
{
    for (int i = 1; i < k; ++i) value /= 10;
    return int(value % 10);
}
}  // namespace

void RecordAdditionWalkthrough(const TWalkthroughStage& stage, double vWidth, int NN, int MM)
{
    TfAnimation& timeline = stage.timeline;
    WalkthroughRecorder rec(timeline, stage.panel, QString::fromUtf8(FontNames::InkFree));
    const double B = BoxSize;
    const long long sum = static_cast<long long>(NN) + MM;
    const int pp = int(std::max(QString::number(NN).size(), QString::number(MM).size()));
    const int pp2 = std::max(pp + 1, int(QString::number(sum).size()));
    const double charSize = 0.3 * B;
    double W = vWidth;
    auto x = [&](int k) { return W - k * B; };
    auto slot = [&](int k, int s) { return x(k) + s * charSize + stage.digitNudge; };
    auto line = [&](int L) { return (1.7 + 0.5 * L) * B; };

    int Header = 0;
    TNbrArray HideGrp;
    stage.phases = {};
    double jTime = timeline.JobSchedule_StartTime;
    auto advance = [&](double d) {
        timeline.AddJobScheduleTime(d);
        jTime = timeline.JobSchedule_StartTime;
    };
    auto collect = [&] {
        if (rec.LastLabelJob()) HideGrp.push_back(rec.LastLabelJob());
    };

    TRectangle* highlight = RecordHighlight(timeline, stage.panel, W - B, 0, B, 3 * B, jTime);

    for (int k = 1; k <= pp; ++k) {
        // Digits by place value, which is their position when both addends
        // have the same length and stays right when they do not.
        const int A = DigitOf(NN, k);
        const int Bd = DigitOf(MM, k);

        // Phase 1: the upper digit.
        double t = jTime;
        rec.Move(highlight, x(k), 0, t, kLabelDuration);
        TLabel* copyA = RecordCopyToWorking(rec, HideGrp, QString::number(A), {x(k), 0}, 0.75 * B,
                                            {slot(k, -3), line(0)}, stage.fontSize / 2, t);
        rec.Glow(copyA, t + 2.0);
        advance(2.0);

        // Phase 2: the plus sign and the lower digit.
        W = stage.panel->Width();
        t = jTime;
        RecordSignToWorking(rec, HideGrp, kPlus, {W - pp2 * B, B}, stage.fontSize, {slot(k, -2), line(0)}, stage.fontSize / 2, t);
        TLabel* copyB = RecordCopyToWorking(rec, HideGrp, QString::number(Bd), {x(k), B}, 0.75 * B,
                                            {slot(k, -1), line(0)}, stage.fontSize / 2, t);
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
            rec.Glow(rec.Label(kEquals, slot(k, -4), line(1), t, stage.fontSize / 2, TAlphaColors::Red), t);
            collect();
            advance(2.0);
            // One working label on line 1 with its glow, collected for hiding.
            auto work = [&](const QString& text, int s, TAlphaColor color) {
                rec.Glow(rec.Label(text, slot(k, s), line(1), jTime, stage.fontSize / 2, color), jTime);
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
        rec.Glow(rec.Label(kEquals, slot(k, -4), line(Line), t, stage.fontSize / 2, TAlphaColors::Red), t);
        collect();
        advance(2.0);
        const double jHide = jTime + 1.75;

        // Phase 5: the column's result; these labels stay.
        t = jTime;
        if (ABheader <= 9) {
            TLabel* result = rec.Label(QString::number(ABheader), slot(k, -3), line(Line), t, stage.fontSize / 2,
                                       TAlphaColors::Red);
            const int glow = rec.Glow(result, t);
            rec.Move(result, x(k), 2 * B, t + 3.0, kLongGlow);
            rec.Size(result, stage.fontSize, t + 3.0, kLongGlow);
            rec.Colour(result, TAlphaColors::Blue, t + 3.0, kLongGlow);
            timeline.HideGlowEffect(glow, t + 7.0);
            Header = 0;
        } else {
            Header = ABheader / 10;
            const QString digits = QString::number(ABheader);
            TLabel* tens = rec.Label(digits.mid(0, 1), slot(k, -3), line(Line), t, stage.fontSize / 2, TAlphaColors::Red);
            const int tensGlow = rec.Glow(tens, t, kLongGlow);
            if (k == pp) {
                // The highest column: the tens digit leads the answer.
                rec.Move(tens, x(k) - B, 2 * B, t + 3.0, kLongGlow);
                rec.Size(tens, stage.fontSize, t + 3.0, kLongGlow);
                rec.Colour(tens, TAlphaColors::Blue, t + 3.0, kLongGlow);
            } else {
                // The carry mark, centred on the boundary with the next column.
                rec.Move(tens, W - (k + 0.5) * B, column_form::kCarryMarkTop * B, t + 3.0, kLongGlow);
            }
            timeline.HideGlowEffect(tensGlow, t + 7.0);
            TLabel* units = rec.Label(digits.mid(1, 1), slot(k, -2), line(Line), t, stage.fontSize / 2, TAlphaColors::Red);
            const int unitsGlow = rec.Glow(units, t, kLongGlow);
            rec.Move(units, x(k), 2 * B, t + 3.0, kLongGlow);
            rec.Size(units, stage.fontSize, t + 3.0, kLongGlow);
            rec.Colour(units, TAlphaColors::Blue, t + 3.0, kLongGlow);
            timeline.HideGlowEffect(unitsGlow, t + 6.0);
            advance(5.0);
        }

        // Phase 6: the working fades out.
        EndColumn(rec, HideGrp, jHide, 4.0, stage.phases);
        jTime = timeline.JobSchedule_StartTime;
    }

    // The closing answer statement: "=" and the sum in the margin, underlined twice.
    W = stage.panel->Width();
    RecordClosingStatement(rec, highlight, QString::number(sum), stage.answerFont, W, {2 * B, 3 * B, 3.1 * B, 4 * B},
                           stage.phases);
}

}  // namespace uf_Tarnby
