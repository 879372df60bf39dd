#include "subtraction_ways.h"
#include "lesson/subtraction/subtraction_part.h"

#include "lesson/interface/interface_text.h"
#include "place_values.h"

#include <cstdlib>

namespace uf_Tarnby {

namespace {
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
}  // namespace

std::vector<TSubtractionColumn> WalkSubtraction(TMethod method, const TQuestion& q)
{
    std::vector<int> top = DigitsByPlace(q.n);
    const std::vector<int> bottom = DigitsByPlace(q.m);
    if (top.size() < bottom.size()) top.resize(bottom.size(), 0);
    std::vector<TSubtractionColumn> columns(top.size());
    for (std::size_t i = 0; i < top.size(); ++i) {
        TSubtractionColumn& c = columns[i];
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

QString SubtractionDepartureNote(TMethod method, const TSubtractionColumn& pupil)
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

}  // namespace uf_Tarnby
