// A row is worked from its first column leftwards: the multiplicand's digit,
// the sign and the multiplier's digit glide into the working line ("4 × 6 +
// 2 = 26", the carry that came in copied from its mark), the result digit
// glides into the row and turns blue, and the tens become the small red carry
// mark on the boundary with the next column; the highest column writes its
// whole product. A two-digit multiplier's tens row puts the units row's marks
// aside and begins with a 0 in the units; the two rows are then added under a
// second rule, column by column as addition adds. The closing statement is
// the one every operation shares.
#include "multiplication_walkthrough.h"

#include "lesson/column_method/column_form.h"
#include "lesson/column_method/column_sum.h"
#include "lesson/column_method/walkthrough_parts.h"
#include "multiplication_layout.h"
#include "multiplication_sign.h"
#include "multiplication_method.h"

#include <QStringList>

namespace uf_Tarnby {

using namespace uf_AnimationEffect;
using namespace column_method;
namespace layout = multiplication_layout;

namespace {
const QString kPlus = QStringLiteral("+");
const QString kEquals = QStringLiteral("=");

// A working line's characters, one a label: "26" is two.
QStringList Characters(const QString& working)
{
    QStringList out;
    for (const QString& token : working.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        for (QChar c : token) out << QString(c);
    return out;
}

// The walkthrough as it records: where things stand, the schedule's cursor,
// the column's working and each row's carry marks.
class MultiplicationWalk {
public:
    MultiplicationWalk(const TWalkthroughStage& stage, double width, const TMultiplicationWork& work)
        : stage_(stage), timeline_(stage.timeline),
          rec_(timeline_, stage.panel, QString::fromUtf8(FontNames::InkFree)), work_(work), B_(BoxSize),
          W_(width), columns_(layout::ColumnsOf(work.multiplicand, work.multiplier)),
          lowest_(layout::ProductRow(work.rows.size() > 1))
    {
    }

    void Record()
    {
        TWalkthroughPhases& phases = stage_.phases;
        phases = {};
        highlight_ = RecordHighlight(timeline_, rec_.Panel(), X(1), 0, B_, (lowest_ + 1) * B_,
                                     timeline_.JobSchedule_StartTime);
        for (std::size_t r = 0; r < work_.rows.size(); ++r) {
            if (r == 1) BeginTensRow();
            carries_.emplace_back();
            for (const TProductColumn& c : work_.rows[r].columns) ProductColumn(int(r), c);
        }
        if (!work_.sum.empty()) AddTheRows();
        const double P = lowest_ * B_;
        RecordClosingStatement(rec_, highlight_, work_.productText, stage_.answerFont, W_,
                               {P, P + B_, P + 1.1 * B_, P + 2 * B_}, phases);
    }

private:
    double X(int k) const { return W_ - k * B_; }  // k = 1 the units
    double RowTop(double row) const { return row * B_; }
    // The mark carried out of column k on a row: on the boundary with the next.
    QPointF CarryMark(int k, int row) const
    {
        return {W_ - (k + 0.5) * B_, (row - layout::kCarryMarkRise) * B_};
    }
    double Small() const { return stage_.fontSize / 2; }
    double Now() const { return timeline_.JobSchedule_StartTime; }
    void Advance(double d) { timeline_.AddJobScheduleTime(d); }
    void Collect()
    {
        if (rec_.LastLabelJob()) working_.push_back(rec_.LastLabelJob());
    }
    void MoveHighlight(int k) { rec_.Move(highlight_, X(k), 0, Now(), kLabelDuration); }

    // The working line's places: slot `last` is the line's last character,
    // its centre clear left of `leftmostK`, the leftmost cell the column
    // writes; the line level with the row's digits.
    struct Slots {
        double lastCentre, top, step, half;
        int last;
        QPointF operator()(int slot) const { return {lastCentre - (last - slot) * step - half, top}; }
    };
    Slots SlotsFor(int leftmostK, int row, int last) const
    {
        return {X(leftmostK) - layout::kWorkingClearance * B_, RowTop(row) + layout::kWorkingDrop * B_,
                kWorkingSlot * B_, B_ / 2, last};
    }

    // A result digit of the working goes to its cell, grows and turns blue.
    void ToCell(TLabel* digit, int k, int row, double t)
    {
        rec_.Move(digit, X(k), RowTop(row), t + 3.0, kLongGlow);
        rec_.Size(digit, stage_.fontSize, t + 3.0, kLongGlow);
        rec_.Colour(digit, TAlphaColors::Blue, t + 3.0, kLongGlow);
    }

    // The tens row begins: the units row's marks are put aside and its 0 is
    // written in the units.
    void BeginTensRow()
    {
        PutAside(carries_[0]);
        const double t = Now();
        const int row = layout::RowOfProductRow(1);
        TLabel* zero = rec_.Label(QStringLiteral("0"), X(1), RowTop(row), t, stage_.fontSize, TAlphaColors::Red);
        timeline_.HideGlowEffect(rec_.Glow(zero, t, kLongGlow), t + 4.0);
        rec_.Colour(zero, TAlphaColors::Blue, t + 2.0, kLabelDuration);
        Advance(3.0);
    }
    void PutAside(const std::vector<TLabel*>& marks)
    {
        for (TLabel* mark : marks) rec_.Colour(mark, layout::kPutAsideCarryColor, Now(), kLabelDuration);
    }

    // One column of a row: "4 × 6 + 2 = 26" and what it writes.
    void ProductColumn(int r, const TProductColumn& c)
    {
        const int row = layout::RowOfProductRow(r);
        const int k = c.place + 1;           // where the digit is written
        const int fromK = c.place - r + 1;   // the multiplicand's digit
        const bool highest = &c == &work_.rows[std::size_t(r)].columns.back();
        const QString result = QString::number(c.product);
        const bool twoCells = highest && result.size() > 1;
        const QStringList characters = Characters(c.working);
        const Slots at = SlotsFor(twoCells ? k + 1 : k, row, int(characters.size()) - 1);
        const double size = column_form::kDigitSize * B_;

        // The multiplicand's digit; then the sign and the multiplier's digit.
        double t = Now();
        MoveHighlight(fromK);
        TLabel* digit = RecordCopyToWorking(rec_, working_, characters[0],
                                            {X(fromK), RowTop(layout::kMultiplicandRow)}, size, at(0), Small(), t);
        rec_.Glow(digit, t + 2.0);
        Advance(2.0);
        t = Now();
        RecordSignToWorking(rec_, working_, kTimesSign, {X(columns_), RowTop(layout::kMultiplierRow)}, stage_.fontSize,
                            at(1), Small(), t);
        TLabel* multiplier = RecordCopyToWorking(rec_, working_, characters[2],
                                                 {X(r + 1), RowTop(layout::kMultiplierRow)}, size, at(2), Small(), t);
        rec_.Glow(multiplier, t);
        Advance(4.0);

        int slot = 3;
        if (c.carryIn > 0) {
            // "+" and the carry, copied from its mark on the column's right.
            t = Now();
            rec_.Glow(rec_.Label(kPlus, at(slot).x(), at(slot).y(), t, Small(), TAlphaColors::Blue), t);
            Collect();
            Advance(2.0);
            t = Now();
            TLabel* carry = RecordCopyToWorking(rec_, working_, characters[4], CarryMark(k - 1, row),
                                                column_form::kCarryMarkSize * B_, at(slot + 1), Small(), t);
            rec_.Glow(carry, t + 2.0);
            Advance(4.0);
            slot += 2;
        }
        t = Now();
        rec_.Glow(rec_.Label(kEquals, at(slot).x(), at(slot).y(), t, Small(), TAlphaColors::Red), t);
        Collect();
        Advance(2.0);
        const double hideAt = Now() + 1.75;

        // The result: the units to the cell, the tens to the carry mark, or
        // to the next cell in the highest column; a leading zero goes with
        // the working.
        t = Now();
        ++slot;
        if (result.size() == 1) {
            TLabel* units = rec_.Label(result, at(slot).x(), at(slot).y(), t, Small(), TAlphaColors::Red);
            const int glow = rec_.Glow(units, t, kLongGlow);
            if (c.shown)
                ToCell(units, k, row, t);
            else
                Collect();
            timeline_.HideGlowEffect(glow, t + 7.0);
        } else {
            TLabel* tens = rec_.Label(result.left(1), at(slot).x(), at(slot).y(), t, Small(), TAlphaColors::Red);
            const int tensGlow = rec_.Glow(tens, t, kLongGlow);
            if (highest) {
                ToCell(tens, k + 1, row, t);
            } else {
                const QPointF mark = CarryMark(k, row);
                rec_.Move(tens, mark.x(), mark.y(), t + 3.0, kLongGlow);
                carries_.back().push_back(tens);
            }
            timeline_.HideGlowEffect(tensGlow, t + 7.0);
            TLabel* units = rec_.Label(result.mid(1, 1), at(slot + 1).x(), at(slot + 1).y(), t, Small(),
                                       TAlphaColors::Red);
            const int unitsGlow = rec_.Glow(units, t, kLongGlow);
            ToCell(units, k, row, t);
            timeline_.HideGlowEffect(unitsGlow, t + 6.0);
        }
        Advance(5.0);
        EndColumn(rec_, working_, hideAt, 4.0, stage_.phases);
    }

    // The rows added under a second rule, as addition adds: the tens row's
    // marks put aside, the sum's own written on the sum row.
    void AddTheRows()
    {
        PutAside(carries_[1]);
        timeline_.Create_Rectangle_Animation(rec_.Panel(), X(columns_), RowTop(layout::kSumRow) - kColumnRuleRise,
                                             Now(), kLabelDuration, TAlphaColors::Black, columns_ * B_,
                                             kColumnRuleHeight);
        Advance(2.0);
        const int upper = layout::RowOfProductRow(0), lower = layout::RowOfProductRow(1);
        const TColumnSumPlace place{W_,
                                    double(upper),
                                    double(lower),
                                    double(layout::kSumRow),
                                    layout::kSumRow - layout::kCarryMarkRise,
                                    {X(columns_), RowTop(lower)},
                                    stage_.digitNudge,
                                    stage_.fontSize};
        const QString& upperText = work_.rows[0].text;
        const QString& lowerText = work_.rows[1].text;
        auto digitAt = [](const QString& text, int at) -> std::optional<int> {
            if (at >= text.size()) return std::nullopt;
            return text[text.size() - 1 - at].digitValue();
        };
        for (const TSumColumn& c : work_.sum) {
            const TColumnSumTerms terms{c.place + 1, digitAt(upperText, c.place), digitAt(lowerText, c.place),
                                        c.carryIn, &c == &work_.sum.back(), c.shown};
            RecordColumnSum(rec_, highlight_, place, terms, stage_.phases);
        }
    }

    const TWalkthroughStage& stage_;
    TfAnimation& timeline_;
    WalkthroughRecorder rec_;
    const TMultiplicationWork& work_;
    double B_, W_;
    int columns_;  // the column form's width: the sign stands in its leftmost column
    int lowest_;   // the row the product is read from
    TRectangle* highlight_ = nullptr;
    std::vector<int> working_;
    std::vector<std::vector<TLabel*>> carries_;  // each row's marks
};
}  // namespace

void RecordMultiplicationWalkthrough(const TWalkthroughStage& stage, double width, int multiplicand, int multiplier)
{
    stage.phases = {};
    const std::optional<TMultiplicationWork> work = WorkMultiplication(multiplicand, multiplier);
    if (!work) return;
    MultiplicationWalk(stage, width, *work).Record();
}

}  // namespace uf_Tarnby
