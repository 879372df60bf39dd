/*
 * Gathers what the lesson needs to know of subtraction into one constant: its arithmetic, borrow
 * patterns, buttons, texts, walkthrough and diagnosis. Small adapters fit the borrow functions to
 * the signatures the shared operation table expects. Shared code such as MakeQuestionSet reaches
 * them through the operation's members, without naming subtraction.
 */
#include "subtraction_part.h"

#include "borrow_buttons.h"
#include "borrow_pattern.h"
#include "subtraction_walkthrough.h"
#include "subtraction_ways.h"

namespace uf_Tarnby {

namespace {
long long Difference(long long first, long long second) { return first - second; }
// A difference never goes below 0.
bool IsWrittenDifference(long long first, long long second) { return second >= 0 && first >= second; }

// The highest column never borrows: it has no column to its left to lend.
QString EveryColumnButTheHighestBorrows(int columns)
{
    // Three columns give "011" and one gives "0"; below one the string is empty, which also keeps
    // the repeat count from going negative.
    return columns < 1 ? QString() : QLatin1Char('0') + QString(columns - 1, QLatin1Char('1'));
}
// The order matters: IsColumnPattern has to accept the pattern before its first character is read.
bool IsBorrowPattern(const QString& pattern) { return IsColumnPattern(pattern) && pattern[0] == QLatin1Char('0'); }

// Each borrow's marks, lender first, and the ten it brings.
TColumnMarks BorrowMarks(long long minuend, long long subtrahend)
{
    // For the units of 702 − 258 the marks are 6 over the hundreds, 10 and then 9 over the tens,
    // and last the ten beside the units.
    TColumnMarks marks;
    for (const TSubtractionColumn& col : WorkSubtraction(minuend, subtrahend)) {
        for (const TBorrowMark& m : col.marks) marks.push_back({TColumnMark::Kind::Lent, m.column, m.value, m.level});
        if (col.receivesTen) marks.push_back({TColumnMark::Kind::ReceivedTen, col.column, 0, col.receivingLevel});
    }
    return marks;
}

// The digit count goes unused because the pattern's own length sets the columns of the minuend.
std::vector<int> DrawForPattern(const QString& pattern, int, std::mt19937& random)
{
    return DrawSubtractionForPattern(pattern, random);
}

const char* const kKeys[] = {"-"};
const char* const kDescriptions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "一位數減法"), QT_TRANSLATE_NOOP("MainWindow", "二位數減法"),
    QT_TRANSLATE_NOOP("MainWindow", "三位數減法"), QT_TRANSLATE_NOOP("MainWindow", "四位數減法"),
    QT_TRANSLATE_NOOP("MainWindow", "五位數減法")};
}  // namespace

// The inner braces fill members by position, and neighbouring texts share a type, so two swapped
// strings would still build but show in each other's place. QT_TRANSLATE_NOOP only marks a text
// for translation; the lookup happens where it is shown and must use the same context.
const TOperationPart kSubtraction{
    // The row above the minuend holds the borrow marks.
    .facts = {"subtraction", QT_TRANSLATE_NOOP("Operation", "減法"), QT_TRANSLATE_NOOP("Operation", "減法計算示例"),
              "-", u"-", "\u2212", QT_TRANSLATE_NOOP("Operation", "退位"), QT_TRANSLATE_NOOP("Operation", "被減數"),
              QT_TRANSLATE_NOOP("Operation", "減數"), 1},
    .questions = {Difference, IsWrittenDifference, kMaxAddendDigits, kMaxAddendDigits},
    .patterns = {BorrowPattern, DrawForPattern, EveryColumnButTheHighestBorrows, IsBorrowPattern,
                 BorrowButtonPlaces, QT_TRANSLATE_NOOP("CarryHint", "不用退位"), QT_TRANSLATE_NOOP("CarryHint", "%1退位")},
    .window = {kKeys, kDescriptions},
    .walkthrough = RecordSubtractionWalkthrough,
    .worked = {BorrowMarks, false},
    .texts = {QT_TRANSLATE_NOOP("QuestionEntryDialog", "輸入被減數和減數（每個一至五位）："),
              QT_TRANSLATE_NOOP("OwnQuestion", "請輸入被減數和減數"), QT_TRANSLATE_NOOP("PracticeChoice", "退位模式"),
              QT_TRANSLATE_NOOP("Worksheet", "減法練習"),
              "a borrow pattern (1 to 5 digits, each 0 or 1, the first 0)"},
    .diagnosis = &kSubtractionWays,
};

}  // namespace uf_Tarnby
