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

// The list's names joined as a sentence says them: "addition or subtraction".
inline QString OperationIds(const char* conjunction)
{
    QStringList ids;
    for (uf_Tarnby::TOperation op : uf_Tarnby::Operations()) ids += OperationId(op);
    const QString last = ids.takeLast();
    return ids.isEmpty() ? last : ids.join(QStringLiteral(", ")) + QLatin1Char(' ') + QLatin1String(conjunction) + QLatin1Char(' ') + last;
}

// The ids as a usage line offers them: "addition|subtraction|multiplication";
// with `offered`, only the operations it keeps.
inline std::string OperationChoices(bool (*offered)(uf_Tarnby::TOperation) = nullptr)
{
    QStringList ids;
    for (uf_Tarnby::TOperation op : uf_Tarnby::Operations())
        if (!offered || offered(op)) ids += OperationId(op);
    return ids.join(QLatin1Char('|')).toStdString();
}

}  // namespace tarnby
