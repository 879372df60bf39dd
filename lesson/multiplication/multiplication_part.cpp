#include "multiplication_part.h"

#include "multiplication_buttons.h"
#include "multiplication_carry_pattern.h"
#include "multiplication_generator.h"
#include "multiplication_lesson.h"
#include "multiplication_limits.h"
#include "multiplication_method.h"
#include "multiplication_sign.h"
#include "multiplication_walkthrough.h"
#include "multiplication_ways.h"
#include "two_digit_multiplication.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
long long Product(long long first, long long second) { return first * second; }
bool IsWritten(long long first, long long second) { return IsMultiplicationQuestion(first, second); }

// A two-digit multiplier has no carry pattern of its own.
QString PatternOf(long long first, long long second)
{
    return second >= 0 && second <= 9 ? MultiplicationCarryPattern(first, int(second)) : QString();
}

// The smallest grid, from the longer number's digits up, with rows for a
// two-digit multiplier's two rows and their sum; the widest if none has.
int GridDigits(long long first, long long second)
{
    const int longer = int(std::max(QString::number(first).size(), QString::number(second).size()));
    for (int digits = longer; digits <= kDigitCounts; ++digits)
        if (MultiplicationFitsDigitCount(first, second, digits - 1)) return digits;
    return kDigitCounts;
}

std::vector<int> DrawForButton(const QString& pattern, int columns, std::mt19937& random)
{
    if (pattern == QString::fromUtf8(kTwoDigitMultiplierButton)) return DrawTwoDigitMultiplication(columns, random);
    return DrawMultiplicationForPattern(pattern, random);
}

QString EveryColumnCarries(int columns) { return columns < 1 ? QString() : QString(columns, QLatin1Char('1')); }

// Each carry of a one-digit multiplier where the walkthrough leaves it; the
// highest column writes its whole product instead. A two-digit multiplier's
// rows have carries of their own, which the column form's marks cannot place:
// its rows and their sum are shown without them.
TColumnMarks CarryMarks(long long first, long long second)
{
    TColumnMarks marks;
    const auto work = WorkMultiplication(int(first), int(second));
    if (!work || work->rows.size() != 1) return marks;
    for (const TProductColumn& c : work->rows.front().columns)
        if (c.carryOut > 0) marks.push_back({TColumnMark::Kind::Carried, c.place, c.carryOut});
    return marks;
}

// A two-digit multiplier's two rows, the tens row with its 0 in the units,
// which the product is added from; a one-digit multiplier's row is the product.
std::vector<QString> RowsBeforeProduct(long long first, long long second)
{
    std::vector<QString> rows;
    const auto work = WorkMultiplication(first, second);
    if (!work || work->rows.size() < 2) return rows;
    for (const TProductRow& row : work->rows) rows.push_back(row.text);
    return rows;
}

// A product has at most as many digits as its two numbers together: the
// answer row's columns and the last carry's cell hold the longest.
int ProductColumns(long long first, long long second)
{
    return int(QString::number(first).size() + QString::number(second).size()) - 1;
}

// "*" from the keypad, Shift+8 on the main keys ("Shift+*"), and the x that looks like ×.
const char* const kKeys[] = {"*", "Shift+*", "X"};
const char* const kDescriptions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "一位數乘法"), QT_TRANSLATE_NOOP("MainWindow", "二位數乘法"),
    QT_TRANSLATE_NOOP("MainWindow", "三位數乘法"), QT_TRANSLATE_NOOP("MainWindow", "四位數乘法"),
    QT_TRANSLATE_NOOP("MainWindow", "五位數乘法")};
}  // namespace

const TOperationPart kMultiplication{
    .facts = {"multiplication", QT_TRANSLATE_NOOP("Operation", "乘法"), QT_TRANSLATE_NOOP("Operation", "乘法計算示例"),
              "\u00D7", kTimesSigns, "\u00D7", QT_TRANSLATE_NOOP("Operation", "進位"),
              QT_TRANSLATE_NOOP("Operation", "被乘數"), QT_TRANSLATE_NOOP("Operation", "乘數"), 0},
    .questions = {Product, IsWritten, kMaxMultiplicandDigits, kMaxMultiplierDigits, GridDigits},
    .patterns = {PatternOf, DrawForButton, EveryColumnCarries, IsColumnPattern, MultiplicationButtonPlaces,
                 QT_TRANSLATE_NOOP("CarryHint", "不用進位"), QT_TRANSLATE_NOOP("CarryHint", "%1進位")},
    .window = {kKeys, kDescriptions},
    .walkthrough = RecordMultiplicationWalkthrough,
    .worked = {CarryMarks, true, RowsBeforeProduct, ProductColumns},
    .texts = {QT_TRANSLATE_NOOP("QuestionEntryDialog", "輸入被乘數（一至五位）和乘數（一至兩位）："),
              QT_TRANSLATE_NOOP("OwnQuestion", "請輸入被乘數和乘數"), QT_TRANSLATE_NOOP("PracticeChoice", "進位模式"),
              QT_TRANSLATE_NOOP("Worksheet", "乘法練習"), "a carry pattern (1 to 5 digits, each 0 or 1)"},
    .diagnosis = &kMultiplicationWays,
};

}  // namespace uf_Tarnby
