// libFuzzer target: arbitrary bytes as a question-set file. The parser either
// gives a set whose every question is two addends of 1 to 5 digits, which
// writes back to text that parses to the same questions, or refuses with a
// reason (and the faulty lines, in order, within the file, when it names any).
#include "lesson/questions/question_set.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Broken(const char* what)
{
    std::fprintf(stderr, "fuzz_question_set: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace uf_Tarnby;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TSetParse parse = ParseQuestionSet(bytes);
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
