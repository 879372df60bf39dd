// The written method of subtraction, column by column from the units
// leftwards, recorded in one call. A column that borrows first shows the
// borrow one mark at a time (the lender crossed out and its new value written
// small above it, each 0 on the way becoming 10 and then 9, the ten that
// arrives written small beside the receiving digit); then its working
// ("12 − 8", "= 4") stands to the left of the column, and the result glides
// into the answer row. A leading zero of the difference is worked but not
// written. The closing statement is the one every operation shares.
#include "subtraction_walkthrough.h"

#include "lesson/column_method/column_form.h"
#include "lesson/column_method/operation.h"
#include "lesson/column_method/walkthrough_parts.h"
#include "lesson/subtraction/borrow_pattern.h"
#include "lesson/subtraction/subtraction_part.h"

#include <algorithm>

namespace uf_Tarnby {

using namespace uf_AnimationEffect;
using namespace column_method;

namespace {
const QString kEquals = QStringLiteral("=");
constexpr double kStrikeThickness = 3;  // px, as a pencil stroke seen from the back of the room
constexpr double kMarkStep = 2.0;       // each mark of a borrow, unscaled seconds
}  // namespace

void RecordSubtractionWalkthrough(const TWalkthroughStage& stage, double vWidth, int NN, int MM)
{
    TfAnimation& timeline = stage.timeline;
    WalkthroughRecorder rec(timeline, stage.panel, QString::fromUtf8(FontNames::InkFree));
    const TOperation op = kSubtraction;
    const double B = BoxSize;
    const std::vector<TSubtractionColumn> work = WorkSubtraction(NN, MM);
    const int pp = int(QString::number(NN).size());
    const double top = FactsOf(op).topRow * B;  // the minuend's row
    const double answerTop = top + 2 * B;
    const double charSize = 0.3 * B;
    const double W = vWidth;
    auto x = [&](int k) { return W - k * B; };  // k = 1 the units
    // The working's places, a character's width apart, the last a whole one
    // clear of the column: the result digit that grows into its cell never
    // meets the working's last number while the working fades.
    auto slot = [&](int k, double s) { return x(k) + (s - 1) * charSize + stage.digitNudge; };
    auto line = [&](int L) { return answerTop - 0.3 * B + 0.5 * L * B; };

    // Where each column's value stands in the minuend's row, and at which
    // level: a mark crosses out what stands there and writes over it.
    struct Shown {
        double left = 0, top = 0;
        int level = 0;
    };
    std::vector<Shown> shown;
    for (int k = 1; k <= pp; ++k) shown.push_back({x(k), top, 0});

    stage.phases = {};
    double jTime = timeline.JobSchedule_StartTime;
    auto advance = [&](double d) {
        timeline.AddJobScheduleTime(d);
        jTime = timeline.JobSchedule_StartTime;
    };
    std::vector<int> working;
    auto collect = [&] {
        if (rec.LastLabelJob()) working.push_back(rec.LastLabelJob());
    };
    // The centre of what a column shows at a level (0 the digit itself).
    auto centreX = [&](int k) { return x(k) + B / 2; };
    auto centreY = [&](int level) { return top + B / 2 - column_form::kBorrowLevelRise[level] * B; };
    auto strike = [&](int k, int level, double start) {
        const double length = (level == 0 ? column_form::kStrikeLength : column_form::kMarkStrikeLength) * B;
        const int z = timeline.Create_Rectangle_Animation(stage.panel, centreX(k) - length / 2,
                                                          centreY(level) - kStrikeThickness / 2, start,
                                                          kLabelDuration / 2, TAlphaColors::Red, length,
                                                          kStrikeThickness);
        if (z) timeline.Rotate_Animation(Animation_Rectangle[z], column_form::kStrikeAngle, start, 0);
    };

    TRectangle* highlight = RecordHighlight(timeline, stage.panel, W - B, 0, B, answerTop + B, jTime);

    for (const TSubtractionColumn& col : work) {
        const int k = col.column + 1;
        double t = jTime;
        rec.Move(highlight, x(k), 0, t, kLabelDuration);

        // The borrow, one mark at a time; the marks stay to the end.
        for (const TBorrowMark& m : col.marks) {
            const int c = m.column + 1;
            Shown& s = shown[std::size_t(m.column)];
            strike(c, s.level, t);
            const double size = column_form::kBorrowMarkSize * B;
            TLabel* mark = rec.Label(QString::number(m.value), x(c), centreY(m.level) - B / 2, t + 0.5, size,
                                     TAlphaColors::Red);
            timeline.HideGlowEffect(rec.Glow(mark, t + 0.5), t + kMarkStep + 1.0);
            if (mark) s = {mark->X(), mark->Y(), m.level};
            advance(kMarkStep);
            t = jTime;
        }
        if (col.receivesTen) {
            const int level = col.receivingLevel;
            TLabel* ten = rec.Label(QStringLiteral("1"),
                                    centreX(k) - column_form::kReceivedTenLeft[level] * B - B / 2,
                                    centreY(level) - column_form::kReceivedTenRise * B - B / 2, t,
                                    column_form::kReceivedTenSize * B, TAlphaColors::Red);
            timeline.HideGlowEffect(rec.Glow(ten, t), t + kMarkStep + 1.0);
            advance(kMarkStep);
            t = jTime;
        }

        // The value worked from: a copy of what the column shows, with the ten
        // it received, glides to the working line.
        const Shown& from = shown[std::size_t(col.column)];
        const double fromSize = from.level == 0 ? column_form::kDigitSize * B : column_form::kBorrowMarkSize * B;
        TLabel* copyTop = RecordCopyToWorking(rec, working, QString::number(col.top), {from.left, from.top}, fromSize,
                                              {slot(k, col.top >= 10 ? -3.5 : -3), line(0)}, stage.fontSize / 2, t);
        rec.Glow(copyTop, t + 2.0);
        advance(2.0);

        // The minus sign and the subtrahend's digit.
        t = jTime;
        const double signLeft = W - (pp + 1) * B;
        RecordSignToWorking(rec, working, ShownSign(op), {signLeft, top + B}, stage.fontSize, {slot(k, -2), line(0)},
                            stage.fontSize / 2, t);
        TLabel* copyBottom = RecordCopyToWorking(rec, working, QString::number(col.bottom), {x(k), top + B},
                                                 0.75 * B, {slot(k, -1), line(0)}, stage.fontSize / 2, t);
        rec.Glow(copyBottom, t);
        advance(4.0);

        // "=" and the column's result, which glides into the answer row and
        // turns blue; a leading zero of the difference goes with the working.
        t = jTime;
        rec.Glow(rec.Label(kEquals, slot(k, -4), line(1), t, stage.fontSize / 2, TAlphaColors::Red), t);
        collect();
        advance(2.0);
        t = jTime;
        TLabel* result = rec.Label(QString::number(col.difference), slot(k, -3), line(1), t, stage.fontSize / 2,
                                   TAlphaColors::Red);
        const int glow = rec.Glow(result, t, kLongGlow);
        if (col.written) {
            rec.Move(result, x(k), answerTop, t + 3.0, kLongGlow);
            rec.Size(result, stage.fontSize, t + 3.0, kLongGlow);
            rec.Colour(result, TAlphaColors::Blue, t + 3.0, kLongGlow);
        } else {
            collect();
        }
        timeline.HideGlowEffect(glow, t + 6.0);
        advance(5.0);

        // The working fades out.
        EndColumn(rec, working, jTime, 2.0, stage.phases);
        jTime = timeline.JobSchedule_StartTime;
    }

    RecordClosingStatement(rec, highlight, QString::number(static_cast<long long>(NN) - MM), stage.answerFont,
                           stage.panel->Width(), {answerTop, answerTop + B, answerTop + 1.1 * B, answerTop + 2 * B},
                           stage.phases);
}

}  // namespace uf_Tarnby
