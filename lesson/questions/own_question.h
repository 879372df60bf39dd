#pragma once
// A question the teacher types: two addends of 1 to 5 digits, read as a
// teacher really types them (full-width digits from a Chinese input method,
// spaces, "4573+2869" pasted into one field), and the carry pattern the sum
// makes, in the pattern buttons' notation.
#include "lesson/column_method/operation.h"

#include <QString>
#include <optional>

namespace uf_Tarnby {

// Two numbers and the operation between them: addends, or a minuend and a
// subtrahend no larger than it.
struct TQuestion {
    int n = 0, m = 0;
    TOperation op;
    friend bool operator==(const TQuestion&, const TQuestion&) = default;
};

// Why an entry is not a question.
enum class TEntryFault {
    None,
    Empty,          // nothing typed
    NotDigits,      // a letter, a sign, a separator
    TooLong,        // more than five digits
    LeadingZero,    // "0123"
    MissingAddend,  // one addend only
    Negative,       // a subtrahend larger than the minuend
};

struct TEntryCheck {
    std::optional<TQuestion> question;
    TEntryFault fault = TEntryFault::None;
    int faultyField = 0;  // 1 or 2: the addend at fault; 0 when none
    QString message;      // short Traditional Chinese, empty when the entry is a question
};

// Full-width digits, plus and minus signs (and the minus sign U+2212) to
// ASCII; every kind of space removed.
QString NormalizeEntry(const QString& text);

// "4573+2869" (or "４５７３ ＋ ２８６９", "702−258") into its two sides and its
// operation; nothing when the text holds no sign.
struct TPastedQuestion {
    QString first, second;
    TOperation op;
};
std::optional<TPastedQuestion> SplitPastedQuestion(const QString& text);

// Two number fields of the operation. A first field that holds a whole pasted
// question while the second is empty is read as that question, whatever its
// operation.
TEntryCheck CheckOwnQuestion(const QString& first, const QString& second, TOperation op = {});
// One line holding a whole question, "N+M" or "N-M".
TEntryCheck CheckQuestionText(const QString& text);

// The digit count of a question: the longer number's.
int DigitCount(const TQuestion& q);
// The digit count whose grid the lesson shows it on: the smallest that holds
// its rows, the longer number's unless its operation needs more.
int GridDigitCount(const TQuestion& q);
// One character per column, the highest first: "1" where the column carries
// (the carry that comes in counted: "95+5" is "11") or borrows ("702-258" is "011").
QString CarryPattern(const TQuestion& q);
// "進位：0110" or "退位：011", as the entry shows it.
QString CarryPatternCaption(const TQuestion& q);
// "4573+2869", "702-258"
QString QuestionText(const TQuestion& q);
// What the question comes to.
long long AnswerOf(const TQuestion& q);

}  // namespace uf_Tarnby
