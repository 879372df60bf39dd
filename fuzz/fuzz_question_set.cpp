// libFuzzer target: arbitrary bytes as a question-set file. The parser either
// gives a set whose every question is two addends of 1 to 5 digits, which
// writes back to text that parses to the same questions, or refuses with a
// reason (and the faulty lines, in order, within the file, when it names any).
// The same bytes read from a file give the same answer, and names that are not
// regular files (a folder, a pipe with no writer, a device, links to them) are
// refused at once, never waited on.
#include "lesson/questions/question_set.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

namespace {

[[noreturn]] void Broken(const char* what)
{
    std::fprintf(stderr, "fuzz_question_set: %s\n", what);
    std::abort();
}

// A folder for the file the input is written to, after its names that are
// not files have been refused once.
QString Folder()
{
    static QTemporaryDir folder;
    static const bool refused = [] {
        const QDir dir(folder.path());
        QStringList notFiles{dir.path(), dir.filePath(QStringLiteral("missing-target-link"))};
        QFile::link(dir.filePath(QStringLiteral("nothing")), notFiles.back());
#if defined(__unix__) || defined(__APPLE__)
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) Broken("cannot make a pipe");
        QFile::link(fifo, dir.filePath(QStringLiteral("fifo-link")));
        notFiles << fifo << dir.filePath(QStringLiteral("fifo-link")) << QStringLiteral("/dev/zero");
#endif
        for (const QString& name : notFiles)
            if (uf_Tarnby::LoadQuestionSet(name).set) Broken("a name that is not a file read as a set");
        return true;
    }();
    (void)refused;
    return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace uf_Tarnby;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TSetParse parse = ParseQuestionSet(bytes);
    {
        QFile file(QDir(Folder()).filePath(QStringLiteral("set.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) Broken("cannot write the input");
        file.close();
        const TSetParse loaded = LoadQuestionSet(file.fileName());
        if (loaded.fault != parse.fault || loaded.badLines.size() != parse.badLines.size())
            Broken("the file reads differently from its bytes");
    }
    if (parse.set.has_value() != (parse.fault == TSetFault::None)) Broken("a set and a fault together");
    if (parse.fault == TSetFault::BadLines) {
        if (parse.badLines.empty()) Broken("bad lines named none");
        const int lines = int(bytes.count('\n')) + 1;
        int last = 0;
        for (const TSetLine& l : parse.badLines) {
            if (l.line <= last || l.line > lines) Broken("a faulty line out of order or outside the file");
            last = l.line;
        }
    } else if (!parse.badLines.empty()) {
        Broken("faulty lines named for another fault");
    }
    if (DescribeSetFault(parse).isEmpty() != (parse.fault == TSetFault::None)) Broken("a fault without words");
    if (!parse.set) return 0;
    const std::vector<TQuestion>& questions = parse.set->questions;
    if (questions.empty() || questions.size() > std::size_t(kMaxSetQuestions)) Broken("a set of no or too many questions");
    for (const TQuestion& q : questions)
        if (q.n < 0 || q.m < 0 || q.n > 99999 || q.m > 99999) Broken("an addend out of range");
    const TSetParse again = ParseQuestionSet(FormatQuestionSet(*parse.set));
    if (!again.set || again.set->questions != questions) Broken("the written set reads back differently");
    return 0;
}
