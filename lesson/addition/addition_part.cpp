/*
 * Describes addition to the rest of the program as a single constant made of texts, limits and
 * function pointers. Small local functions supply the sum, the test for addends and the carry
 * marks, while the walkthrough and the diagnosis are plugged in from their own files. CarryPattern
 * both fills a slot of the constant and decides where the carry marks go, so the two agree.
 */
#include "addition_part.h"

#include "addition_walkthrough.h"
#include "addition_ways.h"
#include "carry_buttons.h"
#include "carry_pattern.h"

namespace uf_Tarnby {

namespace {
long long Sum(long long first, long long second) { return first + second; }
bool AreAddends(long long first, long long second) { return first >= 0 && second >= 0; }

// Every column may carry, the highest too (into the sum's extra digit).
QString EveryColumnCarries(int columns) { return columns < 1 ? QString() : QString(columns, QLatin1Char('1')); }

// Each carry where the walkthrough leaves it; the highest column's is the
// sum's leading digit instead.
TColumnMarks CarryMarks(long long first, long long second)
{
    const QString pattern = CarryPattern(first, second);
    const int L = int(pattern.size());
    TColumnMarks marks;
    // Reads the pattern from its right end, k = 1 being the last character. For "11", k = 1 gives
    // a mark of 1 in column 0 and the loop stops, leaving the first character unread.
    for (int k = 1; k < L; ++k)
        if (pattern[L - k] == QLatin1Char('1')) marks.push_back({TColumnMark::Kind::Carried, k - 1, 1});
    return marks;
}

// The unnamed int is ignored: it is there only to fit the signature the patterns slot expects.
std::vector<int> DrawForPattern(const QString& pattern, int, std::mt19937& random)
{
    return DrawAddendsForPattern(pattern, random);
}

const char* const kKeys[] = {"+", "Shift++"};
const char* const kDescriptions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "一位數加法"), QT_TRANSLATE_NOOP("MainWindow", "二位數加法"),
    QT_TRANSLATE_NOOP("MainWindow", "三位數加法"), QT_TRANSLATE_NOOP("MainWindow", "四位數加法"),
    QT_TRANSLATE_NOOP("MainWindow", "五位數加法")};
}  // namespace

const TOperationPart kAddition{
    .facts = {"addition", QT_TRANSLATE_NOOP("Operation", "加法"), QT_TRANSLATE_NOOP("Operation", "加法計算示例"), "+",
              u"+", "+", QT_TRANSLATE_NOOP("Operation", "進位"), QT_TRANSLATE_NOOP("Operation", "第一個加數"),
              QT_TRANSLATE_NOOP("Operation", "第二個加數"), 0},
    .questions = {Sum, AreAddends, kMaxAddendDigits, kMaxAddendDigits},
    .patterns = {CarryPattern, DrawForPattern, EveryColumnCarries, IsColumnPattern, PatternButtonPlaces,
                 QT_TRANSLATE_NOOP("CarryHint", "不用進位"), QT_TRANSLATE_NOOP("CarryHint", "%1進位")},
    .window = {kKeys, kDescriptions},
    .walkthrough = RecordAdditionWalkthrough,
    .worked = {CarryMarks, true},
    .texts = {QT_TRANSLATE_NOOP("QuestionEntryDialog", "輸入兩個加數（每個一至五位）："),
              QT_TRANSLATE_NOOP("OwnQuestion", "請輸入兩個加數"), QT_TRANSLATE_NOOP("PracticeChoice", "進位模式"),
              QT_TRANSLATE_NOOP("Worksheet", "加法練習"), "a carry pattern (1 to 5 digits, each 0 or 1)"},
    .diagnosis = &kAdditionWays,
};

}  // namespace uf_Tarnby
