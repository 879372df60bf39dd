// libFuzzer target: arbitrary bytes as a pupil's answers file. The reader
// either gives answers (questions of 1 to 5 digits, answers of at most
// kMaxAnswerDigits digits, on lines in order within the file) that write back
// to text reading the same, or refuses with a reason, naming the faulty lines
// in order. A file without "=" reads as the set reader reads it. The diagnosis
// of what is read keeps its own rule: counts within the answered, a winner
// over half, evidence the winner explains and the right method does not.
#include "lesson/diagnosis/answers_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Broken(const char* what)
{
    std::fprintf(stderr, "fuzz_answers_file: %s\n", what);
    std::abort();
}

QString FilePath()
{
    static QTemporaryDir folder;
    return QDir(folder.path()).filePath(QStringLiteral("answers.txt"));
}

void CheckDiagnosis(const std::vector<uf_Tarnby::TPupilAnswer>& answers)
{
    using namespace uf_Tarnby;
    for (const TDiagnosis& d : DiagnoseEach(answers)) {
        if (d.answered < 0 || d.answered > int(answers.size())) Broken("more answered than answers");
        for (int count : d.explained)
            if (count < 0 || count > d.answered) Broken("a count outside the answered");
        if (d.method && 2 * d.explained[std::size_t(*d.method)] <= d.answered) Broken("a diagnosis of half or less");
        if (!d.method && !d.evidence.empty()) Broken("evidence for no diagnosis");
        for (std::size_t i : d.evidence) {
            if (i >= answers.size() || !answers[i].answer) Broken("evidence that is no answer");
            if (answers[i].question.op != d.operation) Broken("evidence of the other operation");
            if (!Explains(*d.method, answers[i].question, *answers[i].answer) ||
                Explains(TMethod::Correct, answers[i].question, *answers[i].answer))
                Broken("evidence the diagnosis does not show");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace uf_Tarnby;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TAnswersParse parse = ParseAnswers(bytes);
    {
        QFile file(FilePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) Broken("cannot write the input");
        file.close();
        const TAnswersParse loaded = LoadAnswers(file.fileName());
        if (loaded.fault != parse.fault || loaded.badLines != parse.badLines) Broken("the file reads differently from its bytes");
    }
    if (parse.answers.empty() != (parse.fault != TSetFault::None)) Broken("answers and a fault together");
    if (parse.answers.size() != parse.lines.size()) Broken("an answer without its line");
    const int lines = int(bytes.count('\n')) + 1;
    const auto inOrder = [lines](const std::vector<int>& numbers) {
        int last = 0;
        for (int n : numbers) {
            if (n <= last || n > lines) return false;
            last = n;
        }
        return true;
    };
    if (!inOrder(parse.lines) || !inOrder(parse.badLines)) Broken("a line out of order or outside the file");
    if ((parse.fault == TSetFault::BadLines) == parse.badLines.empty()) Broken("bad lines named for another fault");
    if (DescribeAnswersFault(parse).isEmpty() != (parse.fault == TSetFault::None)) Broken("a fault without words");
    if (!bytes.contains('=') && !bytes.contains("\xEF\xBC\x9D")) {  // no "=" nor "＝": a set file
        const TSetParse set = ParseQuestionSet(bytes);
        if (set.fault != parse.fault || set.badLines.size() != parse.badLines.size()) Broken("a set file reads otherwise");
    }
    if (parse.answers.empty()) return 0;
    if (parse.answers.size() > std::size_t(kMaxSetQuestions)) Broken("too many answers");
    QByteArray written;
    for (const TPupilAnswer& a : parse.answers) {
        const TQuestion& q = a.question;
        if (q.n < 0 || q.m < 0 || q.n > 99999 || q.m > 99999) Broken("an addend out of range");
        if (a.answer && *a.answer > 999999999999ull) Broken("an answer longer than the longest read");
        written += QuestionText(q).toUtf8() + '=' + (a.answer ? QByteArray::number(qulonglong(*a.answer)) : QByteArray()) + '\n';
    }
    const TAnswersParse again = ParseAnswers(written);
    if (again.answers.size() != parse.answers.size()) Broken("the written answers read back differently");
    for (std::size_t i = 0; i < again.answers.size(); ++i)
        if (again.answers[i].question != parse.answers[i].question || again.answers[i].answer != parse.answers[i].answer)
            Broken("the written answers read back differently");
    CheckDiagnosis(parse.answers);
    return 0;
}
