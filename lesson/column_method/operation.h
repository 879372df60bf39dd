#pragma once
// What an operation taught by the written column method on one grid gives the
// lesson, and the value by which the lesson refers to one. The shared lesson
// knows an operation only through its part: each operation's folder (beside
// this one) defines a TOperationPart, and the list (lesson/operations/)
// assembles them. A new operation is a folder and a line in the list.
#include <QString>

namespace uf_Tarnby {

struct TOperationFacts {
    const char* id;            // on a tool's command line and in its JSON: "addition"
    const char* name;          // 「加法」: the lesson's choice
    const char* title;         // the window's heading
    char typedSign;            // as a question is typed, saved and traced: '+', '-'
    const char* shownSign;     // as the grid writes it (UTF-8): "+", "−" (U+2212, as wide as "+")
    const char* patternWord;   // what a pattern marks: 「進位」, 「退位」
    const char* firstName;     // the first number's name: 「第一個加數」, 「被減數」
    const char* secondName;    // 「第二個加數」, 「減數」
    int topRow;                // the grid row of the column form's first number; the answer is two rows under
};

// Which pairs are the operation's questions and what they come to.
struct TQuestionRules {
    long long (*result)(long long first, long long second);
    // Whether the grid can write the pair (both numbers non-negative).
    bool (*isColumnQuestion)(long long first, long long second);
    // The most digits each number may have.
    int longestFirst, longestSecond;
};

// A part is one object: operations are told apart by its address, and a copy
// would be an operation of its own. Its last member forbids copies.
struct TOnePart {
    constexpr TOnePart() = default;
    TOnePart(const TOnePart&) = delete;
    TOnePart& operator=(const TOnePart&) = delete;
};

struct TOperationPart {
    TOperationFacts facts;
    TQuestionRules questions;
    TOnePart one;
};

// An operation as the lesson holds it: its part. One made without a part is
// the list's first, the lesson's own default.
class TOperation {
public:
    constexpr TOperation() = default;
    constexpr TOperation(const TOperationPart& part) : part_(&part) {}

    const TOperationPart& Part() const;
    const TOperationPart* operator->() const { return &Part(); }
    // Its place in the list: the order the window offers the operations in.
    int Index() const;

    friend bool operator==(TOperation a, TOperation b) { return &a.Part() == &b.Part(); }

private:
    const TOperationPart* part_ = nullptr;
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
