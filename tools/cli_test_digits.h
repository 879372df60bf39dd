#pragma once
// The digit counts each operation's diagnostic test can have, as a tool's
// usage text says them: "2 to 5 for addition, 3 to 5 for subtraction". An
// operation without known wrong ways has no test and is left out.
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/diagnosis/error_catalogue.h"
#include "tools/cli_operation.h"

namespace tarnby {

inline QString DiagnosticDigitRanges()
{
    QStringList ranges;
    for (uf_Tarnby::TOperation op : uf_Tarnby::Operations())
        if (uf_Tarnby::HasWrongWays(op))
            ranges += QStringLiteral("%1 to %2 for %3")
                          .arg(uf_Tarnby::MinDiagnosticDigits(op))
                          .arg(uf_Tarnby::kMaxDiagnosticDigits)
                          .arg(OperationId(op));
    return ranges.join(QStringLiteral(", "));
}

}  // namespace tarnby
