#pragma once
// A question set (題組): an ordered list of questions the teacher typed, made
// from carry patterns with a seed, or read from a plain UTF-8 text file with
// one question per line ("4573+2869"; "#" starts a comment).
#include "own_question.h"
#include "platform/safe_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace uf_Tarnby {

struct TQuestionSet {
    std::vector<TQuestion> questions;
    // How the set was made, kept as the file's first comment ("由進位 011、110
    // 造出，種子 12345"); empty for a typed set.
    QString origin;
};

// Limits of a set file: bigger is not a set a class works through.
inline constexpr qint64 kMaxSetFileBytes = 64 * 1024;
inline constexpr int kMaxSetQuestions = 200;

enum class TSetFault {
    None,
    Unreadable,   // the file cannot be opened or read
    NotAFile,     // a folder, a device, a pipe: refused before it is read
    TooBig,       // over kMaxSetFileBytes
    NotText,      // NUL bytes or bytes that are not UTF-8
    BadLines,     // lines that are not questions (badLines names them)
    NoQuestions,  // only comments and blank lines
    TooMany,      // over kMaxSetQuestions
};

struct TSetLine {
    int line;         // 1-based
    TEntryFault fault;
};

struct TSetParse {
    std::optional<TQuestionSet> set;  // only when fault is None
    TSetFault fault = TSetFault::None;
    std::vector<TSetLine> badLines;   // every faulty line, in order
};

// A set file's lines that hold something, each with its 1-based number, the
// comments and a UTF-8 byte-order mark taken off; the first line's comment is
// the origin. Other files written line by line in the set's form (a pupil's
// answers) read through it, so every such file reads by the same rules.
struct TSetTextLine {
    int line;
    QString text;
};
struct TSetText {
    std::vector<TSetTextLine> lines;
    QString origin;
    TSetFault fault = TSetFault::None;  // None, TooBig or NotText
};
TSetText ReadSetLines(const QByteArray& bytes);
// The bytes of the file at path, by LoadQuestionSet's rules; the fault is None,
// Unreadable, NotAFile or TooBig.
TSetFault ReadSetFile(const QString& path, QByteArray& bytes);

// Reads a set from a file's bytes. A UTF-8 byte-order mark, CR LF line ends,
// spaces, full-width digits and trailing comments are accepted.
TSetParse ParseQuestionSet(const QByteArray& bytes);
// Reads the file at path, only if it is a regular file (a pipe or a device is
// refused at once, never waited on), refusing one over the size limit before
// reading it.
TSetParse LoadQuestionSet(const QString& path);

// The file's text: the origin as a comment, then one question per line.
QByteArray FormatQuestionSet(const TQuestionSet& set);
// Writes through a temporary file renamed into place (QSaveFile): a failed
// save (a full disk among them) leaves any earlier file as it was. A path that
// is not a regular file is refused (platform::DestinationProblem). Returns
// no failure, or why not.
platform::FileFailure SaveQuestionSet(const TQuestionSet& set, const QString& path);

// What went wrong, for the teacher (Traditional Chinese, naming the lines) and
// for a terminal (English, naming the lines).
QString DescribeSetFault(const TSetParse& parse);
QString DescribeSetFaultInEnglish(const TSetParse& parse);

// Patterns for making a set: each of 1 to 5 characters, 0s and 1s.
bool IsCarryPattern(const QString& pattern);

// A pattern a set is made from: one of the operation's ("011" of
// subtraction: the tens and the units borrow).
struct TSetPattern {
    TOperation op;
    QString pattern;
    friend bool operator==(const TSetPattern&, const TSetPattern&) = default;
};
// Whether questions of the operation can have the pattern: one its panels offer.
bool IsSetPattern(const TSetPattern& p);
// count questions, the patterns taken in turn, drawn by an engine seeded with
// seed: the same arguments make the same set. Every pattern must be a set pattern.
TQuestionSet MakeQuestionSet(const std::vector<TSetPattern>& patterns, int count, std::uint32_t seed);
// The same of the lesson's default operation's patterns only (the list's first).
TQuestionSet MakeQuestionSet(const QStringList& patterns, int count, std::uint32_t seed);

}  // namespace uf_Tarnby
