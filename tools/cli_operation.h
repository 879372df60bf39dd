#pragma once
// An operation named on a tool's command line ("addition", "subtraction").
#include "lesson/column_method/operation.h"

#include <QString>
#include <optional>

namespace tarnby {

inline std::optional<uf_Tarnby::TOperation> OperationNamed(const QString& name)
{
    if (name == QLatin1String("addition")) return uf_Tarnby::TOperation::Addition;
    if (name == QLatin1String("subtraction")) return uf_Tarnby::TOperation::Subtraction;
    return std::nullopt;
}

}  // namespace tarnby
