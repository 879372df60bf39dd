#include "operation.h"

#include "lesson/addition/carry_pattern.h"
#include "lesson/interface/interface_text.h"
#include "lesson/questions/own_question.h"
#include "lesson/subtraction/borrow_pattern.h"

namespace uf_Tarnby {

namespace {
constexpr std::array<TOperationFacts, kOperationCount> kFacts{{
    {QT_TRANSLATE_NOOP("Operation", "加法"), QT_TRANSLATE_NOOP("Operation", "加法計算示例"), '+', "+",
     QT_TRANSLATE_NOOP("Operation", "進位"), QT_TRANSLATE_NOOP("Operation", "第一個加數"),
     QT_TRANSLATE_NOOP("Operation", "第二個加數"), 0},
    // The row above the minuend holds the borrow marks.
    {QT_TRANSLATE_NOOP("Operation", "減法"), QT_TRANSLATE_NOOP("Operation", "減法計算示例"), '-', "\u2212",
     QT_TRANSLATE_NOOP("Operation", "退位"), QT_TRANSLATE_NOOP("Operation", "被減數"),
     QT_TRANSLATE_NOOP("Operation", "減數"), 1},
}};
}  // namespace

const TOperationFacts& FactsOf(TOperation op) { return kFacts[std::size_t(op)]; }

QString OperationText(const char* text) { return Tr("Operation", text); }

QString ShownSign(TOperation op) { return QString::fromUtf8(FactsOf(op).shownSign); }

long long ResultOf(TOperation op, long long first, long long second)
{
    return op == TOperation::Subtraction ? first - second : first + second;
}

bool IsColumnQuestion(TOperation op, long long first, long long second)
{
    return first >= 0 && second >= 0 && ResultOf(op, first, second) >= 0;
}

QString ColumnPatternOf(TOperation op, long long first, long long second)
{
    return op == TOperation::Subtraction ? BorrowPattern(first, second) : CarryPattern(first, second);
}

QString BusiestPattern(TOperation op, int columns)
{
    if (columns < 1) return {};
    if (op == TOperation::Subtraction) return QLatin1Char('0') + QString(columns - 1, QLatin1Char('1'));
    return QString(columns, QLatin1Char('1'));
}

bool IsOfferedPattern(TOperation op, const QString& pattern)
{
    if (pattern.isEmpty() || pattern.size() > kMaxAddendDigits) return false;
    for (QChar c : pattern)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
    return op == TOperation::Addition || pattern[0] == QLatin1Char('0');
}

}  // namespace uf_Tarnby
