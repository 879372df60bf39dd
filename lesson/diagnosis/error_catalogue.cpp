#include "error_catalogue.h"
#include "lesson/operations/operation_list.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include "lesson/interface/interface_text.h"
#include "place_values.h"
#include "subtraction_ways.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
constexpr TQuestion Minus(int n, int m) { return {n, m, kSubtraction}; }

const TMethodEntry kAdditionCatalogue[]{
    {TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), {58, 67}},
    {TMethod::NoCarry, "no-carry", QT_TRANSLATE_NOOP("ErrorCatalogue", "忘記加進位"), {58, 67}},
    {TMethod::WholeColumnSums, "whole-column-sums", QT_TRANSLATE_NOOP("ErrorCatalogue", "每位寫出整個和"), {58, 67}},
    {TMethod::CarryEveryColumn, "carry-every-column", QT_TRANSLATE_NOOP("ErrorCatalogue", "每位都加進位"), {23, 14}},
    {TMethod::ReversedCarry, "reversed-carry", QT_TRANSLATE_NOOP("ErrorCatalogue", "進位寫反"), {58, 67}},
    {TMethod::Misaligned, "misaligned", QT_TRANSLATE_NOOP("ErrorCatalogue", "數位沒有對齊"), {345, 27}},
};

const TMethodEntry kSubtractionCatalogue[]{
    {TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), Minus(702, 258)},
    {TMethod::SmallerFromLarger, "smaller-from-larger", QT_TRANSLATE_NOOP("ErrorCatalogue", "大數減小數"), Minus(143, 24)},
    {TMethod::BorrowNoDecrement, "borrow-no-decrement", QT_TRANSLATE_NOOP("ErrorCatalogue", "借位後沒有減 1"), Minus(143, 28)},
    {TMethod::BorrowFromZero, "borrow-from-zero", QT_TRANSLATE_NOOP("ErrorCatalogue", "向 0 借位後沒有再向前借"), Minus(1300, 522)},
    {TMethod::ZeroMinusNIsN, "zero-minus-n-is-n", QT_TRANSLATE_NOOP("ErrorCatalogue", "0 減一個數寫成那個數"), Minus(140, 21)},
};

// An operation none of whose wrong ways is known yet: the right way alone, so
// its pupils are never said to work in a way of another operation's.
std::span<const TMethodEntry> RightWayOnly(TOperation op)
{
    static const std::vector<TMethodEntry> entries = [] {
        std::vector<TMethodEntry> each;
        for (const TOperation o : Operations())
            each.push_back({TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), {0, 0, o}});
        return each;
    }();
    return std::span<const TMethodEntry>(entries).subspan(std::size_t(OperationIndex(op)), 1);
}

// The right answer's digits, the units first: what the right way writes
// where no column walk of the operation's is known.
std::vector<int> RightColumns(const TQuestion& q) { return DigitsByPlace(int(AnswerOf(q))); }

// One column as a method adds it: the carry that came in, the sum with it,
// what the column writes.
struct TColumnStep {
    int carryIn = 0;
    int sum = 0;
    int written = 0;
};

// One column of an addition as a method adds it; a method not of addition's
// adds rightly.
std::vector<TColumnStep> WalkAddition(TMethod method, const TQuestion& q)
{
    if (!IsMethodOf(method, kAddition)) method = TMethod::Correct;
    if (method == TMethod::Misaligned) {
        // The shorter addend set under the left of the longer, then added rightly.
        const int gap = int(DigitsByPlace(q.n).size()) - int(DigitsByPlace(q.m).size());
        const TQuestion shifted = gap >= 0 ? TQuestion{q.n, q.m * TenTo(gap)} : TQuestion{q.n * TenTo(-gap), q.m};
        return WalkAddition(TMethod::Correct, shifted);
    }
    const std::vector<int> a = DigitsByPlace(q.n), b = DigitsByPlace(q.m);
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
        case TMethod::CarryEveryColumn: s.carryIn = i == 0 ? 0 : 1; break;
        default: s.carryIn = carry; break;
        }
        s.sum = digits + s.carryIn;
        if (highest || method == TMethod::WholeColumnSums) {
            s.written = s.sum;
        } else if (method == TMethod::ReversedCarry && s.sum >= 10) {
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
        if (step.sum >= 10 && step.written < 10)
            return Tr("ErrorCatalogue", "這裏的和是 %1，卻寫下十位 %2，把個位 %3 進位了")
                .arg(step.sum)
                .arg(step.sum / 10)
                .arg(step.sum % 10);
        return Tr("ErrorCatalogue", "這裏加上了寫反的進位 %1").arg(step.carryIn);
    case TMethod::Misaligned: return Tr("ErrorCatalogue", "這裏加的數字沒有對齊：較短的加數靠左寫了");
    default: return {};
    }
}
}  // namespace

std::span<const TMethodEntry> Catalogue(TOperation op)
{
    if (op == kSubtraction) return kSubtractionCatalogue;
    if (op == kAddition) return kAdditionCatalogue;
    return RightWayOnly(op);
}

bool HasWrongWays(TOperation op) { return Catalogue(op).size() > 1; }

bool IsMethodOf(TMethod method, TOperation op)
{
    const std::span<const TMethodEntry> catalogue = Catalogue(op);
    return std::any_of(catalogue.begin(), catalogue.end(), [method](const TMethodEntry& e) { return e.method == method; });
}

const TMethodEntry& Entry(TMethod method)
{
    for (const TOperation op : Operations())
        for (const TMethodEntry& e : Catalogue(op))
            if (e.method == method) return e;
    return kAdditionCatalogue[0];  // every method is in a catalogue
}

std::optional<TMethod> MethodOfId(const QString& id)
{
    for (const TOperation op : Operations())
        for (const TMethodEntry& e : Catalogue(op))
            if (id == QLatin1String(e.id)) return e.method;
    return std::nullopt;
}

std::vector<int> ColumnWriting(TMethod method, const TQuestion& q)
{
    std::vector<int> written;
    if (q.op == kSubtraction) {
        for (const TSubtractionColumn& c : WalkSubtraction(method, q)) written.push_back(c.written);
    } else if (q.op == kAddition) {
        for (const TColumnStep& s : WalkAddition(method, q)) written.push_back(s.written);
    } else {
        written = RightColumns(q);
    }
    return written;
}

TAnswer PupilAnswer(TMethod method, const TQuestion& q)
{
    // Each column's writing after the columns above it, as the pupil reads the row.
    TAnswer answer = 0;
    const std::vector<int> written = ColumnWriting(method, q);
    for (auto it = written.rbegin(); it != written.rend(); ++it) answer = answer * (*it >= 10 ? 100 : 10) + TAnswer(*it);
    return answer;
}

std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q)
{
    if (q.op == kSubtraction) {
        const std::vector<TSubtractionColumn> pupil = WalkSubtraction(method, q);
        const std::vector<TSubtractionColumn> right = WalkSubtraction(TMethod::Correct, q);
        for (std::size_t i = 0; i < pupil.size(); ++i)
            if (pupil[i].written != right[i].written) return TDeparture{int(i), SubtractionDepartureNote(method, pupil[i])};
        return std::nullopt;
    }
    if (q.op != kAddition) return std::nullopt;  // only the right way is known: nothing departs
    const std::vector<TColumnStep> steps = WalkAddition(method, q);
    const std::vector<TColumnStep> right = WalkAddition(TMethod::Correct, q);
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
        const bool writtenEnds = written == 0 && column > 0, rightEnds = right == 0 && column > 0;
        if (writtenEnds != rightEnds || written % 10 != right % 10) return column;
    }
}

}  // namespace uf_Tarnby
