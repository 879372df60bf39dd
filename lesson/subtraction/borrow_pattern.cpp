/*
 * Finds where a column subtraction borrows, by two methods. One pass carries a lent 1 leftwards
 * and yields a pattern string; the other works on a copy of the minuend's digits and records each
 * mark. The random draw tests its candidate pairs with the first. Columns count from the units,
 * while pattern strings start at the highest.
 */
#include "borrow_pattern.h"

#include <cmath>

namespace uf_Tarnby {

namespace {
// Numbers are 32-bit: the tenth column would overflow.
constexpr int kMaxColumns = 9;

int DigitAt(long long value, int column)
{
    for (int i = 0; i < column; ++i) value /= 10;
    return int(value % 10);
}
}  // namespace

QString BorrowPattern(long long minuend, long long subtrahend)
{
    const int columns = int(QString::number(minuend).size());
    QString pattern(columns, QLatin1Char('0'));
    int lent = 0;
    for (int k = columns - 1; k >= 0; --k) {
        // For 702-258: 2 < 8 borrows, 0-1 < 5 borrows, 7-1 < 2 does not, giving "011".
        const bool borrows = minuend % 10 - lent < subtrahend % 10;
        if (borrows) pattern[k] = QLatin1Char('1');
        lent = borrows ? 1 : 0;
        minuend /= 10;
        subtrahend /= 10;
    }
    return pattern;
}

std::vector<TSubtractionColumn> WorkSubtraction(long long minuend, long long subtrahend)
{
    if (subtrahend < 0 || subtrahend > minuend) return {};
    const int columns = int(QString::number(minuend).size());
    std::vector<int> value(std::size_t(columns), 0);
    std::vector<int> level(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c) value[std::size_t(c)] = DigitAt(minuend, c);
    const long long difference = minuend - subtrahend;
    const int written = int(QString::number(difference).size());

    std::vector<TSubtractionColumn> work;
    for (int k = 0; k < columns; ++k) {
        TSubtractionColumn col;
        col.column = k;
        col.bottom = DigitAt(subtrahend, k);
        auto v = [&](int c) -> int& { return value[std::size_t(c)]; };
        auto mark = [&](int c, int newValue) {
            v(c) = newValue;
            col.marks.push_back({c, newValue, ++level[std::size_t(c)]});
        };
        // In 702-258 the units turn 7 into 6 and 0 into 10, then 9. The tens then hold 9 against 5
        // and receive no ten here, though their pattern character is 1.
        if (v(k) < col.bottom) {
            // The nearest column to the left with something to lend; every 0 on
            // the way becomes 10 and gives 1 away.
            int lender = k + 1;
            while (v(lender) == 0) ++lender;
            // A lender exists because the subtrahend is no larger than the minuend; without the
            // check at the top the search could run past the last column.
            mark(lender, v(lender) - 1);
            for (int c = lender - 1; c > k; --c) {
                mark(c, 10);
                mark(c, 9);
            }
            col.receivesTen = true;
            // Above 0 when this column has already lent to one on its right.
            col.receivingLevel = level[std::size_t(k)];
            v(k) += 10;
        }
        col.top = v(k);
        col.difference = col.top - col.bottom;
        // 100-98 leaves 2, so only the units are written; a difference of 0 still writes one
        // digit.
        col.written = k < written;
        work.push_back(col);
    }
    return work;
}

std::vector<int> DrawSubtractionForPattern(const QString& pattern, std::mt19937& random)
{
    const std::vector<int> unusable{-1, -1};
    const int columns = int(pattern.size());
    // A leading 1 must be refused: with b <= a the highest column never borrows, so the loop below
    // would not end.
    if (columns < 1 || columns > kMaxColumns || pattern[0] != QLatin1Char('0')) return unusable;
    for (QChar c : pattern)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) return unusable;
    // Rounded, since pow works in floating point and a bare cast would cut a result just under the
    // whole number.
    const int lowest = int(std::lround(std::pow(10, columns - 1)));
    const int highest = lowest * 10 - 1;
    std::uniform_int_distribution<int> minuends(lowest, highest);
    std::uniform_int_distribution<int> subtrahends(1, highest);
    // Both numbers drawn again together until the pair fits: every fitting
    // pair is equally likely. The rarest pattern fits about one pair in forty.
    for (;;) {
        const int a = minuends(random);
        const int b = subtrahends(random);
        if (b <= a && BorrowPattern(a, b) == pattern) return {a, b};
    }
}

}  // namespace uf_Tarnby
