#pragma once
// An operation named on a tool's command line by its id in the operation list
// ("addition", "subtraction"), and the names a tool's messages list.
#include "lesson/operations/operation_list.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace tarnby {

inline std::optional<uf_Tarnby::TOperation> OperationNamed(const QString& name)
{
    return uf_Tarnby::OperationOfId(name);
}

inline QString OperationId(uf_Tarnby::TOperation op) { return QLatin1String(uf_Tarnby::FactsOf(op).id); }

// What a command line needs to name the operation: nothing for the default.
inline QString OperationArgument(uf_Tarnby::TOperation op)
{
    return op == uf_Tarnby::TOperation() ? QString() : QStringLiteral(" --operation ") + OperationId(op);
}

// The list's names joined as a sentence says them: "addition or subtraction".
inline QString OperationIds(const char* conjunction)
{
    QStringList ids;
    for (uf_Tarnby::TOperation op : uf_Tarnby::Operations()) ids += OperationId(op);
    const QString last = ids.takeLast();
    return ids.isEmpty() ? last : ids.join(QStringLiteral(", ")) + QLatin1Char(' ') + QLatin1String(conjunction) + QLatin1Char(' ') + last;
}

// The default's name: "addition".
inline QString DefaultOperationId() { return OperationId(uf_Tarnby::TOperation()); }

// What each operation's patterns are, for a usage text: "addition: a carry
// pattern (...); subtraction: a borrow pattern (...)".
inline QString OperationPatternRules()
{
    QStringList rules;
    for (uf_Tarnby::TOperation op : uf_Tarnby::Operations())
        rules += OperationId(op) + QStringLiteral(": ") + QString::fromUtf8(op->texts.patternRule);
    return rules.join(QStringLiteral(";\n"));
}

// The list's names as a usage line offers them:
// "addition|subtraction|multiplication"; with `offered`, only the operations
// it keeps.
inline QString OperationChoice(bool (*offered)(uf_Tarnby::TOperation) = nullptr)
{
    QStringList ids;
    for (uf_Tarnby::TOperation op : uf_Tarnby::Operations())
        if (!offered || offered(op)) ids += OperationId(op);
    return ids.join(QLatin1Char('|'));
}

}  // namespace tarnby
