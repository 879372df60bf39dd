#pragma once
// A multiplication the teacher types, read as the other questions are (full-
// width digits from a Chinese input method, spaces anywhere, a whole question
// pasted into one field) with every sign a teacher types for "times": × (and
// its look-alikes x and X), *, and their full-width forms ＊, ｘ, Ｘ. Any
// multiplicand of one to five digits and any multiplier of one or two, 0 and
// 1 included, is a question. Faults are the other questions' (TEntryFault),
// so the shared entry words them; a missing number is MissingAddend.
#include "lesson/questions/own_question.h"

#include <QString>
#include <optional>

namespace uf_Tarnby {

struct TMultiplication {
    int multiplicand = 0, multiplier = 0;
    friend bool operator==(const TMultiplication&, const TMultiplication&) = default;
};

struct TMultiplicationEntry {
    std::optional<TMultiplication> question;
    TEntryFault fault = TEntryFault::None;
    int faultyField = 0;  // 1 the multiplicand, 2 the multiplier; 0 when none
};

// "347×6" into its two sides, already normalised; nothing when the text holds
// no sign for times.
struct TMultiplicationSides {
    QString multiplicand, multiplier;
};
std::optional<TMultiplicationSides> SplitMultiplication(const QString& text);

// Two number fields. A first field that holds a whole question while the
// second is empty is read as that question.
TMultiplicationEntry ReadMultiplicationFields(const QString& multiplicand, const QString& multiplier);
// One line holding a whole question, "347×6".
TMultiplicationEntry ReadMultiplicationText(const QString& text);

}  // namespace uf_Tarnby
