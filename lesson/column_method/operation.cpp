/*
 * Answers the lesson's questions about an operation by forwarding to the functions and tables of
 * its part, so nothing here branches on which operation it is. The part's function pointers are
 * called unchecked and have to be set.
 */
#include "operation.h"

#include "lesson/interface/interface_text.h"

namespace uf_Tarnby {

const TOperationFacts& FactsOf(TOperation op) { return op->facts; }

QString OperationText(const char* text) { return Tr("Operation", text); }

QString PatternCaption(TOperation op, const QString& pattern)
{
    // Only captioned buttons are compared, so a pattern matching none of them, such as a plain
    // "101", comes back unchanged.
    for (const TPatternButtonPlace& place : op->patterns.buttons)
        if (place.caption && pattern == QString::fromUtf8(place.pattern)) return Tr("PatternButton", place.caption);
    return pattern;
}

QString ShownSign(TOperation op) { return QString::fromUtf8(FactsOf(op).shownSign); }

long long ResultOf(TOperation op, long long first, long long second) { return op->questions.result(first, second); }

bool IsColumnQuestion(TOperation op, long long first, long long second)
{
    return op->questions.isColumnQuestion(first, second);
}

QString ColumnPatternOf(TOperation op, long long first, long long second) { return op->patterns.of(first, second); }

QString BusiestPattern(TOperation op, int columns) { return op->patterns.busiest(columns); }

bool IsOfferedPattern(TOperation op, const QString& pattern) { return op->patterns.offered(pattern); }

bool IsColumnPattern(const QString& pattern)
{
    // The empty pattern has to be refused here, because the loop below would accept it.
    if (pattern.isEmpty() || pattern.size() > kMaxAddendDigits) return false;
    for (QChar c : pattern)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
    return true;
}

}  // namespace uf_Tarnby
