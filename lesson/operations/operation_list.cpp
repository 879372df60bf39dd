/*
 * Keeps the lesson's operations in one fixed array and finds an entry by its id, a typed sign or
 * its place; a search walks the array from the front, so the first match wins. A default-made
 * operation takes the part of the array's first entry.
 */
#include "operation_list.h"

#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/multiplication/multiplication_part.h"

#include <array>
#include <string_view>

namespace uf_Tarnby {

namespace {
// The order is also the index: addition 0, subtraction 1, multiplication 2.
constexpr std::array<TOperation, 3> kOperations{kAddition, kSubtraction, kMultiplication};
}  // namespace

std::span<const TOperation> Operations() { return kOperations; }

// The lesson's default is the list's first.
TOperation::TOperation() : part_(&kOperations.front().Part()) {}

int OperationIndex(TOperation op)
{
    for (std::size_t i = 0; i < kOperations.size(); ++i)
        if (kOperations[i] == op) return int(i);
    return 0;  // every part the lesson holds is in the list
}

std::optional<TOperation> OperationOfId(const QString& id)
{
    for (TOperation op : kOperations)
        if (id == QLatin1String(FactsOf(op).id)) return op;
    return std::nullopt;
}

std::optional<TOperation> OperationOfSign(QChar sign)
{
    for (TOperation op : kOperations)
        if (std::u16string_view(FactsOf(op).readSigns).find(sign.unicode()) != std::u16string_view::npos) return op;
    return std::nullopt;
}

// The index is not checked: the caller keeps it from 0 to 2.
TOperation OperationAt(int index) { return kOperations[std::size_t(index)]; }

const char* const kMixedWorksheetTitle = QT_TRANSLATE_NOOP("Worksheet", "計算練習");

}  // namespace uf_Tarnby
