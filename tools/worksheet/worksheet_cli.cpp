/*
 * Turns the worksheet tool's command line into a checked set of options, then makes the questions
 * and writes them as a PDF. Parsing first reads the arguments one by one, then checks how they fit
 * together, so later code can rely on the combination. Running takes the questions from one of
 * three sources: a set file, the diagnostic test, or patterns with a seed. Whichever is used, one
 * question set goes to the PDF writer and then to the page count. Progress goes to one stream and
 * failures to the other, with exit codes 0, 1 and 2.
 */
#include "worksheet_cli.h"

#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/window/pattern_buttons.h"
#include "lesson/worksheet/worksheet.h"
#include "tools/cli_number.h"
#include "tools/cli_operation.h"
#include "tools/cli_test_digits.h"
#include "platform/terminal_text.h"

#include <ostream>

namespace tarnby::worksheet {

using namespace uf_Tarnby;

namespace {

// Every pattern button of a digit count, in the panel's order.
QStringList PatternsOfDigitCount(int digits, TOperation op)
{
    // Panels are numbered from 0, so 3 digits picks the buttons whose panel is 2. The list stays
    // empty if the operation has no button on that panel.
    QStringList out;
    for (const TPatternButtonPlace& place : op->patterns.buttons)
        if (place.panel == digits - 1) out += QString::fromLatin1(place.pattern);
    return out;
}
}  // namespace

// Operation names, pattern rules and the diagnostic digit default are put in from the shared
// helpers and constants, so those parts of the text follow them. The other numbers and the exit
// statuses are plain text and must be kept in step by hand.
std::string Usage()
{
    const std::string choice = tarnby::OperationChoice().toStdString();
    return "Usage: tarnby-worksheet [--operation " + choice + "] --digits N [--patterns P,P...]\n"
           "                        [--count C] [--seed S] --out FILE.pdf\n"
           "       tarnby-worksheet --set SET.txt --out FILE.pdf\n"
           "       tarnby-worksheet --diagnostic [--operation " + tarnby::OperationChoice(HasWrongWays).toStdString() + "] [--digits N]\n"
           "                        [--count C] [--seed S] --out FILE.pdf\n"
           "Writes an A4 worksheet PDF (the questions in column form, then the answer key with\n"
           "its marks) from patterns of N digits of the --operation (default " + tarnby::DefaultOperationId().toStdString() + "):\n" +
           tarnby::OperationPatternRules().toStdString() + ".\n"
           "Every pattern button of N is taken in turn without --patterns; C questions,\n"
           "default 12; a seed is drawn and printed unless given. Or from a question-set file\n"
           "(one question such as 4573+2869 or 702-258 per line).\n"
           "--diagnostic lays out the diagnostic test tarnby-diagnose --make-test prints for\n"
           "the same --operation, --digits (default " + std::to_string(kDefaultDiagnosticDigits) + "; " + tarnby::DiagnosticDigitRanges().toStdString() + "),\n"
           "--count (default 10) and --seed.\n"
           "Exit status: 0 written; 1 the PDF could not be written (nothing is left behind);\n"
           "2 a bad argument or a set file that is not a set.\n";
}

// Gives one of three results: options, an error message, or a request for help. The first problem
// found ends the parse, so one message is reported at a time. An option given twice keeps its last
// value.
Parsed ParseArguments(const QStringList& arguments)
{
    // Looked for in the whole list before anything else, so help wins even beside a bad argument.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return {std::nullopt, {}, true};
    Options o;
    // These record that an option was typed, which its value cannot show: a typed --count 12
    // equals the default of 12, yet must still be refused beside --set.
    bool haveCount = false, haveSeed = false, haveOut = false, haveOperation = false;
    // Said on the terminal: a value's control characters escaped.
    auto fail = [](const QString& what) { return Parsed{std::nullopt, platform::TerminalSafe(what).toStdString()}; };
    for (qsizetype i = 0; i < arguments.size(); i += 2) {  // every argument but --diagnostic takes a value
        const QString& a = arguments[i];
        if (a == QLatin1String("--diagnostic")) {
            o.diagnostic = true;
            // The loop adds 2 each round, so stepping back one makes a net move of 1: from index 2
            // to 1, then to 3.
            --i;  // no value to step over
            continue;
        }
        QString v;
        // Keeps a missing value apart from an empty one, since v is empty in both cases.
        const bool hasValue = i + 1 < arguments.size();
        if (hasValue) v = arguments[i + 1];
        qulonglong number = 0;
        if (a == QLatin1String("--operation")) {
            const std::optional<TOperation> named = OperationNamed(v);
            if (!named) return fail("--operation needs " + OperationIds("or"));
            o.operation = *named;
            haveOperation = true;
        } else if (a == QLatin1String("--digits")) {
            if (!hasValue || !ParseNumber(v, 1, kMaxAddendDigits, number))
                return fail("--digits needs a digit count from 1 to 5");
            o.digits = int(number);
        } else if (a == QLatin1String("--patterns")) {
            // 011,110 becomes two patterns. The list is empty only when no value follows; an empty
            // value splits into one empty pattern, which goes on to the pattern check after the
            // loop.
            o.patterns = hasValue ? v.split(QLatin1Char(',')) : QStringList{};
            if (o.patterns.isEmpty()) return fail("--patterns needs carry patterns such as 011,110");
        } else if (a == QLatin1String("--count")) {
            if (!hasValue || !ParseNumber(v, 1, kMaxSetQuestions, number))
                return fail(QStringLiteral("--count needs a number of questions from 1 to %1").arg(kMaxSetQuestions));
            o.count = int(number);
            haveCount = true;
        } else if (a == QLatin1String("--seed")) {
            if (!hasValue || !ParseNumber(v, 0, 0xFFFFFFFFull, number))
                return fail("--seed needs a number from 0 to 4294967295");
            // The range check above stops at the largest 32-bit number, so this cast loses
            // nothing.
            o.seed = std::uint32_t(number);
            haveSeed = true;
        } else if (a == QLatin1String("--set")) {
            // An empty name is refused because an empty setFile later means that no set was asked
            // for.
            if (!hasValue || v.isEmpty()) return fail("--set needs a question-set file");
            o.setFile = v;
        } else if (a == QLatin1String("--out")) {
            if (!hasValue || v.isEmpty()) return fail("--out needs a file name ending in .pdf");
            if (!v.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                return fail("--out: '" + v + "' does not end in .pdf");
            o.out = v;
            haveOut = true;
        } else {
            return fail("unknown argument " + a);
        }
    }
    if (!haveOut) return fail("--out is required");
    // Checked once every argument is read: --operation may come after --patterns.
    for (const QString& p : std::as_const(o.patterns))
        if (!IsSetPattern({o.operation, p}))
            return fail("--patterns: " + p + " is not " + QString::fromUtf8(o.operation->texts.patternRule));
    // Handled before the set file branch, so --diagnostic together with --set is refused here.
    if (o.diagnostic) {
        if (!o.setFile.isEmpty() || !o.patterns.isEmpty())
            return fail("--diagnostic makes its own questions: leave out --set and --patterns");
        if (!HasWrongWays(o.operation))
            return fail(QStringLiteral("no wrong way of %1 is known yet: it has no diagnostic test").arg(OperationId(o.operation)));
        // Zero means not given, as the parser accepts only 1 and up. The default goes in before
        // the range check, so that check sees the final number.
        if (o.digits == 0) o.digits = kDefaultDiagnosticDigits;
        if (o.digits < MinDiagnosticDigits(o.operation))
            return fail(QStringLiteral("--diagnostic needs --digits from %1 to %2 for %3")
                            .arg(MinDiagnosticDigits(o.operation))
                            .arg(kMaxDiagnosticDigits)
                            .arg(OperationId(o.operation)));
        if (!haveCount) o.count = kDefaultDiagnosticQuestions;
        if (o.count < kMinDiagnosticQuestions)
            return fail(QStringLiteral("--diagnostic needs --count of at least %1 (fewer cannot tell every two ways apart twice)")
                            .arg(kMinDiagnosticQuestions));
        return {o, {}};
    }
    if (!o.setFile.isEmpty()) {
        // The file already fixes the questions, so an option that would shape or draw them is
        // refused, not ignored.
        if (o.digits || !o.patterns.isEmpty() || haveCount || haveSeed || haveOperation)
            return fail("--set takes its questions from the file: leave out --operation, --digits, --patterns, --count "
                        "and --seed");
        return {o, {}};
    }
    if (o.digits == 0 && o.patterns.isEmpty()) return fail("--digits or --patterns (or --set) is required");
    // With --digits 3, 011 passes and 11 is refused. Without --digits this check is skipped, so
    // lengths may differ.
    if (o.digits != 0) {
        for (const QString& p : std::as_const(o.patterns))
            if (p.size() != o.digits)
                return fail(QStringLiteral("--patterns: %1 has %2 digits, but --digits is %3")
                                .arg(p)
                                .arg(p.size())
                                .arg(o.digits));
        // Filled in here because Run builds pattern questions from the patterns alone and does not
        // look at digits.
        if (o.patterns.isEmpty()) o.patterns = PatternsOfDigitCount(o.digits, o.operation);
    }
    return {o, {}};
}

// Expects options that passed ParseArguments. The caller supplies randomSeed, which is used only
// when no seed was given.
int Run(const Options& options, std::uint32_t randomSeed, std::ostream& out, std::ostream& err)
{
    TQuestionSet set;
    // Stays empty for a set file, where no seed plays a part.
    QString made;
    if (!options.setFile.isEmpty()) {
        const TSetParse parse = LoadQuestionSet(options.setFile);
        if (!parse.set) {
            err << "tarnby-worksheet: --set " << platform::TerminalSafe(options.setFile).toStdString() << ": "
                << DescribeSetFaultInEnglish(parse).toStdString() << '\n';
            return 2;
        }
        set = *parse.set;
    } else if (options.diagnostic) {
        // The seed is optional, so a given 0 counts as a seed and is not replaced by the random
        // one.
        const std::uint32_t seed = options.seed.value_or(randomSeed);
        const std::optional<TQuestionSet> test = MakeDiagnosticTest(options.digits, options.count, seed, options.operation);
        if (!test) {
            err << "tarnby-worksheet: no diagnostic test of " << options.count
                << " questions could be made; try another --seed or a larger --count\n";
            return 2;
        }
        set = *test;
        made = QStringLiteral(", diagnostic test, seed %1").arg(seed);
    } else {
        const std::uint32_t seed = options.seed.value_or(randomSeed);
        std::vector<TSetPattern> patterns;
        for (const QString& p : options.patterns) patterns.push_back({options.operation, p});
        set = MakeQuestionSet(patterns, options.count, seed);
        // A drawn seed is reported too, so it can be passed back with --seed.
        made = QStringLiteral(", seed %1").arg(seed);
    }
    // The failure object tests true when writing failed. Returning 1 sets this apart from bad
    // input, which returns 2.
    if (const platform::FileFailure failure = WriteWorksheetPdf(set, options.out)) {
        err << "tarnby-worksheet: cannot write " << platform::TerminalSafe(options.out).toStdString() << ": " << failure.reason.toStdString()
            << " (nothing was written)\n";
        return 1;
    }
    // Needed only for the report, so it is worked out after the write has succeeded.
    const TWorksheetPages pages = WorksheetPageCount(set);
    out << "tarnby-worksheet: wrote " << platform::TerminalSafe(options.out).toStdString() << ": " << set.questions.size() << " questions, "
        << pages.questions << " question page(s) and " << pages.key << " answer page(s)" << made.toStdString()
        << '\n';
    return 0;
}

}  // namespace tarnby::worksheet
