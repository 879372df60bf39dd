/*
 * Works out what a pupil writes for a sum under each way of adding, and compares it with the right
 * working. Walk does the column addition and records for each column the carry in, the sum and the
 * digit or digits written. ColumnWriting keeps only the written part, PupilAnswer joins it into
 * one number, and FirstDeparture sets two walks side by side. FirstWrongColumn needs no method: it
 * compares a given answer with the sum digit by digit.
 */
#include "error_catalogue.h"

#include "lesson/interface_text.h"

#include <algorithm>

namespace uf_Tarnby {

// Entry indexes this table by the enum's value, so the rows must stay in the order of TMethod. An
// example has to make its method show: 23+14 has no real carry, so carry-every-column gives 47 in
// place of 37.
const std::array<TMethodEntry, kMethodCount> MethodCatalogue{{
    {TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), {58, 67}},
    {TMethod::NoCarry, "no-carry", QT_TRANSLATE_NOOP("ErrorCatalogue", "忘記加進位"), {58, 67}},
    {TMethod::WholeColumnSums, "whole-column-sums", QT_TRANSLATE_NOOP("ErrorCatalogue", "每位寫出整個和"), {58, 67}},
    {TMethod::CarryEveryColumn, "carry-every-column", QT_TRANSLATE_NOOP("ErrorCatalogue", "每位都加進位"), {23, 14}},
    {TMethod::ReversedCarry, "reversed-carry", QT_TRANSLATE_NOOP("ErrorCatalogue", "進位寫反"), {58, 67}},
    {TMethod::Misaligned, "misaligned", QT_TRANSLATE_NOOP("ErrorCatalogue", "數位沒有對齊"), {345, 27}},
}};

namespace {
// A number's digits, the units first; 0 has one digit.
std::vector<int> Digits(int value)
{
    std::vector<int> digits;
    // The test comes after the step so that 0 still yields one digit.
    do {
        digits.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

int TenTo(int power)
{
    int v = 1;
    for (int i = 0; i < power; ++i) v *= 10;
    return v;
}

// One column as a method adds it: the carry that came in, the sum with it,
// what the column writes.
struct TColumnStep {
    int carryIn = 0;
    int sum = 0;
    int written = 0;
};

// Each step holds one column, the units first. For 58+67 the right method writes 5 then 12,
// no-carry writes 5 then 11, and reversed-carry writes 1 then 16.
std::vector<TColumnStep> Walk(TMethod method, const TQuestion& q)
{
    if (method == TMethod::Misaligned) {
        // The shorter addend set under the left of the longer, then added rightly.
        const int gap = int(Digits(q.n).size()) - int(Digits(q.m).size());
        // Moving the shorter addend left is the same as multiplying it by a power of ten: 345+27
        // has a gap of 1, becomes 345+270 and gives 615 in place of 372.
        const TQuestion shifted = gap >= 0 ? TQuestion{q.n, q.m * TenTo(gap)} : TQuestion{q.n * TenTo(-gap), q.m};
        return Walk(TMethod::Correct, shifted);
    }
    const std::vector<int> a = Digits(q.n), b = Digits(q.m);
    const std::size_t columns = std::max(a.size(), b.size());
    std::vector<TColumnStep> steps(columns);
    int carry = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        const int digits = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        const bool highest = i + 1 == columns;
        TColumnStep& s = steps[i];
        switch (method) {
        case TMethod::NoCarry:
        case TMethod::WholeColumnSums: s.carryIn = 0; break;
        // The units have no column below them, so the false carry starts at the tens.
        case TMethod::CarryEveryColumn: s.carryIn = i == 0 ? 0 : 1; break;
        default: s.carryIn = carry; break;
        }
        s.sum = digits + s.carryIn;
        // The highest column has no neighbour to carry into, so its sum is written whole whatever
        // the method.
        if (highest || method == TMethod::WholeColumnSums) {
            s.written = s.sum;
        } else if (method == TMethod::ReversedCarry && s.sum >= 10) {
            // A sum of 15 writes 1 and carries 5. Sums below 10 take the branch below, which
            // carries 0.
            s.written = s.sum / 10;
            carry = s.sum % 10;
        } else {
            s.written = s.sum % 10;
            carry = s.sum / 10;
        }
    }
    return steps;
}

QString DepartureNote(TMethod method, const TColumnStep& step)
{
    switch (method) {
    case TMethod::Correct: return {};
    case TMethod::NoCarry: return Tr("ErrorCatalogue", "這裏忘了加上進位 1");
    case TMethod::WholeColumnSums: return Tr("ErrorCatalogue", "這裏把整個和 %1 寫了下來，沒有進位").arg(step.sum);
    case TMethod::CarryEveryColumn: return Tr("ErrorCatalogue", "這裏沒有進位，卻加上了 1");
    case TMethod::ReversedCarry:
        // The highest column writes its sum whole, so a written value of 10 or more is no swap
        // there: what went wrong is the carry that came in.
        if (step.sum >= 10 && step.written < 10)
            return Tr("ErrorCatalogue", "這裏的和是 %1，卻寫下十位 %2，把個位 %3 進位了")
                .arg(step.sum)
                .arg(step.sum / 10)
                .arg(step.sum % 10);
        return Tr("ErrorCatalogue", "這裏加上了寫反的進位 %1").arg(step.carryIn);
    case TMethod::Misaligned: return Tr("ErrorCatalogue", "這裏加的數字沒有對齊：較短的加數靠左寫了");
    }
    return {};
}
}  // namespace

const TMethodEntry& Entry(TMethod method) { return MethodCatalogue[std::size_t(method)]; }

std::optional<TMethod> MethodOfId(const QString& id)
{
    for (const TMethodEntry& e : MethodCatalogue)
        if (id == QLatin1String(e.id)) return e.method;
    return std::nullopt;
}

std::vector<int> ColumnWriting(TMethod method, const TQuestion& q)
{
    std::vector<int> written;
    for (const TColumnStep& s : Walk(method, q)) written.push_back(s.written);
    return written;
}

TAnswer PupilAnswer(TMethod method, const TQuestion& q)
{
    // Each column's writing after the columns above it, as the pupil reads the row.
    TAnswer answer = 0;
    const std::vector<int> written = ColumnWriting(method, q);
    // A two-digit writing pushes the columns above it two places: 58+67 by whole column sums
    // writes 11 and 15, read as 11 * 100 + 15 = 1115.
    for (auto it = written.rbegin(); it != written.rend(); ++it) answer = answer * (*it >= 10 ? 100 : 10) + TAnswer(*it);
    return answer;
}

std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q)
{
    const std::vector<TColumnStep> steps = Walk(method, q);
    // Only the writing is compared. A reversed carry on a column sum of 11 writes 1 and carries 1
    // just as the right method does, so it is no departure.
    const std::vector<TColumnStep> right = Walk(TMethod::Correct, q);
    for (std::size_t i = 0; i < steps.size() && i < right.size(); ++i)
        if (steps[i].written != right[i].written) return TDeparture{int(i), DepartureNote(method, steps[i])};
    return std::nullopt;
}

std::optional<int> FirstWrongColumn(const TQuestion& q, TAnswer written)
{
    TAnswer right = TAnswer(AnswerOf(q));
    if (written == right) return std::nullopt;
    // Digit by digit from the units; a number that has run out of digits
    // differs from one that has not.
    for (int column = 0;; ++column, written /= 10, right /= 10) {
        // The units always count as a digit, so an answer of 0 does not end before column 0. For
        // 125, an answer of 25 ends at column 2 and that column is returned.
        const bool writtenEnds = written == 0 && column > 0, rightEnds = right == 0 && column > 0;
        if (writtenEnds != rightEnds || written % 10 != right % 10) return column;
    }
}

}  // namespace uf_Tarnby
