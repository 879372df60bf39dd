#pragma once
// The operations the lesson teaches, in the order the window offers them. The
// first is the lesson's default: the window opens in it, and a tool not told
// --operation works in it.
#include "lesson/column_method/operation.h"

#include <optional>
#include <span>

namespace uf_Tarnby {

std::span<const TOperation> Operations();
// Its place in the list: the order the window offers the operations in.
int OperationIndex(TOperation op);

// The operation of a tool's name for it ("subtraction"), of its typed sign
// ('-'), or of its place in the list; nothing for one the list has not.
std::optional<TOperation> OperationOfId(const QString& id);
std::optional<TOperation> OperationOfSign(QChar sign);
TOperation OperationAt(int index);

// A worksheet's title when its questions are of more than one operation,
// whichever they are (context "Worksheet"): 「計算練習」.
extern const char* const kMixedWorksheetTitle;

}  // namespace uf_Tarnby
