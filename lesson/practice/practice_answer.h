#pragma once
// A pupil's answer as it is written on the grid in the pupils' turn: digits
// from the units column leftwards, as the written method goes, and carry
// marks in the small places above the columns (shown, never required).
#include "lesson/diagnosis/error_catalogue.h"

#include <QChar>
#include <optional>
#include <vector>

namespace uf_Tarnby {

class PracticeAnswer {
public:
    explicit PracticeAnswer(TQuestion question);

    const TQuestion& Question() const { return question_; }
    // The answer row's cells: one per column (the longer number's, a
    // product's as many as its two numbers' digits less one), and one for the
    // last carry of a method that carries (a difference is never longer than
    // its minuend): as many as the answer can have.
    int Cells() const { return columns_ + (HasCarryPlaces() ? 1 : 0); }
    // Whether the question has carry places (a sum's; a difference's borrow
    // marks are the walkthrough's to show).
    bool HasCarryPlaces() const { return question_.op->worked.carries; }
    // A digit typed (main keys, keypad, full-width from an input method) goes
    // in the next cell leftwards; false for anything else, or a full row.
    bool Type(QChar c);
    // Backspace: the digit written last goes; false when none is written.
    bool TakeBack();
    void Clear() { digits_.clear(); }

    // The digits written, the units first.
    const std::vector<int>& Digits() const { return digits_; }
    // The cell the next digit goes in (0 the units); Cells() when full.
    int NextCell() const { return int(digits_.size()); }
    // The number written, nothing when no digit is.
    std::optional<TAnswer> Value() const;
    // Whether a digit stands in every column the answer needs: as many as the
    // longer number has, or as the difference has when it is shorter (its
    // leading zeros are not written). Return on less is no try: the pupil
    // has not finished writing, and a half-written answer shows no way of
    // working. The last carry's cell of a sum is the pupil's to fill or not.
    bool Whole() const;
    // Zeros written before the highest digit ("003"): the number is still
    // the answer, as a teacher marks it, and the zeros are wiped when it is
    // marked right. A lone 0 is a digit, not a leading zero.
    bool HasLeadingZeros() const;
    void WipeLeadingZeros();

    // The small carry place above a column (1 the tens ... the highest column).
    void ToggleCarry(int column);
    bool CarryAt(int column) const;

    // Right, or the first column from the units whose written digit is not
    // the sum's (a digit missing or one too many counts where it stands).
    struct Check {
        bool right = false;
        std::optional<int> firstWrongColumn;
    };
    Check Mark() const;

private:
    TQuestion question_;
    int columns_;
    std::vector<int> digits_;
    std::vector<bool> carries_;  // by column
};

// '0'-'9' and '０'-'９' to their value; nothing for anything else.
std::optional<int> DigitOf(QChar c);

}  // namespace uf_Tarnby
