#pragma once
// What an operation taught by the written column method on one grid gives the
// lesson, and the value by which the lesson refers to one. The shared lesson
// knows an operation only through its part: each operation's folder (beside
// this one) defines a TOperationPart, and the list (lesson/operations/)
// assembles them. A new operation is a folder and a line in the list.
#include "lesson/column_method/pattern_button_place.h"
#include "lesson/column_method/worked_marks.h"

#include <QString>
#include <random>
#include <span>
#include <vector>

namespace uf_Tarnby {

namespace column_method {
struct TWalkthroughStage;
}
// Its ways, right and wrong, as the diagnosis reads them (lesson/diagnosis/wrong_ways.h).
struct TDiagnosisPart;

struct TOperationFacts {
    const char* id;            // on a tool's command line and in its JSON: "addition"
    const char* name;          // 「加法」: the lesson's choice
    const char* title;         // the window's heading
    const char* typedSign;     // as a question is saved and traced (UTF-8): "+", "-", "×"
    const char16_t* readSigns; // what a teacher types for it, once normalised: u"+", u"×xX*"...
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
    // The digit count (1 to 5) whose grid a question is shown on; none: the
    // longer number's, as every column form of two rows is.
    int (*gridDigits)(long long first, long long second) = nullptr;
};

// Its patterns: one character per column of the longer number, the highest
// first, "1" where the column is at work (carries, borrows), and the pattern
// buttons that draw a question for one.
struct TPatternRules {
    QString (*of)(long long first, long long second);
    // Two numbers that work exactly as the pattern says, drawn from random;
    // {-1, -1} when the pattern is none of the operation's. `columns` is the
    // digit count of the panel the pattern is pressed on, for a button that
    // is no column pattern.
    std::vector<int> (*draw)(const QString& pattern, int columns, std::mt19937& random);
    // The pattern with every column at work that a digit count offers.
    QString (*busiest)(int columns);
    // Whether a digit count's panel offers the pattern.
    bool (*offered)(const QString& pattern);
    std::span<const TPatternButtonPlace> buttons;
    // A button's hint (context "CarryHint"): none at work, and "%1" the columns that are.
    const char* noneAtWorkHint;
    const char* atWorkHint;
};

// What the window shows of it besides its facts.
struct TWindowPart {
    std::span<const char* const> keys;          // as QKeySequence spells them: "+", "Shift++"
    std::span<const char* const> descriptions;  // per digit count (context "MainWindow"): 「三位數減法」
};

// The written method as the pages and the pupils' turn show it.
struct TWorkedMethod {
    // The marks it leaves on the column form of first and second.
    TColumnMarks (*marks)(long long first, long long second);
    // Whether it carries: the answer row has a cell for the last carry, and
    // the pupil small places above the columns to note carries in.
    bool carries;
    // The lines the method writes under the rule before the answer, each as
    // written from its units leftwards (a two-digit multiplier's rows "282"
    // and "1410"), with a second rule under them; none: the answer is
    // written straight under the rule.
    std::vector<QString> (*rowsBeforeAnswer)(long long first, long long second) = nullptr;
    // The columns of the pupil's answer row, the last carry's cell left out;
    // none: the longer number's digits, as a sum's and a difference's.
    int (*answerColumns)(long long first, long long second) = nullptr;
};

// Its texts elsewhere in the lesson, each in its context.
struct TPartTexts {
    const char* entryPrompt;   // "QuestionEntryDialog": 「輸入兩個加數（每個一至五位）：」
    const char* emptyEntry;    // "OwnQuestion": 「請輸入兩個加數」
    const char* byPattern;     // "PracticeChoice": 「進位模式」
    const char* worksheetTitle;  // "Worksheet": 「加法練習」
    // What a pattern of its must be, as a tool's message says it (English):
    // "a carry pattern (1 to 5 digits, each 0 or 1)".
    const char* patternRule;
};

// The written method shown column by column on the grid, from the show-working
// press: width is the grid's as the walkthrough starts.
using TWalkthrough = void (*)(const column_method::TWalkthroughStage& stage, double width, int first, int second);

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
    TPatternRules patterns;
    TWindowPart window;
    TWalkthrough walkthrough;
    TWorkedMethod worked;
    TPartTexts texts;
    const TDiagnosisPart* diagnosis;
    TOnePart one;
};

// An operation as the lesson holds it: its part. One made without a part is
// the lesson's default, which only the list knows: the list defines that
// constructor, so the column method names no operation, not even the first.
class TOperation {
public:
    TOperation();
    constexpr TOperation(const TOperationPart& part) : part_(&part) {}

    const TOperationPart& Part() const { return *part_; }
    const TOperationPart* operator->() const { return part_; }

    friend bool operator==(TOperation a, TOperation b) { return a.part_ == b.part_; }

private:
    const TOperationPart* part_;
};

// The most digits a number of the column form has: the grid's five columns.
inline constexpr int kMaxAddendDigits = 5;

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
// The operation's pattern of a pair, its busiest of a digit count, and
// whether a digit count's panel offers a pattern.
QString ColumnPatternOf(TOperation op, long long first, long long second);
QString BusiestPattern(TOperation op, int columns);
bool IsOfferedPattern(TOperation op, const QString& pattern);
// A pattern as the lesson names it to the teacher: a button's caption in the
// interface's language for a pattern that is no column pattern (「乘兩位數」,
// "× 2 digits"), the pattern itself for a column pattern.
QString PatternCaption(TOperation op, const QString& pattern);
// Whether a pattern is one of 0s and 1s for one to five columns, whatever
// the operation makes of it.
bool IsColumnPattern(const QString& pattern);

}  // namespace uf_Tarnby
