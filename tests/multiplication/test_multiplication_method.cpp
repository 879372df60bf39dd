// The written method of multiplication as data: questions worked by hand,
// column by column, row by row and through the addition of the rows; then
// what must hold for every question.
#include "lesson/multiplication/multiplication_carry_pattern.h"
#include "lesson/multiplication/multiplication_method.h"
#include "pattern_by_definition.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <random>
#include <vector>

namespace tarnby::testing {
namespace {

using uf_Tarnby::TMultiplicationWork;
using uf_Tarnby::TProductColumn;
using uf_Tarnby::TProductRow;
using uf_Tarnby::TSumColumn;
using uf_Tarnby::WorkMultiplication;

// The expected texts hold "×", which takes two bytes in UTF-8; reading them as Latin-1 would make
// two characters of it and no comparison would match.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// What a column of a row should hold, worked by hand.
struct Column {
    // The place is counted from the units of the answer, so in the tens row of 47 × 36 the digit 7
    // has place 1. In a row's highest column the written value is the whole product, up to two
    // digits, and the carry out is 0.
    int place, digit, multiplier, carryIn, product, written, carryOut;
    // False for a leading zero that is worked but not written, as in 123 × 0, where the units
    // alone are shown.
    bool shown;
    const char* working;
};
struct Row {
    // The multiplier here is one digit of the question's multiplier, and the shift is the number
    // of zeros the row ends in.
    int multiplier, shift;
    std::vector<Column> columns;  // the units first
    // The value includes the shift: 47 × 3 in the tens row is 1410, not 141.
    long long value;
    // Kept apart from the value because leading zeros may be written: the first row of 250 × 40
    // has the value 0 and the text "000".
    const char* text;
    const char* pattern;          // where the row carries
};
struct Sum {
    int place;
    // The rows' digits at this place, the upper row first and the carry left out. There is a
    // single digit where one row alone reaches, as in the thousands of 282 + 1410.
    std::vector<int> digits;
    int carryIn, sum, written, carryOut;
    bool shown;
    const char* working;
};
struct HandWorked {
    long long a, b;
    std::vector<Row> rows;
    // Empty for a one-digit multiplier, whose single row is already the answer.
    std::vector<Sum> sum;
    long long product;
    const char* productText;
};

// Each entry gives the question, its rows from the multiplier's units digit up, the addition of
// the rows, and the product as number and as text. Columns are listed units first, so they read in
// the order they are worked, and each carry out must reappear as the next column's carry in.
const HandWorked kHandWorked[] = {
    // 7×6 = 42 writes 2 carries 4; 4×6+4 = 28 writes 8 carries 2; 3×6+2 = 20 written whole.
    {347, 6,
     {{6, 0,
       {{0, 7, 6, 0, 42, 2, 4, true, "7 × 6 = 42"},
        {1, 4, 6, 4, 28, 8, 2, true, "4 × 6 + 4 = 28"},
        {2, 3, 6, 2, 20, 20, 0, true, "3 × 6 + 2 = 20"}},
       2082, "2082", "111"}},
     {}, 2082, "2082"},
    // One column: its whole product is the answer.
    {9, 9, {{9, 0, {{0, 9, 9, 0, 81, 81, 0, true, "9 × 9 = 81"}}, 81, "81", "1"}}, {}, 81, "81"},
    // A carry into a 0, and a 0 with nothing coming in.
    {1005, 7,
     {{7, 0,
       {{0, 5, 7, 0, 35, 5, 3, true, "5 × 7 = 35"},
        {1, 0, 7, 3, 3, 3, 0, true, "0 × 7 + 3 = 3"},
        {2, 0, 7, 0, 0, 0, 0, true, "0 × 7 = 0"},
        {3, 1, 7, 0, 7, 7, 0, true, "1 × 7 = 7"}},
       7035, "7035", "0001"}},
     {}, 7035, "7035"},
    // The largest carry, 8, into every column.
    {99999, 9,
     {{9, 0,
       {{0, 9, 9, 0, 81, 1, 8, true, "9 × 9 = 81"},
        {1, 9, 9, 8, 89, 9, 8, true, "9 × 9 + 8 = 89"},
        {2, 9, 9, 8, 89, 9, 8, true, "9 × 9 + 8 = 89"},
        {3, 9, 9, 8, 89, 9, 8, true, "9 × 9 + 8 = 89"},
        {4, 9, 9, 8, 89, 89, 0, true, "9 × 9 + 8 = 89"}},
       899991, "899991", "11111"}},
     {}, 899991, "899991"},
    // 47 × 6 = 282; 47 × 3 = 141 written from the tens, 1410; 282 + 1410 = 1692.
    {47, 36,
     {{6, 0,
       {{0, 7, 6, 0, 42, 2, 4, true, "7 × 6 = 42"}, {1, 4, 6, 4, 28, 28, 0, true, "4 × 6 + 4 = 28"}},
       282, "282", "11"},
      {3, 1,
       {{1, 7, 3, 0, 21, 1, 2, true, "7 × 3 = 21"}, {2, 4, 3, 2, 14, 14, 0, true, "4 × 3 + 2 = 14"}},
       1410, "1410", "11"}},
     {{0, {2, 0}, 0, 2, 2, 0, true, "2 + 0 = 2"},
      {1, {8, 1}, 0, 9, 9, 0, true, "8 + 1 = 9"},
      {2, {2, 4}, 0, 6, 6, 0, true, "2 + 4 = 6"},
      {3, {1}, 0, 1, 1, 0, true, "1"}},
     1692, "1692"},
    // A 0 in the multiplier's units: a row of zeros, written in full; 250 × 4
    // from the tens is 10000.
    {250, 40,
     {{0, 0,
       {{0, 0, 0, 0, 0, 0, 0, true, "0 × 0 = 0"},
        {1, 5, 0, 0, 0, 0, 0, true, "5 × 0 = 0"},
        {2, 2, 0, 0, 0, 0, 0, true, "2 × 0 = 0"}},
       0, "000", "000"},
      {4, 1,
       {{1, 0, 4, 0, 0, 0, 0, true, "0 × 4 = 0"},
        {2, 5, 4, 0, 20, 0, 2, true, "5 × 4 = 20"},
        {3, 2, 4, 2, 10, 10, 0, true, "2 × 4 + 2 = 10"}},
       10000, "10000", "110"}},
     {{0, {0, 0}, 0, 0, 0, 0, true, "0 + 0 = 0"},
      {1, {0, 0}, 0, 0, 0, 0, true, "0 + 0 = 0"},
      {2, {0, 0}, 0, 0, 0, 0, true, "0 + 0 = 0"},
      {3, {0}, 0, 0, 0, 0, true, "0"},
      {4, {1}, 0, 1, 1, 0, true, "1"}},
     10000, "10000"},
    // Carries in both rows and through the addition: 8991 + 89910 = 98901.
    {999, 99,
     {{9, 0,
       {{0, 9, 9, 0, 81, 1, 8, true, "9 × 9 = 81"},
        {1, 9, 9, 8, 89, 9, 8, true, "9 × 9 + 8 = 89"},
        {2, 9, 9, 8, 89, 89, 0, true, "9 × 9 + 8 = 89"}},
       8991, "8991", "111"},
      {9, 1,
       {{1, 9, 9, 0, 81, 1, 8, true, "9 × 9 = 81"},
        {2, 9, 9, 8, 89, 9, 8, true, "9 × 9 + 8 = 89"},
        {3, 9, 9, 8, 89, 89, 0, true, "9 × 9 + 8 = 89"}},
       89910, "89910", "111"}},
     {{0, {1, 0}, 0, 1, 1, 0, true, "1 + 0 = 1"},
      {1, {9, 1}, 0, 10, 0, 1, true, "9 + 1 = 10"},
      {2, {9, 9}, 1, 19, 9, 1, true, "9 + 9 + 1 = 19"},
      {3, {8, 9}, 1, 18, 8, 1, true, "8 + 9 + 1 = 18"},
      {4, {8}, 1, 9, 9, 0, true, "8 + 1 = 9"}},
     98901, "98901"},
    // Times 0: every column worked, the answer's leading zeros not written.
    {123, 0,
     {{0, 0,
       {{0, 3, 0, 0, 0, 0, 0, true, "3 × 0 = 0"},
        {1, 2, 0, 0, 0, 0, 0, false, "2 × 0 = 0"},
        {2, 1, 0, 0, 0, 0, 0, false, "1 × 0 = 0"}},
       0, "0", "000"}},
     {}, 0, "0"},
    // Times 1: the multiplicand again, nothing carried.
    {347, 1,
     {{1, 0,
       {{0, 7, 1, 0, 7, 7, 0, true, "7 × 1 = 7"},
        {1, 4, 1, 0, 4, 4, 0, true, "4 × 1 = 4"},
        {2, 3, 1, 0, 3, 3, 0, true, "3 × 1 = 3"}},
       347, "347", "000"}},
     {}, 347, "347"},
    {0, 7, {{7, 0, {{0, 0, 7, 0, 0, 0, 0, true, "0 × 7 = 0"}}, 0, "0", "0"}}, {}, 0, "0"},
    // 0 times two digits: the rows "0" and "00", the product's leading zero not written.
    {0, 47,
     {{7, 0, {{0, 0, 7, 0, 0, 0, 0, true, "0 × 7 = 0"}}, 0, "0", "0"},
      {4, 1, {{1, 0, 4, 0, 0, 0, 0, true, "0 × 4 = 0"}}, 0, "00", "0"}},
     {{0, {0, 0}, 0, 0, 0, 0, true, "0 + 0 = 0"}, {1, {0}, 0, 0, 0, 0, false, "0"}},
     0, "0"},
    // The addition's highest column writes its whole sum: 8991 + 9990 = 18981.
    {999, 19,
     {{9, 0,
       {{0, 9, 9, 0, 81, 1, 8, true, "9 × 9 = 81"},
        {1, 9, 9, 8, 89, 9, 8, true, "9 × 9 + 8 = 89"},
        {2, 9, 9, 8, 89, 89, 0, true, "9 × 9 + 8 = 89"}},
       8991, "8991", "111"},
      {1, 1,
       {{1, 9, 1, 0, 9, 9, 0, true, "9 × 1 = 9"},
        {2, 9, 1, 0, 9, 9, 0, true, "9 × 1 = 9"},
        {3, 9, 1, 0, 9, 9, 0, true, "9 × 1 = 9"}},
       9990, "9990", "000"}},
     {{0, {1, 0}, 0, 1, 1, 0, true, "1 + 0 = 1"},
      {1, {9, 9}, 0, 18, 8, 1, true, "9 + 9 = 18"},
      {2, {9, 9}, 1, 19, 9, 1, true, "9 + 9 + 1 = 19"},
      {3, {8, 9}, 1, 18, 18, 0, true, "8 + 9 + 1 = 18"}},
     18981, "18981"},
    // Times 10: a row of zeros under a two-digit multiplicand.
    {47, 10,
     {{0, 0, {{0, 7, 0, 0, 0, 0, 0, true, "7 × 0 = 0"}, {1, 4, 0, 0, 0, 0, 0, true, "4 × 0 = 0"}}, 0, "00", "00"},
      {1, 1, {{1, 7, 1, 0, 7, 7, 0, true, "7 × 1 = 7"}, {2, 4, 1, 0, 4, 4, 0, true, "4 × 1 = 4"}}, 470, "470", "00"}},
     {{0, {0, 0}, 0, 0, 0, 0, true, "0 + 0 = 0"},
      {1, {0, 7}, 0, 7, 7, 0, true, "0 + 7 = 7"},
      {2, {4}, 0, 4, 4, 0, true, "4"}},
     470, "470"},
};

TEST(MultiplicationMethod, HandWorkedQuestions)
{
    for (const HandWorked& c : kHandWorked) {
        const std::string question = std::to_string(c.a) + "×" + std::to_string(c.b);
        SCOPED_TRACE(question);
        const auto work = WorkMultiplication(c.a, c.b);
        // The result is an optional, so it must hold a value before anything below reads it.
        ASSERT_TRUE(work.has_value());
        EXPECT_EQ(work->multiplicand, c.a);
        EXPECT_EQ(work->multiplier, c.b);
        // The sizes of the rows, columns and sums are asserted, not just expected, because the
        // loops index both sides by the hand-worked table.
        ASSERT_EQ(work->rows.size(), c.rows.size());
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const TProductRow& row = work->rows[r];
            const Row& e = c.rows[r];
            EXPECT_EQ(row.multiplier, e.multiplier);
            EXPECT_EQ(row.shift, e.shift);
            EXPECT_EQ(row.value, e.value);
            EXPECT_EQ(row.text, U(e.text));
            // The carry pattern comes from a separate function and is asked with the row's own
            // digit, so 47 × 36 is checked as 47 × 6 and 47 × 3. This ties the two implementations
            // together.
            EXPECT_EQ(uf_Tarnby::MultiplicationCarryPattern(c.a, e.multiplier), U(e.pattern));
            ASSERT_EQ(row.columns.size(), e.columns.size());
            for (std::size_t k = 0; k < e.columns.size(); ++k) {
                const Column& x = e.columns[k];
                // The column is compared whole, so one wrong field fails it. The values are passed
                // by position and must stay in the order of the type's fields.
                const TProductColumn expected{x.place,   x.digit,    x.multiplier, x.carryIn, x.product,
                                              x.written, x.carryOut, x.shown,      U(x.working)};
                EXPECT_EQ(row.columns[k], expected) << "column " << k << ": " << row.columns[k].working.toStdString();
            }
        }
        ASSERT_EQ(work->sum.size(), c.sum.size());
        for (std::size_t k = 0; k < c.sum.size(); ++k) {
            const Sum& x = c.sum[k];
            const TSumColumn expected{x.place,   x.digits,   x.carryIn, x.sum,
                                      x.written, x.carryOut, x.shown,   U(x.working)};
            EXPECT_EQ(work->sum[k], expected) << "sum column " << k << ": " << work->sum[k].working.toStdString();
        }
        EXPECT_EQ(work->product, c.product);
        EXPECT_EQ(work->productText, U(c.productText));
    }
}

TEST(MultiplicationMethod, NothingForWhatIsNoQuestion)
{
    // The limits are five digits times two: 100000 and 100 are the first values too large, and a
    // negative number on either side is refused.
    const std::vector<std::pair<long long, long long>> refused{{-1, 5}, {5, -1}, {100000, 2}, {5, 100}, {123, 999}};
    for (const auto& [a, b] : refused)
        EXPECT_FALSE(WorkMultiplication(a, b).has_value()) << a << "×" << b;
    // The largest question and 0 × 0 are inside the limits, so a refusal must not come from a
    // bound set one too low or from treating 0 as no input.
    EXPECT_TRUE(WorkMultiplication(99999, 99).has_value());
    EXPECT_TRUE(WorkMultiplication(0, 0).has_value());
}

// The digits a row writes, worked back into a number: each column's written
// value at its place (the highest column's may be two digits).
long long ValueOfColumns(const std::vector<TProductColumn>& columns)
{
    // The list must not be empty, since its first column sets the starting place. A two-digit
    // value in the highest column spills into the place above, which no other column of the row
    // holds.
    long long value = 0, place = 1;
    // A shifted row starts at its own place, not at the units. For 47 × 3 in the tens row the sum
    // is 1 × 10 + 14 × 100 = 1410.
    for (int k = 0; k < columns.front().place; ++k) place *= 10;
    for (const TProductColumn& c : columns) {
        value += c.written * place;
        place *= 10;
    }
    return value;
}

// A working line read back: "d × m + c = p" or "d × m = p".
void ExpectWorkingSays(const TProductColumn& c)
{
    // Static, so the pattern is compiled once for the thousands of lines read. The anchors refuse
    // extra text, the carry is an optional group, and the product alone may have more than one
    // digit, being at most 9 × 9 + 8 = 89.
    static const QRegularExpression line(QStringLiteral("^(\\d) \u00D7 (\\d)(?: \\+ (\\d))? = (\\d+)$"));
    const auto m = line.match(c.working);
    ASSERT_TRUE(m.hasMatch()) << c.working.toStdString();
    EXPECT_EQ(m.captured(1).toInt(), c.digit);
    EXPECT_EQ(m.captured(2).toInt(), c.multiplier);
    // Without a carry the third group takes no part in the match and its capture is empty, which
    // stands for 0.
    EXPECT_EQ(m.captured(3).isEmpty() ? 0 : m.captured(3).toInt(), c.carryIn);
    // The "+ c" must appear exactly when something is carried in; "7 × 6 + 0 = 42" would fail
    // here.
    EXPECT_EQ(m.captured(3).isEmpty(), c.carryIn == 0);
    EXPECT_EQ(m.captured(4).toInt(), c.product);
}

// Works the question again from its digits and compares each step, then the totals. A failed
// ASSERT leaves this function but not the test that calls it, so the remaining questions still
// run.
void ExpectConsistent(long long a, long long b)
{
    SCOPED_TRACE(std::to_string(a) + "×" + std::to_string(b));
    const auto work = WorkMultiplication(a, b);
    ASSERT_TRUE(work.has_value());
    EXPECT_EQ(work->product, a * b);
    EXPECT_EQ(work->productText, QString::number(a * b));
    const QString digits = QString::number(a);
    // The number of rows follows the multiplier's length, so 10 and 40 have two rows although one
    // of them is all zeros.
    ASSERT_EQ(work->rows.size(), b < 10 ? 1u : 2u);
    // This shift is the power of ten itself, 1 and then 10, whereas the row's own shift is the
    // exponent, 0 and then 1.
    long long rows = 0, shift = 1;
    for (const TProductRow& row : work->rows) {
        // For 36 this gives 36 / 1 % 10 = 6 in the first row and 36 / 10 % 10 = 3 in the second.
        const int digit = int(b / shift % 10);
        EXPECT_EQ(row.multiplier, digit);
        EXPECT_EQ(row.shift, shift == 1 ? 0 : 1);
        EXPECT_EQ(row.value, a * digit * shift);
        // One column for each digit of the multiplicand, even where the multiplier's digit is 0
        // and the products are too.
        ASSERT_EQ(row.columns.size(), std::size_t(digits.size()));
        QString pattern;
        // Reset for each row, because a row's highest column leaves nothing to carry into the
        // next.
        int carry = 0;
        for (std::size_t k = 0; k < row.columns.size(); ++k) {
            const TProductColumn& c = row.columns[k];
            EXPECT_EQ(c.place, int(k) + row.shift);
            // Columns count from the units but the string from the left: in 347, column 0 is the
            // character at index 2, the 7.
            EXPECT_EQ(c.digit, digits[digits.size() - 1 - qsizetype(k)].digitValue());
            EXPECT_EQ(c.carryIn, carry);
            EXPECT_EQ(c.product, c.digit * digit + c.carryIn);
            // The highest column writes its whole product; the others carry its tens.
            const bool highest = k + 1 == row.columns.size();
            EXPECT_EQ(c.written, highest ? c.product : c.product % 10);
            EXPECT_EQ(c.carryOut, highest ? 0 : c.product / 10);
            // 8 is the most that can be carried: 9 × 9 = 81 carries 8, and 9 × 9 + 8 = 89 carries
            // 8 again.
            EXPECT_LE(c.carryOut, 8);
            ExpectWorkingSays(c);
            // Taken from the product and not from the carry out, which is 0 in the highest column
            // even when that column writes two digits, as in 9 × 9.
            pattern.prepend(c.product >= 10 ? QLatin1Char('1') : QLatin1Char('0'));
            carry = c.carryOut;
        }
        EXPECT_EQ(pattern, PatternByDefinition(a, digit));
        // Shows that the written digits, carries left out, still make up the row's value.
        EXPECT_EQ(ValueOfColumns(row.columns), row.value);
        // A one-digit multiplier's row is the answer, with no leading zero;
        // the two rows of a two-digit one are written in full.
        const QString inFull = QString::number(row.value / shift).rightJustified(digits.size(), QLatin1Char('0')) +
                               QString(row.shift, QLatin1Char('0'));
        EXPECT_EQ(row.text, b < 10 ? QString::number(row.value) : inFull);
        rows += row.value;
        shift *= 10;
    }
    EXPECT_EQ(rows, a * b);
    // A one-digit multiplier has a single row and nothing to add, so the check ends here.
    if (b < 10) {
        EXPECT_TRUE(work->sum.empty());
        return;
    }
    // The addition, as the rows stand: its shown digits are the product.
    QString written;
    int carry = 0;
    for (std::size_t k = 0; k < work->sum.size(); ++k) {
        const TSumColumn& c = work->sum[k];
        EXPECT_EQ(c.carryIn, carry);
        // The total starts from the carry, because the digits listed hold the rows' own digits and
        // not what is carried in.
        int total = carry;
        for (int d : c.digits) total += d;
        EXPECT_EQ(c.sum, total);
        // A column not shown is a leading zero, so 0 × 47 writes one "0". Prepending the whole
        // value lets the highest column put down two digits: 999 × 19 writes 1, 8, 9 and then 18,
        // which reads 18981.
        if (c.shown) written.prepend(QString::number(c.written));
        carry = c.carryOut;
    }
    EXPECT_EQ(written, QString::number(a * b));
}

TEST(MultiplicationMethod, EveryQuestionWorksOutToItsProduct)
{
    // 11000 questions: multiplicands of one to three digits with multipliers that include 0, 1,
    // those ending in 0 and those with equal digits, where the rows are easiest to get wrong.
    for (long long a = 0; a < 1000; ++a)
        for (long long b : {0, 1, 2, 5, 9, 10, 11, 36, 40, 90, 99}) ExpectConsistent(a, b);
    // The seed is fixed, and the ranges are the full limits of the method, 0 included on both
    // sides.
    std::mt19937 random(3);
    std::uniform_int_distribution<long long> multiplicands(0, 99999), multipliers(0, 99);
    for (int i = 0; i < 3000; ++i) ExpectConsistent(multiplicands(random), multipliers(random));
    // The random questions may miss the corners, so the largest question and the smallest with
    // five digits times two are named.
    ExpectConsistent(99999, 99);
    ExpectConsistent(10000, 10);
}

}  // namespace
}  // namespace tarnby::testing
