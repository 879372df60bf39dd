/*
 * Turns command-line arguments into options, then either prints a generated diagnostic test or
 * explains a pupil's answers as Chinese text or JSON. ParseArguments settles which arguments may
 * go together, so Run can pick its path from the options alone. For answers, Run loads the sheet,
 * stops on a fault, gets one diagnosis per operation and hands sheet and diagnoses to the
 * formatters, since a diagnosis refers to answers by their index in the sheet. Results go to one
 * stream and complaints to the other, and the returned exit status tells the kinds of failure
 * apart.
 */
#include "diagnose_cli.h"

#include "lesson/diagnosis/answers_file.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/window/pattern_hint.h"
#include "tools/cli_number.h"
#include "tools/cli_operation.h"
#include "tools/cli_test_digits.h"
#include "platform/terminal_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <ostream>

namespace tarnby::diagnose {

using namespace uf_Tarnby;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The operations' names on the command line and in the JSON.

QString MethodTitle(TMethod method) { return U(Entry(method).name) + U("（") + QLatin1String(Entry(method).id) + U("）"); }

// An empty d.method means that no method was clear enough. Evidence may be present only together
// with a method, because the evidence loop dereferences d.method without testing it.
QString Report(const TAnswersParse& sheet, const TDiagnosis& d)
{
    QString text;
    // With nothing answered, the counts and the advice to make a test are left out.
    if (d.answered == 0) return U("診斷：未能確定\n沒有作答的題目。\n");
    text += U("診斷：") + (d.method ? MethodTitle(*d.method) : U("未能確定")) + QLatin1Char('\n');
    // Comparing an empty optional with a value is false, so an unclear diagnosis falls through to
    // the last branch. Correct must be tested before the general case, or a faultless pupil would
    // get the wording for a wrong method.
    if (d.method == TMethod::Correct)
        text += U("已作答 %1 題，答對 %2 題。\n").arg(d.answered).arg(d.explained[std::size_t(TMethod::Correct)]);
    else if (d.method)
        text += U("已作答 %1 題，這個做法解釋了其中 %2 題。\n").arg(d.answered).arg(d.explained[std::size_t(*d.method)]);
    else
        text += U("已作答 %1 題，沒有一個做法獨自解釋超過一半的答案。\n").arg(d.answered);
    if (!d.evidence.empty()) {
        text += U("顯示這個做法的題目：\n");
        // Each index addresses answers and lines alike, the latter giving the line number in the
        // file. The answer is dereferenced, so evidence must not point at a question left blank.
        for (std::size_t i : d.evidence) {
            const TPupilAnswer& a = sheet.answers[i];
            text += U("  第 %1 行　%2=%3（正確答案 %4")
                        .arg(sheet.lines[i])
                        .arg(QuestionText(a.question))
                        .arg(*a.answer)
                        .arg(PupilAnswer(TMethod::Correct, a.question));
            // Adds the column where the method first departs from correct working, if there is
            // one. The bracket opened above is closed after this step in either case.
            if (const auto departure = FirstDeparture(*d.method, a.question))
                text += U("；") + ColumnName(departure->column) + U("：") + departure->note;
            text += U("）\n");
        }
    }
    text += U("各做法解釋的答案：");
    QStringList counts;
    // The counts are indexed by the method's enum value, not by its position in the operation's
    // catalogue. Methods that explain nothing are listed too, with 0.
    for (const TMethodEntry& e : Catalogue(d.operation))
        counts += U(e.name) + QLatin1Char(' ') + QString::number(d.explained[std::size_t(e.method)]);
    text += counts.join(U("、")) + QLatin1Char('\n');
    if (!d.method)
        text += U("建議做一份診斷測驗：tarnby-diagnose --make-test") + OperationArgument(d.operation) + QLatin1Char('\n');
    return text;
}

// A sheet of one operation reads as it always has; a mixed one has a part
// for each operation under its name.
QString Reports(const TAnswersParse& sheet, const std::vector<TDiagnosis>& each)
{
    // Each report already ends in a newline, so joining the parts with another leaves a blank line
    // between operations.
    if (each.size() == 1) return Report(sheet, each.front());
    QStringList parts;
    for (const TDiagnosis& d : each) parts += U("【%1】\n").arg(U(FactsOf(d.operation).name)) + Report(sheet, d);
    return parts.join(QLatin1Char('\n'));
}

// Compact form has no line breaks of its own, so the added newline gives one object per line; a
// sheet with two operations yields two separate objects, not an array.
QByteArray Json(const TAnswersParse& sheet, const TDiagnosis& d)
{
    QJsonObject explained;
    for (const TMethodEntry& e : Catalogue(d.operation)) explained[QLatin1String(e.id)] = d.explained[std::size_t(e.method)];
    QJsonArray evidence;
    // Indexes become file line numbers here, so a reader of the JSON can find the questions
    // without knowing how the sheet was parsed.
    for (std::size_t i : d.evidence) evidence.append(sheet.lines[i]);
    QJsonObject o;
    o[QStringLiteral("operation")] = OperationId(d.operation);
    o[QStringLiteral("diagnosis")] = d.method ? QString::fromLatin1(Entry(*d.method).id) : QStringLiteral("unclear");
    o[QStringLiteral("answered")] = d.answered;
    o[QStringLiteral("explained")] = explained;
    o[QStringLiteral("evidence")] = evidence;
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// Zero digits or count means the option was not given and selects the default. The seed is an
// optional instead, because 0 is a seed a user may ask for.
int MakeTest(const Options& options, std::uint32_t randomSeed, std::ostream& out, std::ostream& err)
{
    const int digits = options.digits ? options.digits : kDefaultDiagnosticDigits;
    const int count = options.count ? options.count : kDefaultDiagnosticQuestions;
    const std::optional<TQuestionSet> test =
        MakeDiagnosticTest(digits, count, options.seed.value_or(randomSeed), options.operation);
    // Whether a set can be found depends on the seed and the count, hence the advice. Nothing has
    // been written to out at this point.
    if (!test) {
        err << "tarnby-diagnose: no diagnostic test of " << count << " questions could be made; try another --seed or a larger --count\n";
        return kExitBadInput;
    }
    out << FormatQuestionSet(*test).toStdString();
    return kExitDone;
}

// Each operation's methods by their ids: "addition: correct, no-carry, ...".
std::string MethodIds()
{
    std::string text;
    for (const TOperation op : Operations()) {
        QStringList ids;
        for (const TMethodEntry& e : Catalogue(op)) ids += QLatin1String(e.id);
        text += OperationId(op).toStdString() + ": " + ids.join(QStringLiteral(", ")).toStdString() + ".\n";
    }
    return text;
}
}  // namespace

std::string Usage()
{
    // Operation names, method ids and digit ranges come from the lesson's tables and follow them.
    // The question figures, default 10 and at least 6, are typed into the text and must be kept in
    // step with their constants by hand.
    return "Usage: tarnby-diagnose ANSWERS [--json]\n"
           "       tarnby-diagnose --make-test [--operation " + OperationChoice(HasWrongWays).toStdString() + "] [--digits D]\n"
           "                       [--count N] [--seed S]\n"
           "Tells which way of working a column sum (" + OperationIds("or").toStdString() + ") explains a pupil's answers.\n"
           "ANSWERS is a question-set file whose lines end with = and the pupil's answer\n"
           "(58+67=115, 702-258=556; 58+67= is a question left blank). Each operation in\n"
           "it is diagnosed on its own. Prints the diagnosis, how many answers it explains\n"
           "and the questions that show it (in Chinese), or with --json one JSON object per\n"
           "operation, one a line (in the order " + OperationIds("then").toStdString() + "): operation, diagnosis,\n"
           "answered, explained (per method of the operation) and evidence (line numbers).\n"
           "The methods of each operation:\n" + MethodIds() +
           "A diagnosis no method makes clear is unclear.\n"
           "--make-test prints a diagnostic test as a question-set file: N questions\n"
           "(default 10, at least 6) of the operation (default " + DefaultOperationId().toStdString() + ") whose longer\n"
           "number has D digits (" + DiagnosticDigitRanges().toStdString() + ", default " + std::to_string(kDefaultDiagnosticDigits) + "),\n"
           "on which every two methods give different answers at least twice; the same\n"
           "seed makes the same test (a seed is drawn and printed unless given).\n"
           "Exit status: 0 done; 1 ANSWERS cannot be read or is not a regular file;\n"
           "2 a bad argument or a file that is not answers (its bad lines named).\n";
}

Parsed ParseArguments(const QStringList& arguments)
{
    // Help wins over every other argument, wherever it stands and even if the rest is faulty,
    // because this runs before the loop.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return {std::nullopt, {}, true};
    Options o;
    bool operationGiven = false;
    // Said on the terminal: a value's control characters escaped.
    auto fail = [](const QString& what) { return Parsed{std::nullopt, platform::TerminalSafe(what).toStdString()}; };
    // An option that takes a value steps i once more after using it, so the value is not read
    // again as an argument of its own.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const QString v = hasValue ? arguments[i + 1] : QString();
        qulonglong number = 0;
        if (a == QLatin1String("--json")) {
            o.json = true;
        } else if (a == QLatin1String("--make-test")) {
            o.makeTest = true;
        } else if (a == QLatin1String("--digits")) {
            // Only the overall bounds can be checked here, since --operation may still follow; the
            // operation's own minimum is checked after the loop.
            if (!hasValue || !ParseNumber(v, kMinDiagnosticDigits, kMaxDiagnosticDigits, number))
                return fail(QStringLiteral("--digits needs a digit count from %1 to %2").arg(kMinDiagnosticDigits).arg(kMaxDiagnosticDigits));
            o.digits = int(number);
            ++i;
        } else if (a == QLatin1String("--operation")) {
            const std::optional<TOperation> named = OperationNamed(v);
            if (!named) return fail("--operation needs " + OperationIds("or"));
            o.operation = *named;
            // The operation has a default value, so this flag is the only way to tell an explicit
            // --operation addition from none at all.
            operationGiven = true;
            ++i;
        } else if (a == QLatin1String("--count")) {
            if (!hasValue || !ParseNumber(v, kMinDiagnosticQuestions, kMaxSetQuestions, number))
                return fail(QStringLiteral("--count needs a number of questions from %1 (fewer cannot tell every two methods apart twice) to %2")
                                .arg(kMinDiagnosticQuestions)
                                .arg(kMaxSetQuestions));
            o.count = int(number);
            ++i;
        } else if (a == QLatin1String("--seed")) {
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (!hasValue || !ParseNumber(v, 0, 0xFFFFFFFFull, number)) return fail("--seed needs a number from 0 to 4294967295");
            o.seed = std::uint32_t(number);
            // A lone "-" is not taken for an option; it falls through and counts as a file name.
            ++i;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return fail("unknown argument " + a);
        } else if (!o.answersFile.isEmpty()) {
            return fail("one answers file at a time (" + o.answersFile + " and " + a + ")");
        } else {
            o.answersFile = a;
        }
    }
    if (o.makeTest) {
        if (!o.answersFile.isEmpty() || o.json) return fail("--make-test takes no answers file and no --json");
        // This must come before the digit check, which reads the operation's diagnosis data for
        // its message.
        if (!HasWrongWays(o.operation))
            return fail(QStringLiteral("no wrong way of %1 is known yet: it has no diagnostic test")
                            .arg(OperationId(o.operation)));
        // Where an operation's tests start at 3 digits, --digits 2 passes the loop but is refused
        // here. Digits not given are 0 and skip the check.
        if (o.digits && o.digits < MinDiagnosticDigits(o.operation))
            return fail(QString::fromLatin1(o.operation->diagnosis->fewDigitsMessage)
                            .arg(o.digits)
                            .arg(MinDiagnosticDigits(o.operation))
                            .arg(kMaxDiagnosticDigits));
        return {o, {}};
    }
    // Without --make-test these options would be silently ignored, so they are refused. An
    // explicit --seed 0 is caught too, as the test is whether the optional holds a value.
    if (o.digits || o.count || o.seed || operationGiven)
        return fail("--operation, --digits, --count and --seed go with --make-test");
    if (o.answersFile.isEmpty()) return fail("an answers file (or --make-test) is required");
    return {o, {}};
}

int Run(const Options& options, std::uint32_t randomSeed, std::ostream& out, std::ostream& err)
{
    if (options.makeTest) return MakeTest(options, randomSeed, out, err);
    const TAnswersParse sheet = LoadAnswers(options.answersFile);
    if (sheet.fault != TSetFault::None) {
        err << "tarnby-diagnose: " << platform::TerminalSafe(options.answersFile).toStdString() << ": " << DescribeAnswersFault(sheet).toStdString()
            << '\n';
        // A file that could not be read at all gets a different status from one whose lines are
        // not answers, so a script can tell a wrong path from wrong content.
        const bool unreadable = sheet.fault == TSetFault::Unreadable || sheet.fault == TSetFault::NotAFile;
        return unreadable ? kExitUnreadable : kExitBadInput;
    }
    const std::vector<TDiagnosis> each = DiagnoseEach(sheet.answers);
    if (options.json)
        for (const TDiagnosis& d : each) out << Json(sheet, d).toStdString();
    else
        out << Reports(sheet, each).toStdString();
    return kExitDone;
}

}  // namespace tarnby::diagnose
