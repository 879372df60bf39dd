#include "operation.h"

#include "lesson/interface/interface_text.h"
#include "lesson/operations/operation_list.h"
#include "lesson/questions/own_question.h"

namespace uf_Tarnby {

const TOperationPart& TOperation::Part() const { return part_ ? *part_ : *Operations().front().part_; }

int TOperation::Index() const
{
    const std::span<const TOperation> all = Operations();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == *this) return int(i);
    return 0;  // every part the lesson holds is in the list
}

std::optional<TOperation> OperationOfId(const QString& id)
{
    for (TOperation op : Operations())
        if (id == QLatin1String(FactsOf(op).id)) return op;
    return std::nullopt;
}

std::optional<TOperation> OperationOfSign(QChar sign)
{
    for (TOperation op : Operations())
        if (sign == QLatin1Char(FactsOf(op).typedSign)) return op;
    return std::nullopt;
}

TOperation OperationAt(int index) { return Operations()[std::size_t(index)]; }

const TOperationFacts& FactsOf(TOperation op) { return op->facts; }

QString OperationText(const char* text) { return Tr("Operation", text); }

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
    if (pattern.isEmpty() || pattern.size() > kMaxAddendDigits) return false;
    for (QChar c : pattern)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
    return true;
}

}  // namespace uf_Tarnby
