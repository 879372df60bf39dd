#include "subtraction_ways.h"

#include "subtraction_part.h"
#include "lesson/diagnosis/place_values.h"
#include "lesson/interface/interface_text.h"

#include <algorithm>
#include <cstdlib>

namespace uf_Tarnby {

namespace {
constexpr TQuestion Minus(int n, int m) { return {n, m, kSubtraction}; }

const TMethodEntry kCatalogue[]{
    {TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), Minus(702, 258)},
    {TMethod::SmallerFromLarger, "smaller-from-larger", QT_TRANSLATE_NOOP("ErrorCatalogue", "大數減小數"), Minus(143, 24)},
    {TMethod::BorrowNoDecrement, "borrow-no-decrement", QT_TRANSLATE_NOOP("ErrorCatalogue", "借位後沒有減 1"), Minus(143, 28)},
    {TMethod::BorrowFromZero, "borrow-from-zero", QT_TRANSLATE_NOOP("ErrorCatalogue", "向 0 借位後沒有再向前借"), Minus(1300, 522)},
    {TMethod::ZeroMinusNIsN, "zero-minus-n-is-n", QT_TRANSLATE_NOOP("ErrorCatalogue", "0 減一個數寫成那個數"), Minus(140, 21)},
};

// How often a test's minuend has a 0 below its highest digit: borrowing
// across a 0 is where two of the wrong ways show.
constexpr double kMinuendZeroChance = 0.3;

// One column as a way works it: its top digit as the borrows to its right
// have left it, its bottom digit (0 where the subtrahend has none), what it
// writes, and whether it borrowed.
struct TWayColumn {
    int top = 0;
    int bottom = 0;
    int written = 0;
    bool borrowed = false;
};

// The column's borrow taken from the tops to its left: the nearest non-zero
// digit made 1 smaller and every 0 on the way made 9. Stopping at the first 0
// is borrow-from-zero's way.
void TakeBorrow(std::vector<int>& top, std::size_t column, bool stopAtZero)
{
    for (std::size_t j = column + 1; j < top.size(); ++j) {
        if (top[j] != 0) {
            --top[j];
            return;
        }
        top[j] = 9;
        if (stopAtZero) return;
    }
}

// The note of a column whose top was never made smaller, as the right method
// makes it: a digit keeps its 1, a 0 is not made 9.
QString KeptTop(const char* reason, int top)
{
    if (top == 0) return Tr("ErrorCatalogue", reason) + Tr("ErrorCatalogue", "，這個 0 沒有變成 9");
    return Tr("ErrorCatalogue", reason) + Tr("ErrorCatalogue", "，這一位的 %1 沒有減 1").arg(top);
}

// One column a digit of the minuend; a method not of subtraction's works as
// the right method.
std::vector<TWayColumn> WalkSubtraction(TMethod method, const TQuestion& q)
{
    std::vector<int> top = DigitsByPlace(q.n);
    const std::vector<int> bottom = DigitsByPlace(q.m);
    if (top.size() < bottom.size()) top.resize(bottom.size(), 0);
    std::vector<TWayColumn> columns(top.size());
    for (std::size_t i = 0; i < top.size(); ++i) {
        TWayColumn& c = columns[i];
        c.top = top[i];
        c.bottom = i < bottom.size() ? bottom[i] : 0;
        if (method == TMethod::SmallerFromLarger) {
            c.written = std::abs(c.top - c.bottom);
        } else if (method == TMethod::ZeroMinusNIsN && c.top == 0 && c.bottom != 0) {
            c.written = c.bottom;
        } else if (c.top >= c.bottom) {
            c.written = c.top - c.bottom;
        } else {
            c.borrowed = true;
            c.written = c.top + 10 - c.bottom;
            if (method != TMethod::BorrowNoDecrement) TakeBorrow(top, i, method == TMethod::BorrowFromZero);
        }
    }
    return columns;
}

// What the pupil did at column, the first where the method's columns write
// otherwise than the right method's.
QString DepartureNote(TMethod method, const TWayColumn& pupil)
{
    // A column writes otherwise either where the way itself goes wrong, or
    // where its top keeps a 1 that a borrow to its right should have taken.
    switch (method) {
    case TMethod::SmallerFromLarger:
        if (pupil.top < pupil.bottom)
            return Tr("ErrorCatalogue", "%1 減 %2 不夠減，卻用大數減小數，沒有借位")
                .arg(pupil.top)
                .arg(pupil.bottom);
        return KeptTop(QT_TRANSLATE_NOOP("ErrorCatalogue", "右邊一位沒有借位"), pupil.top);
    case TMethod::BorrowNoDecrement:
        return KeptTop(QT_TRANSLATE_NOOP("ErrorCatalogue", "右邊一位借了 1"), pupil.top);
    case TMethod::BorrowFromZero:
        return KeptTop(QT_TRANSLATE_NOOP("ErrorCatalogue", "向 0 借位後沒有再向前借"), pupil.top);
    case TMethod::ZeroMinusNIsN:
        if (pupil.top == 0 && pupil.bottom != 0)
            return Tr("ErrorCatalogue", "0 減 %1 寫成了 %1，沒有借位").arg(pupil.bottom);
        return KeptTop(QT_TRANSLATE_NOOP("ErrorCatalogue", "右邊一位 0 減一個數時沒有借位"), pupil.top);
    default: return {};
    }
}

std::vector<int> ColumnWriting(TMethod method, const TQuestion& q)
{
    std::vector<int> written;
    for (const TWayColumn& c : WalkSubtraction(method, q)) written.push_back(c.written);
    return written;
}

std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q)
{
    const std::vector<TWayColumn> pupil = WalkSubtraction(method, q);
    const std::vector<TWayColumn> right = WalkSubtraction(TMethod::Correct, q);
    for (std::size_t i = 0; i < pupil.size(); ++i)
        if (pupil[i].written != right[i].written) return TDeparture{int(i), DepartureNote(method, pupil[i])};
    return std::nullopt;
}

// The minuend has digits digits, its lower ones often 0; the subtrahend any
// count of digits up to it, from 1 to the minuend.
TQuestion DrawTestQuestion(int digits, std::mt19937& random)
{
    int minuend = std::uniform_int_distribution<int>(1, 9)(random);
    std::bernoulli_distribution zero(kMinuendZeroChance);
    for (int i = 1; i < digits; ++i) minuend = minuend * 10 + (zero(random) ? 0 : std::uniform_int_distribution<int>(1, 9)(random));
    const int length = std::uniform_int_distribution<int>(1, digits)(random);
    const int subtrahend = std::uniform_int_distribution<int>(TenTo(length - 1), std::min(TenTo(length) - 1, minuend))(random);
    return {minuend, subtrahend, kSubtraction};
}
}  // namespace

const TDiagnosisPart kSubtractionWays{
    kCatalogue,
    ColumnWriting,
    FirstDeparture,
    kMinSubtractionDiagnosticDigits,
    DrawTestQuestion,
    "減法診斷測驗：%1 位數，%2 題",
    QT_TRANSLATE_NOOP("MarkingDialog", "減法診斷測驗：%1 位數，%2 題（種子 %3；tarnby-worksheet --diagnostic --operation subtraction --digits %1 --seed %3 印出同一份）"),
    "--digits %1 cannot tell borrow-from-zero from the right method (no 0 to borrow across); "
    "a subtraction test needs %2 to %3 digits"};

}  // namespace uf_Tarnby
