/*
 * Turns a plain text file of questions into a set in memory, writes a set back out, and draws new
 * sets from patterns. Loading goes in stages: the bytes are read from disk up to a limit, cut into
 * numbered lines without comments, then each line is checked as a question. A fault at one stage
 * stops the later ones and travels back in the parse result, which the two describing functions
 * turn into a message. Making a set needs no file: it draws from a seeded engine and records its
 * patterns and seed in the origin, which formatting writes as the first comment and reading
 * recovers.
 */
#include "question_set.h"
#include "lesson/operations/operation_list.h"

#include "lesson/interface/interface_text.h"
#include "lesson/window/uf_Tarnby.h"
#include "platform/safe_files.h"

#include <QFile>
#include <QStringConverter>

namespace uf_Tarnby {

namespace {
// The first comment says how the set was made; a longer one is kept in part.
constexpr qsizetype kMaxOriginLength = 200;

// A parse that failed: the set stays empty, so a caller that tests only the set still sees the
// failure.
TSetParse Fault(TSetFault fault)
{
    TSetParse p;
    p.fault = fault;
    return p;
}

QString LineList(const std::vector<TSetLine>& lines, const QString& separator)
{
    // A file of nothing but bad lines names the first few; the teacher opens it anyway.
    constexpr std::size_t kNamed = 10;
    // With 12 bad lines, the numbers of the first ten are joined and "…" follows as one more item;
    // with exactly ten there is no "…".
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i) numbers += QString::number(lines[i].line);
    QString text = numbers.join(separator);
    if (lines.size() > kNamed) text += separator + QStringLiteral("…");
    return text;
}

// The bad lines whose subtrahend is larger than the minuend (a sum that
// would need a negative difference), or the others.
std::vector<TSetLine> BadLinesWhere(const TSetParse& parse, bool subtrahendLarger)
{
    // Keeps the order of the file, and the two calls with true and false share out the bad lines
    // with none lost or named twice.
    std::vector<TSetLine> out;
    for (const TSetLine& line : parse.badLines)
        if ((line.fault == TEntryFault::Negative) == subtrahendLarger) out.push_back(line);
    return out;
}
}  // namespace

TSetText ReadSetLines(const QByteArray& bytes)
{
    TSetText out;
    // Checked here as well as in ReadSetFile, since the bytes may come from a caller that did not
    // read them through it. A file of exactly the limit is accepted.
    if (bytes.size() > kMaxSetFileBytes) {
        out.fault = TSetFault::TooBig;
        return out;
    }
    // A NUL byte is valid UTF-8, so the decoder below would let it through.
    if (bytes.contains('\0')) {
        out.fault = TSetFault::NotText;
        return out;
    }
    // Stateless makes a character cut off at the end of the bytes an error, instead of being held
    // back for a next call that never comes.
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result is assigned to the QString, so hasError() means
    // something only after this line.
    const QString text = decode(bytes);
    if (decode.hasError()) {
        out.fault = TSetFault::NotText;
        return out;
    }
    // Only the line feed splits: the CR of a CR LF file stays at the end of its line and goes as a
    // space when the entry is normalized.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Taken off before the "#" is looked for, so that a mark in front of an opening comment
        // does not count as text before it.
        if (i == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0) {
            // Only a first line that holds nothing but a comment gives the origin: "4573+2869 #
            // easy" keeps its question and drops the comment.
            if (i == 0 && NormalizeEntry(line.left(hash)).isEmpty()) out.origin = line.mid(hash + 1).trimmed().left(kMaxOriginLength);
            line.truncate(hash);
        }
        if (NormalizeEntry(line).isEmpty()) continue;
        out.lines.push_back({int(i + 1), line});
    }
    return out;
}

TSetParse ParseQuestionSet(const QByteArray& bytes)
{
    const TSetText text = ReadSetLines(bytes);
    if (text.fault != TSetFault::None) return Fault(text.fault);
    TQuestionSet set;
    set.origin = text.origin;
    // Bad lines are gathered to the end, not stopped at the first, so the teacher can mend them
    // all in one go. One bad line is enough to refuse the whole file.
    std::vector<TSetLine> bad;
    for (const TSetTextLine& line : text.lines) {
        const TEntryCheck check = CheckQuestionText(line.text);
        if (check.question)
            set.questions.push_back(*check.question);
        else
            bad.push_back({line.line, check.fault});
    }
    if (!bad.empty()) {
        TSetParse p = Fault(TSetFault::BadLines);
        p.badLines = std::move(bad);
        return p;
    }
    if (set.questions.empty()) return Fault(TSetFault::NoQuestions);
    // Reached only when every line is a question, so bad lines are reported ahead of too many; 200
    // questions pass and 201 do not.
    if (set.questions.size() > std::size_t(kMaxSetQuestions)) return Fault(TSetFault::TooMany);
    TSetParse ok;
    ok.set = std::move(set);
    return ok;
}

TSetFault ReadSetFile(const QString& path, QByteArray& bytes)
{
    QFile file;
    switch (platform::OpenRegularFile(file, path)) {
    case platform::OpenFault::None: break;
    case platform::OpenFault::Unreadable: return TSetFault::Unreadable;
    case platform::OpenFault::NotRegular: return TSetFault::NotAFile;
    }
    // One byte more than the limit tells a file over it without reading it all.
    bytes = file.read(kMaxSetFileBytes + 1);
    // bytes is already filled with the part that was read, so a caller must look at the fault
    // before using it.
    if (bytes.size() > kMaxSetFileBytes) return TSetFault::TooBig;
    if (file.error() != QFileDevice::NoError) return TSetFault::Unreadable;
    return TSetFault::None;
}

TSetParse LoadQuestionSet(const QString& path)
{
    QByteArray bytes;
    if (const TSetFault fault = ReadSetFile(path, bytes); fault != TSetFault::None) return Fault(fault);
    return ParseQuestionSet(bytes);
}

QByteArray FormatQuestionSet(const TQuestionSet& set)
{
    QString text;
    if (!set.origin.isEmpty()) {
        QString origin = set.origin.left(kMaxOriginLength);
        // A line break inside the origin would put the rest of it on a line without "#", which
        // would then be read as a question.
        origin.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        text += QStringLiteral("# ") + origin + QLatin1Char('\n');
    }
    for (const TQuestion& q : set.questions) text += QuestionText(q) + QLatin1Char('\n');
    return text.toUtf8();
}

platform::FileFailure SaveQuestionSet(const TQuestionSet& set, const QString& path)
{
    return platform::WriteWholeFile(path, FormatQuestionSet(set));
}

QString DescribeSetFault(const TSetParse& parse)
{
    switch (parse.fault) {
    case TSetFault::None: return {};
    case TSetFault::Unreadable: return Tr("QuestionSet", "無法開啟這個檔案。");
    case TSetFault::NotAFile: return Tr("QuestionSet", "這不是一般的檔案（是資料夾、裝置或管道），不是題組。");
    case TSetFault::TooBig: return Tr("QuestionSet", "這個檔案太大，不是題組。");
    case TSetFault::NotText: return Tr("QuestionSet", "這個檔案不是文字檔，不是題組。");
    // The file's bad lines fall into two kinds, each with its own sentence; a kind with no lines
    // is left out, and both can appear together.
    case TSetFault::BadLines: {
        // A difference below zero is a question, but not one the grid can write: said so.
        QString text;
        if (const auto other = BadLinesWhere(parse, false); !other.empty())
            text += Tr("QuestionSet", "第 ") + LineList(other, Tr("QuestionSet", "、")) +
                    Tr("QuestionSet", " 行不是算式（應寫成「4573+2869」或「702-258」，每個數一至五位）。");
        if (const auto negative = BadLinesWhere(parse, true); !negative.empty())
            text += Tr("QuestionSet", "第 ") + LineList(negative, Tr("QuestionSet", "、")) +
                    Tr("QuestionSet", " 行的減數大過被減數。");
        return text;
    }
    case TSetFault::NoQuestions: return Tr("QuestionSet", "這個檔案沒有算式。");
    case TSetFault::TooMany: return Tr("QuestionSet", "題組最多 %1 題。").arg(kMaxSetQuestions);
    }
    return {};
}

QString DescribeSetFaultInEnglish(const TSetParse& parse)
{
    switch (parse.fault) {
    case TSetFault::None: return {};
    case TSetFault::Unreadable: return QStringLiteral("cannot be read");
    case TSetFault::NotAFile: return QStringLiteral("is not a regular file (a folder, a device or a pipe), not a question set");
    case TSetFault::TooBig:
        return QStringLiteral("is larger than %1 KiB, too large for a question set").arg(kMaxSetFileBytes / 1024);
    case TSetFault::NotText: return QStringLiteral("is not UTF-8 text, so it cannot be a question set");
    case TSetFault::BadLines: {
        auto lines = [](const std::vector<TSetLine>& which) {
            return (which.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) +
                   LineList(which, QStringLiteral(", "));
        };
        // Parts are joined only when present, so a file with one kind of bad line gets no stray ";
        // ".
        QStringList parts;
        if (const auto other = BadLinesWhere(parse, false); !other.empty())
            parts += QStringLiteral("%1 %2 (write N+M or N-M, each number with 1 to 5 digits)")
                         .arg(lines(other), other.size() == 1 ? QStringLiteral("is not a question")
                                                              : QStringLiteral("are not questions"));
        if (const auto negative = BadLinesWhere(parse, true); !negative.empty())
            parts += lines(negative) + QStringLiteral(": the subtrahend is larger than the minuend");
        return parts.join(QStringLiteral("; "));
    }
    case TSetFault::NoQuestions: return QStringLiteral("has no questions in it");
    case TSetFault::TooMany:
        return QStringLiteral("has more than %1 questions, the most a set can hold").arg(kMaxSetQuestions);
    }
    return {};
}

// Tests the form alone; whether an operation offers the pattern is what IsSetPattern asks.
bool IsCarryPattern(const QString& pattern) { return IsColumnPattern(pattern); }

bool IsSetPattern(const TSetPattern& p) { return IsOfferedPattern(p.op, p.pattern); }

TQuestionSet MakeQuestionSet(const std::vector<TSetPattern>& patterns, int count, std::uint32_t seed)
{
    TQuestionSet set;
    // No patterns would make the remainder below a division by zero. The set returned has no
    // origin either.
    if (patterns.empty() || count <= 0) return set;
    // One engine serves the whole set, so each draw depends on those before it: reordering the
    // patterns changes the questions even with the same seed.
    RandomEngine random(seed);
    for (int i = 0; i < count; ++i) {
        // Patterns A and B with a count of 5 are drawn as A, B, A, B, A.
        const TSetPattern& p = patterns[std::size_t(i) % patterns.size()];
        const TNbrArray pair = p.op->patterns.draw(p.pattern, int(p.pattern.size()), random);
        // A draw that finds no pair, such as {-1, -1} from subtraction, is skipped and not
        // replaced, so the set can then hold fewer than count questions.
        if (pair.size() == 2 && pair[0] >= 0 && pair[1] >= 0) set.questions.push_back({pair[0], pair[1], p.op});
    }
    // "由進位 011、110，退位 011 造出": each operation's patterns after its word.
    QStringList made;
    // Grouped in the order of the operation list, not of the patterns given; within one operation
    // the given order stays. A pattern is named even when count was too small to reach it.
    for (TOperation op : Operations()) {
        QStringList ofOp;
        for (const TSetPattern& p : patterns)
            if (p.op == op) ofOp += PatternCaption(op, p.pattern);
        if (!ofOp.isEmpty())
            made += Tr("QuestionSet", "%1 %2")
                        .arg(OperationText(FactsOf(op).patternWord), ofOp.join(Tr("QuestionSet", "、")));
    }
    set.origin = Tr("QuestionSet", "由%1 造出，種子 %2").arg(made.join(Tr("QuestionSet", "，"))).arg(seed);
    return set;
}

TQuestionSet MakeQuestionSet(const QStringList& patterns, int count, std::uint32_t seed)
{
    // Wrapping each pattern with a default TOperation lets both overloads share one drawing loop,
    // and so the same seed gives the same questions through either.
    std::vector<TSetPattern> carries;
    for (const QString& p : patterns) carries.push_back({TOperation{}, p});
    return MakeQuestionSet(carries, count, seed);
}

}  // namespace uf_Tarnby
