#include "operation_list.h"

#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include <array>

namespace uf_Tarnby {

namespace {
constexpr std::array<TOperation, 2> kOperations{kAddition, kSubtraction};
}  // namespace

std::span<const TOperation> Operations() { return kOperations; }

const char* const kMixedWorksheetTitle = QT_TRANSLATE_NOOP("Worksheet", "加減法練習");

}  // namespace uf_Tarnby
