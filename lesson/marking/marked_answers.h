#pragma once
// One pupil's answers to the questions being marked: typed by the teacher as
// the pupil wrote them, each checked, and the pupil's way of adding and of
// subtracting named.
#include "lesson/diagnosis/answers_file.h"

#include <QString>
#include <optional>
#include <vector>

namespace uf_Tarnby {

class MarkedAnswers {
public:
    void SetQuestions(std::vector<TQuestion> questions);
    // Keeps the answer to question i (0-based) as typed; an unreadable text
    // counts as blank.
    void SetAnswer(std::size_t i, const QString& typed);
    void ClearAnswers();

    const std::vector<TPupilAnswer>& Answers() const { return answers_; }
    std::size_t Count() const { return answers_.size(); }
    bool Readable(std::size_t i) const { return readable_[i]; }
    // Right, wrong or not answered.
    enum class Mark { Blank, Right, Wrong };
    Mark MarkOf(std::size_t i) const;
    // A wrong answer's method, the first in its operation's catalogue that explains it.
    std::optional<TMethod> MethodOf(std::size_t i) const;
    // One diagnosis for each operation of the questions, in the list's order.
    std::vector<TDiagnosis> Diagnoses() const { return DiagnoseEach(answers_); }
    int RightCount() const;

private:
    std::vector<TPupilAnswer> answers_;
    std::vector<bool> readable_;
};

}  // namespace uf_Tarnby
