#include "addition_part.h"

#include "lesson/questions/own_question.h"

namespace uf_Tarnby {

namespace {
long long Sum(long long first, long long second) { return first + second; }
bool AreAddends(long long first, long long second) { return first >= 0 && second >= 0; }
}  // namespace

const TOperationPart kAddition{
    .facts = {"addition", QT_TRANSLATE_NOOP("Operation", "加法"), QT_TRANSLATE_NOOP("Operation", "加法計算示例"), '+',
              "+", QT_TRANSLATE_NOOP("Operation", "進位"), QT_TRANSLATE_NOOP("Operation", "第一個加數"),
              QT_TRANSLATE_NOOP("Operation", "第二個加數"), 0},
    .questions = {Sum, AreAddends, kMaxAddendDigits, kMaxAddendDigits},
};

}  // namespace uf_Tarnby
