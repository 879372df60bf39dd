#pragma once
// A pupil's answers: a question-set file whose lines may end with "=" and the
// answer the pupil wrote ("58+67=115"). "58+67=" or no "=" at all is a
// question left blank. Lines, comments, full-width digits and the file's
// limits are the set file's (ReadSetLines, ReadSetFile).
#include "diagnosis.h"
#include "lesson/questions/question_set.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace uf_Tarnby {

// The longest answer read; longer than any method's answer (ten digits), so
// a longer one is a slip of the pen, not an answer.
inline constexpr int kMaxAnswerDigits = 12;

// A written answer: "115", "０１１５", " 1 1 5 ". Blank is no answer; anything
// but digits (or more than kMaxAnswerDigits of them) is no answer either, and
// says so.
struct TTypedAnswer {
    std::optional<TAnswer> answer;
    bool readable = true;  // false: something is written, but it is no number
};
TTypedAnswer ReadTypedAnswer(const QString& text);

struct TAnswersParse {
    std::vector<TPupilAnswer> answers;  // only when fault is None
    std::vector<int> lines;             // each answer's line in the file, 1-based
    TSetFault fault = TSetFault::None;
    std::vector<int> badLines;          // with BadLines: every faulty line, in order
    std::vector<int> negativeLines;     // those of them whose subtrahend is larger than the minuend
};

TAnswersParse ParseAnswers(const QByteArray& bytes);
// Reads a regular file only (a folder, a pipe, a device refused at once).
TAnswersParse LoadAnswers(const QString& path);

// What is wrong, in Traditional Chinese, naming the lines.
QString DescribeAnswersFault(const TAnswersParse& parse);

}  // namespace uf_Tarnby
