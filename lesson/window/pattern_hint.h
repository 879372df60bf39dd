#pragma once
// What a pattern button says when the pointer rests on it: which columns are
// at work, lowest first, as a teacher reads them out ("0110": 「十位、百位進位」).
#include "lesson/column_method/operation.h"

#include <QString>

namespace uf_Tarnby {

// A pattern has one character per column, the highest first and the units
// last; "1" marks a column at work. In the operation's words: 「十位、百位退位」,
// 「不用進位」 when none is. A button that is no column pattern says its own.
QString PatternHint(const QString& pattern, TOperation op);

// A column's name as the class says it, the units 0: 個位, 十位, 百位 ...
QString ColumnName(int column);

}  // namespace uf_Tarnby
