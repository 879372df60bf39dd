#include "subtraction_part.h"

#include "lesson/questions/own_question.h"

namespace uf_Tarnby {

namespace {
long long Difference(long long first, long long second) { return first - second; }
// A difference never goes below 0.
bool IsWrittenDifference(long long first, long long second) { return second >= 0 && first >= second; }
}  // namespace

const TOperationPart kSubtraction{
    // The row above the minuend holds the borrow marks.
    .facts = {"subtraction", QT_TRANSLATE_NOOP("Operation", "減法"), QT_TRANSLATE_NOOP("Operation", "減法計算示例"),
              '-', "\u2212", QT_TRANSLATE_NOOP("Operation", "退位"), QT_TRANSLATE_NOOP("Operation", "被減數"),
              QT_TRANSLATE_NOOP("Operation", "減數"), 1},
    .questions = {Difference, IsWrittenDifference, kMaxAddendDigits, kMaxAddendDigits},
};

}  // namespace uf_Tarnby
