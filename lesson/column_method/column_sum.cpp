/*
 * Records the animation of adding one column: it works out where the column's cells and working
 * stand, puts labels on the timeline and returns the carry for the next column. A lone digit with
 * nothing carried in is simply brought down; anything else is copied into the working and summed
 * there. Labels meant to fade are gathered by job number as they are made and handed to EndColumn,
 * while written results and the carry mark are left out of that list and so stay. Columns have to
 * be recorded from the units leftwards, since each needs the carry returned by the one before.
 */
#include "column_sum.h"

#include "lesson/column_method/column_form.h"

namespace uf_Tarnby::column_method {

using namespace uf_AnimationEffect;

namespace {
const QString kPlus = QStringLiteral("+");
const QString kEquals = QStringLiteral("=");

// The column's places on the grid: its cells, the working's slots (a third
// of a box apart, from its left edge) and lines.
class ColumnPlaces {
public:
    ColumnPlaces(const TColumnSumPlace& place, int k) : p_(place), k_(k), B_(BoxSize) {}
    double X(int k) const { return p_.width - k * B_; }
    double X() const { return X(k_); }
    // Negative slots lie left of the column. With slotShift 0, slot -3 is 0.9 of a box left of the
    // column's left edge and slot 0 is on that edge.
    double Slot(int s) const { return X() + s * (kWorkingSlot * B_) + p_.slotShift; }
    double Line(int L) const { return (p_.carryRow + kWorkingLineStep * L) * B_; }
    double AnswerTop() const { return p_.answerRow * B_; }
    double RowTop(double row) const { return row * B_; }
    // Labels are one box wide with centred text, so starting half a box further left puts the
    // mark's middle on the boundary: for column 1 the box starts at width - 1.5 B and is centred
    // on width - B.
    double CarryLeft() const { return p_.width - (k_ + 0.5) * B_; }
    double CarryTop() const { return p_.carryRow * B_; }
    double B() const { return B_; }

private:
    // Held by reference, so the place must outlive this object.
    const TColumnSumPlace& p_;
    int k_;
    double B_;
};
}  // namespace

int RecordColumnSum(WalkthroughRecorder& rec, TRectangle* highlight, const TColumnSumPlace& place,
                    const TColumnSumTerms& terms, TWalkthroughPhases& phases)
{
    TfAnimation& timeline = rec.Timeline();
    const ColumnPlaces at(place, terms.column);
    const double B = at.B();
    const double small = place.digitSize / 2;
    std::vector<int> working;
    double jTime = timeline.JobSchedule_StartTime;
    // Moves the schedule on and rereads it into jTime. The separate t below keeps its value until
    // it is set again, so steps recorded against one t share a starting point.
    auto advance = [&](double d) {
        timeline.AddJobScheduleTime(d);
        jTime = timeline.JobSchedule_StartTime;
    };
    // Has to follow directly on the label it is meant for, as the recorder remembers only the
    // latest job. A 0 means no label was made and is left out.
    auto collect = [&] {
        if (rec.LastLabelJob()) working.push_back(rec.LastLabelJob());
    };
    // A result digit goes to its cell, grows and turns blue.
    auto toCell = [&](TLabel* digit, double left, double t) {
        rec.Move(digit, left, at.AnswerTop(), t + 3.0, kLongGlow);
        rec.Size(digit, place.digitSize, t + 3.0, kLongGlow);
        rec.Colour(digit, TAlphaColors::Blue, t + 3.0, kLongGlow);
    };

    // These test whether a digit is there, not its value: an upper 0 still counts. With neither
    // present the column is worked as a lone 0 in the lower row.
    const bool both = terms.upper && terms.lower;
    const int onlyDigit = terms.upper ? *terms.upper : terms.lower.value_or(0);
    const double onlyRow = terms.upper ? place.upperRow : place.lowerRow;
    double t = jTime;
    rec.Move(highlight, at.X(), 0, t, kLabelDuration);

    if (!both && terms.carryIn == 0) {
        // A digit alone in its column with nothing carried in is brought down.
        TLabel* down = rec.Label(QString::number(onlyDigit), at.X(), at.RowTop(onlyRow), t,
                                 column_form::kDigitSize * B, TAlphaColors::Red);
        const int glow = rec.Glow(down, t, kLongGlow);
        rec.Nudge(down, t + 0.1);
        if (terms.written)
            toCell(down, at.X(), t);
        else
            collect();
        timeline.HideGlowEffect(glow, t + 6.0);
        // A written digit reaches its cell at 5.8 and an unwritten one fades from 5 to 6.8; both
        // are done before the column ends at 7, 5 from here and 2 from EndColumn.
        advance(5.0);
        EndColumn(rec, working, jTime, 2.0, phases);
        return 0;
    }

    int line = 1;
    const int value = both ? *terms.upper + *terms.lower : onlyDigit;
    const int total = value + terms.carryIn;
    if (both) {
        // The upper digit; then the sign and the lower digit.
        TLabel* upper = RecordCopyToWorking(rec, working, QString::number(*terms.upper), {at.X(), at.RowTop(place.upperRow)},
                                            column_form::kDigitSize * B, {at.Slot(-3), at.Line(0)}, small, t);
        rec.Glow(upper, t + 2.0);
        advance(2.0);
        t = jTime;
        RecordSignToWorking(rec, working, kPlus, place.signAt, place.digitSize, {at.Slot(-2), at.Line(0)}, small, t);
        TLabel* lower = RecordCopyToWorking(rec, working, QString::number(*terms.lower), {at.X(), at.RowTop(place.lowerRow)},
                                            column_form::kDigitSize * B, {at.Slot(-1), at.Line(0)}, small, t);
        rec.Glow(lower, t);
        advance(4.0);
    } else {
        // The digit alone, where the lower digit stands in the working: the
        // carry's "+" and mark follow it.
        TLabel* only = RecordCopyToWorking(rec, working, QString::number(onlyDigit), {at.X(), at.RowTop(onlyRow)},
                                           column_form::kDigitSize * B, {at.Slot(-1), at.Line(0)}, small, t);
        rec.Glow(only, t + 2.0);
        advance(2.0);
    }

    if (terms.carryIn > 0) {
        // "+" before the carry mark on the boundary, which completes the line.
        t = jTime;
        // The incoming mark was centred on this column's right edge by the column before, so slot
        // 0 puts the "+" to its left: for column 2 the "+" box starts at width - 2 B, the mark's
        // at width - 1.5 B.
        TLabel* carryPlus = rec.Label(kPlus, at.Slot(0), at.Line(0), t + 1.0, B / 2.0, TAlphaColors::Blue);
        collect();
        const int carryGlow = rec.Glow(carryPlus, t + 1.0);
        timeline.HideGlowEffect(carryGlow, t + 5.0);
        advance(3.0);
        if (both) {
            // "= 11 + 1": the digits' sum, then the carry.
            t = jTime;
            rec.Glow(rec.Label(kEquals, at.Slot(-4), at.Line(1), t, small, TAlphaColors::Red), t);
            collect();
            advance(2.0);
            // Starts at jTime rather than t, so an advance between two calls delays the later
            // piece.
            auto work = [&](const QString& text, int s, TAlphaColor color) {
                rec.Glow(rec.Label(text, at.Slot(s), at.Line(1), jTime, small, color), jTime);
                collect();
            };
            if (value <= 9) {
                work(QString::number(value), -3, TAlphaColors::Red);
                advance(2.0);
                work(kPlus, -2, TAlphaColors::Blue);
                advance(2.0);
                work(QString::number(terms.carryIn), -1, TAlphaColors::Red);
                advance(2.0);
            } else {
                const QString digits = QString::number(value);
                work(digits.mid(0, 1), -3, TAlphaColors::Red);
                work(digits.mid(1, 1), -2, TAlphaColors::Red);
                advance(2.0);
                work(kPlus, -1, TAlphaColors::Blue);
                advance(2.0);
                work(QString::number(terms.carryIn), 0, TAlphaColors::Red);
                advance(2.0);
            }
            line = 2;
        }
    }

    // The sum's "=".
    t = jTime;
    rec.Glow(rec.Label(kEquals, at.Slot(-4), at.Line(line), t, small, TAlphaColors::Red), t);
    collect();
    advance(2.0);
    // Taken before the two-digit branch advances, so the working starts to fade 1.75 after the
    // result appears in either branch.
    const double hideAt = jTime + 1.75;

    // The result; what it writes stays.
    t = jTime;
    // Stays 0 in the highest column too, whose tens are written instead of carried: 9 + 5 there
    // puts 14 in the answer and returns 0.
    int carryOut = 0;
    if (total <= 9) {
        TLabel* result = rec.Label(QString::number(total), at.Slot(-3), at.Line(line), t, small, TAlphaColors::Red);
        const int glow = rec.Glow(result, t);
        if (terms.written)
            toCell(result, at.X(), t);
        else
            collect();
        timeline.HideGlowEffect(glow, t + 7.0);
    } else {
        // The digits are picked by position, so the total may have two at most: 5 + 6 + 1 gives
        // "12", with "1" carried and "2" written.
        const QString digits = QString::number(total);
        TLabel* tens = rec.Label(digits.mid(0, 1), at.Slot(-3), at.Line(line), t, small, TAlphaColors::Red);
        const int tensGlow = rec.Glow(tens, t, kLongGlow);
        if (terms.highest) {
            toCell(tens, at.X() - B, t);  // the tens lead the answer
        } else {
            rec.Move(tens, at.CarryLeft(), at.CarryTop(), t + 3.0, kLongGlow);  // the carry mark
            carryOut = total / 10;
        }
        timeline.HideGlowEffect(tensGlow, t + 7.0);
        TLabel* units = rec.Label(digits.mid(1, 1), at.Slot(-2), at.Line(line), t, small, TAlphaColors::Red);
        const int unitsGlow = rec.Glow(units, t, kLongGlow);
        toCell(units, at.X(), t);
        timeline.HideGlowEffect(unitsGlow, t + 6.0);
        advance(5.0);
    }

    EndColumn(rec, working, hideAt, 4.0, phases);
    return carryOut;
}

}  // namespace uf_Tarnby::column_method
