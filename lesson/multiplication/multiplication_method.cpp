/*
 * Works a multiplication as on paper, units first with the carry passed leftwards, and records
 * each step as data. WorkMultiplication refuses a pair out of range, then has WorkRow build one
 * row per digit of the multiplier. AddRows reads the digits of the two rows' texts, not their
 * values, so both rows must be finished before it runs.
 */
#include "multiplication_method.h"

#include "multiplication_limits.h"
#include "multiplication_sign.h"

#include <QStringList>
#include <algorithm>

namespace uf_Tarnby {

namespace {
const QString kPlus = QStringLiteral(" + ");
const QString kEquals = QStringLiteral(" = ");

QString ProductWorking(const TProductColumn& c)
{
    // The walkthrough splits this line at its spaces and takes digit, multiplier and carry by
    // position (0, 2 and 4), so the order of the terms must stay.
    QString line = QString::number(c.digit) + QLatin1Char(' ') + kTimesSign + QLatin1Char(' ') +
                   QString::number(c.multiplier);
    if (c.carryIn > 0) line += kPlus + QString::number(c.carryIn);
    return line + kEquals + QString::number(c.product);
}

QString SumWorking(const TSumColumn& c)
{
    QStringList terms;
    for (int d : c.digits) terms << QString::number(d);
    if (c.carryIn > 0) terms << QString::number(c.carryIn);
    if (terms.size() == 1) return terms.front();
    return terms.join(kPlus) + kEquals + QString::number(c.sum);
}

// Hides the leading zeros of columns worked from the units up: every column
// but the units whose written value is 0, down to the first that is not.
template <typename Column>
void HideLeadingZeros(std::vector<Column>& columns)
{
    // k is compared before it is decremented, so the body sees size - 1 down to 1 and the units
    // column stays shown: 0 × 47 keeps one 0.
    for (std::size_t k = columns.size(); k-- > 1 && columns[k].written == 0;) columns[k].shown = false;
}

TProductRow WorkRow(long long multiplicand, int multiplier, int shift, bool inFull)
{
    TProductRow row;
    row.multiplier = multiplier;
    row.shift = shift;
    const QString digits = QString::number(multiplicand);
    const qsizetype columns = digits.size();
    int carry = 0;
    for (qsizetype i = 0; i < columns; ++i) {
        TProductColumn c;
        c.place = int(i) + shift;
        c.digit = digits[columns - 1 - i].digitValue();
        c.multiplier = multiplier;
        c.carryIn = carry;
        c.product = c.digit * multiplier + carry;
        const bool highest = i == columns - 1;
        // 347 × 6: 42 writes 2 and carries 4, 24 + 4 = 28 writes 8 and carries 2, and the highest
        // column writes 18 + 2 = 20 whole, giving "2082".
        c.written = highest ? c.product : c.product % 10;
        c.carryOut = highest ? 0 : c.product / 10;
        c.working = ProductWorking(c);
        carry = c.carryOut;
        row.columns.push_back(c);
    }
    if (!inFull) HideLeadingZeros(row.columns);
    row.value = multiplicand * multiplier * PowerOfTen(shift);
    for (auto c = row.columns.rbegin(); c != row.columns.rend(); ++c)
        if (c->shown) row.text += QString::number(c->written);
    // The columns begin at place shift, so these zeros fill the places to their right and keep the
    // text aligned on the units for AddRows.
    row.text += QString(shift, QLatin1Char('0'));
    return row;
}

// The rows added column by column as written, each row's text standing
// right-aligned on the units.
std::vector<TSumColumn> AddRows(const TProductRow& upper, const TProductRow& lower)
{
    const qsizetype places = std::max(upper.text.size(), lower.text.size());
    std::vector<TSumColumn> sum;
    int carry = 0;
    for (qsizetype k = 0; k < places; ++k) {
        TSumColumn c;
        c.place = int(k);
        // A row too short for this place adds no digit, not a 0, so the working line shows only
        // digits that are written.
        for (const QString& text : {upper.text, lower.text})
            if (k < text.size()) c.digits.push_back(text[text.size() - 1 - k].digitValue());
        c.carryIn = carry;
        c.sum = carry;
        for (int d : c.digits) c.sum += d;
        const bool highest = k == places - 1;
        c.written = highest ? c.sum : c.sum % 10;
        c.carryOut = highest ? 0 : c.sum / 10;
        c.working = SumWorking(c);
        carry = c.carryOut;
        sum.push_back(c);
    }
    HideLeadingZeros(sum);
    return sum;
}
}  // namespace

std::optional<TMultiplicationWork> WorkMultiplication(long long multiplicand, long long multiplier)
{
    // Beyond this check the product is at most 99999 × 99 = 9899901, and each digit of the
    // multiplier fits an int.
    if (!IsMultiplicationQuestion(multiplicand, multiplier)) return std::nullopt;
    TMultiplicationWork work;
    work.multiplicand = multiplicand;
    work.multiplier = multiplier;
    if (multiplier < 10) {
        work.rows.push_back(WorkRow(multiplicand, int(multiplier), 0, false));
    } else {
        work.rows.push_back(WorkRow(multiplicand, int(multiplier % 10), 0, true));
        work.rows.push_back(WorkRow(multiplicand, int(multiplier / 10), 1, true));
        work.sum = AddRows(work.rows[0], work.rows[1]);
    }
    work.product = multiplicand * multiplier;
    work.productText = QString::number(work.product);
    return work;
}

}  // namespace uf_Tarnby
