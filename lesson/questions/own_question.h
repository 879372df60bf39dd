#pragma once
// A question the teacher types: two addends of 1 to 5 digits, read as a
// teacher really types them (full-width digits from a Chinese input method,
// spaces, "4573+2869" pasted into one field), and the carry pattern the sum
// makes, in the pattern buttons' notation.
#include <QString>
#include <optional>

namespace uf_Tarnby {

// The largest addend the lesson shows: the five-digit option's.
inline constexpr int kMaxAddendDigits = 5;

struct TQuestion {
    int n = 0, m = 0;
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
};

struct TEntryCheck {
    std::optional<TQuestion> question;
    TEntryFault fault = TEntryFault::None;
    int faultyField = 0;  // 1 or 2: the addend at fault; 0 when none
    QString message;      // short Traditional Chinese, empty when the entry is a question
};

// Full-width digits and plus signs to ASCII; every kind of space removed.
QString NormalizeEntry(const QString& text);

// "4573+2869" (or "４５７３ ＋ ２８６９") into its two sides; nothing when the
// text holds no plus sign.
std::optional<std::pair<QString, QString>> SplitPastedQuestion(const QString& text);

// Two addend fields. A first field that holds a whole pasted question while
// the second is empty is read as that question.
TEntryCheck CheckOwnQuestion(const QString& first, const QString& second);
// One line holding a whole question, "N+M".
TEntryCheck CheckQuestionText(const QString& text);

// The digit count of a question: the longer addend's.
int DigitCount(const TQuestion& q);
// One character per column, the highest first: "1" where the column carries,
// the carry that comes in counted ("95+5" is "11").
QString CarryPattern(const TQuestion& q);
// "進位：0110", as the entry shows it.
QString CarryPatternCaption(const TQuestion& q);
// "4573+2869"
QString QuestionText(const TQuestion& q);

}  // namespace uf_Tarnby
