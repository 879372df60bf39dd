#pragma once
// The operations the lesson teaches by the written column method on one grid,
// and what the rest of the lesson needs to know of each: its name, its sign
// and its result. A new operation is a row here and a folder of its own (its
// patterns, its generator, its walkthrough) beside addition/ and subtraction/.
#include <QString>
#include <array>

namespace uf_Tarnby {

enum class TOperation { Addition, Subtraction };
inline constexpr int kOperationCount = 2;
inline constexpr std::array<TOperation, kOperationCount> kOperations{TOperation::Addition, TOperation::Subtraction};

struct TOperationFacts {
    const char* name;          // 「加法」: the lesson's choice
    const char* title;         // the window's heading
    char typedSign;            // as a question is typed, saved and traced: '+', '-'
    const char* shownSign;     // as the grid writes it (UTF-8): "+", "−" (U+2212, as wide as "+")
    const char* patternWord;   // what a pattern marks: 「進位」, 「退位」
    const char* firstName;     // the first number's name: 「第一個加數」, 「被減數」
    const char* secondName;    // 「第二個加數」, 「減數」
    int topRow;                // the grid row of the column form's first number; the answer is two rows under
};
const TOperationFacts& FactsOf(TOperation op);
// A text of the facts in the interface's language (they are translated in
// one context, "Operation").
QString OperationText(const char* text);
QString ShownSign(TOperation op);
// The grid row the answer is written in: two under the first number's.
inline int AnswerRow(TOperation op) { return FactsOf(op).topRow + 2; }

long long ResultOf(TOperation op, long long first, long long second);
// Whether the grid can write the pair: a difference never goes below 0.
bool IsColumnQuestion(TOperation op, long long first, long long second);
// One character per column of the longer number, the highest first: "1"
// where the column carries (addition) or borrows (subtraction).
QString ColumnPatternOf(TOperation op, long long first, long long second);
// The pattern with every column at work that a digit count offers: "111" for
// addition; "011" for subtraction, whose highest column never borrows.
QString BusiestPattern(TOperation op, int columns);
// Whether a pattern is one a digit count's panel offers for the operation.
bool IsOfferedPattern(TOperation op, const QString& pattern);

}  // namespace uf_Tarnby
