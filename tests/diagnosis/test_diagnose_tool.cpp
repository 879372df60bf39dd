// tarnby-diagnose and tarnby-worksheet --diagnostic as a teacher runs them:
// the report, the JSON, the test, and the exit codes of bad input.
#include "../tool_run.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/diagnosis/diagnostic_test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

// Runs the two command-line tools through Tool and judges them by what a caller sees: exit code,
// standard output and standard error. The fixture writes each pupil sheet into a temporary
// directory, and several tests run the tool twice on one sheet, so the run that calls Write has to
// come before the one that names the file by its path. Sheets with known mistakes are checked for
// diagnosis, counts and file line numbers, first as JSON and then as the Chinese report. Printed
// tests are parsed back and compared with what MakeDiagnosticTest returns in this process for the
// same digits and seed.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

using tarnby::testing::Tool;
using tarnby::testing::ToolRun;
// Both macros have to be string literals supplied by the build, since QStringLiteral takes nothing
// else.
const QString kDiagnose = QStringLiteral(TARNBY_DIAGNOSE_TOOL);
const QString kWorksheet = QStringLiteral(TARNBY_WORKSHEET_TOOL);

// googletest builds a new fixture for each TEST_F, so every test has its own directory and the
// file names cannot clash between tests. QTemporaryDir removes the directory with its files when
// the fixture is destroyed.
class DiagnoseTool : public ::testing::Test {
protected:
    // Returns the full path so that a call can stand directly in a tool's argument list. The QFile
    // is closed, and so flushed, when it goes out of scope on return, which is before the tool
    // starts. The check on open is an EXPECT because googletest's ASSERT macros cannot be used in
    // a function that returns a value.
    QString Write(const char* name, const char* utf8)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(utf8);
        return path;
    }
    QTemporaryDir dir;
};

// Forgotten carries on lines 2, 3, 5 and 6; line 4 right; line 7 blank.
constexpr const char* kNoCarrySheet = "# 小明\n"
                                      "58+67=115\n"
                                      "345+27=362\n"
                                      "28+14=42\n"
                                      "７＋８５＝８２\n"
                                      "19+1=10\n"
                                      "37+46=\n";

TEST_F(DiagnoseTool, JsonNamesTheDiagnosisEveryCountAndTheEvidenceLines)
{
    const ToolRun run = Tool(kDiagnose, {Write("a.txt", kNoCarrySheet), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    // QJsonObject::keys() is sorted, so the expected names are listed alphabetically. Comparing
    // the whole list also fails on an added key, not only on a lost one.
    EXPECT_EQ(o.keys(), (QStringList{"answered", "diagnosis", "evidence", "explained", "operation"}));
    EXPECT_EQ(o[QStringLiteral("operation")].toString(), QStringLiteral("addition"));
    EXPECT_EQ(o[QStringLiteral("diagnosis")].toString(), QStringLiteral("no-carry"));
    EXPECT_EQ(o[QStringLiteral("answered")].toInt(), 5);
    const QJsonObject explained = o[QStringLiteral("explained")].toObject();
    // Every way of the addition catalogue has to be present, even one that explains no answer.
    EXPECT_EQ(explained.keys(), (QStringList{"carry-every-column", "correct", "misaligned", "no-carry", "reversed-carry",
                                             "whole-column-sums"}));
    EXPECT_EQ(explained[QStringLiteral("no-carry")].toInt(), 4);
    // 28+14=42 is right, and what carry-every-column and misaligned write too.
    EXPECT_EQ(explained[QStringLiteral("correct")].toInt(), 1);
    // Only 28+14 has addends of equal length, where misaligning changes nothing. In 345+27 it
    // would give 345+270=615, not the pupil's 362.
    EXPECT_EQ(explained[QStringLiteral("misaligned")].toInt(), 1);
    EXPECT_EQ(o[QStringLiteral("evidence")].toArray(), (QJsonArray{2, 3, 5, 6}));
}

TEST_F(DiagnoseTool, ReportsInChineseWhereThePupilWentWrong)
{
    const ToolRun run = Tool(kDiagnose, {Write("a.txt", kNoCarrySheet)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(U("診斷：忘記加進位（no-carry）\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(U("已作答 5 題，這個做法解釋了其中 4 題。")));
    // The report names the first column that went wrong: the ones of 58+67 are right with 5, but
    // the tens should be 5+6+1=12 and the pupil wrote the 1 of 11.
    EXPECT_TRUE(run.out.contains(U("第 2 行　58+67=115（正確答案 125；十位：這裏忘了加上進位 1）"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(U("第 4 行")));

    // Three answers to one question, each from a different way: 115 drops the carry, 1115 writes
    // the column sums 11 and 15 side by side, 161 writes the 1 of 15 and carries the 5. Each way
    // explains one of three, which is not more than half, so the result is unclear. That is still
    // a finished diagnosis and exits 0.
    const ToolRun unclear = Tool(kDiagnose, {Write("b.txt", "58+67=115\n58+67=1115\n58+67=161\n")});
    ASSERT_EQ(unclear.exitCode, 0);
    EXPECT_TRUE(unclear.out.startsWith(U("診斷：未能確定"))) << unclear.out.toStdString();
    EXPECT_TRUE(unclear.out.contains(QStringLiteral("--make-test")));
    // Uses the b.txt written by the run above, this time with the option before the file, so both
    // orders have to work.
    const ToolRun json = Tool(kDiagnose, {QStringLiteral("--json"), dir.filePath(QStringLiteral("b.txt"))});
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("diagnosis")].toString(),
              QStringLiteral("unclear"));
}

// Borrows from a 0 that lends on no further: lines 2, 3 and 5; line 4 right
// either way; line 6 a slip.
constexpr const char* kBorrowFromZeroSheet = "# 小華\n"
                                             "1300-522=878\n"
                                             "1000-1=1099\n"
                                             "143-28=115\n"
                                             "７０２－２５８＝５４４\n"
                                             "100-1=98\n";

// A parse error is recorded as a failure but does not stop the test. The object returned is then
// empty, and the lookups in it fail with default values instead of crashing.
QJsonObject JsonLine(const QString& line)
{
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(line.toUtf8(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return o;
}

TEST_F(DiagnoseTool, ASubtractionSheetIsDiagnosedWithSubtractionsWays)
{
    const ToolRun run = Tool(kDiagnose, {Write("s.txt", kBorrowFromZeroSheet), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A sheet of one operation gives one JSON object on one line.
    ASSERT_EQ(run.out.count(QLatin1Char('\n')), 1) << run.out.toStdString();
    const QJsonObject o = JsonLine(run.out);
    EXPECT_EQ(o[QStringLiteral("operation")].toString(), QStringLiteral("subtraction"));
    EXPECT_EQ(o[QStringLiteral("diagnosis")].toString(), QStringLiteral("borrow-from-zero"));
    EXPECT_EQ(o[QStringLiteral("answered")].toInt(), 5);
    const QJsonObject explained = o[QStringLiteral("explained")].toObject();
    EXPECT_EQ(explained.keys(), (QStringList{"borrow-from-zero", "borrow-no-decrement", "correct", "smaller-from-larger",
                                             "zero-minus-n-is-n"}));
    // The fourth one is 143-28=115, which needs no borrowing from a 0 and so comes out right this
    // way too. It counts as explained but is left out of the evidence below.
    EXPECT_EQ(explained[QStringLiteral("borrow-from-zero")].toInt(), 4);
    EXPECT_EQ(explained[QStringLiteral("correct")].toInt(), 1);
    EXPECT_EQ(o[QStringLiteral("evidence")].toArray(), (QJsonArray{2, 3, 5}));

    const ToolRun report = Tool(kDiagnose, {dir.filePath(QStringLiteral("s.txt"))});
    EXPECT_TRUE(report.out.startsWith(U("診斷：向 0 借位後沒有再向前借（borrow-from-zero）\n"))) << report.out.toStdString();
    // In 1300-522 the ones borrow from the tens' 0, which becomes 9 without borrowing in turn, so
    // 10-2=8 and 9-2=7. The hundreds should have dropped to 2 but stay 3, giving 13-5=8 and the
    // answer 878 instead of 778.
    EXPECT_TRUE(report.out.contains(U("第 2 行　1300-522=878（正確答案 778；百位：向 0 借位後沒有再向前借，這一位的 3 沒有減 1）")))
        << report.out.toStdString();
    // The report gives the other ways of the same operation too, with their counts, even when the
    // count is 0.
    EXPECT_TRUE(report.out.contains(U("大數減小數 0"))) << report.out.toStdString();
    EXPECT_FALSE(report.out.contains(U("忘記加進位")));

    // 556 takes the smaller digit from the larger in each column, while 554 borrows without
    // lowering the next digit. One of two is not more than half, and the advice to make a test has
    // to carry the sheet's own operation.
    const ToolRun unclear = Tool(kDiagnose, {Write("u.txt", "702-258=556\n702-258=554\n")});
    EXPECT_TRUE(unclear.out.contains(QStringLiteral("--make-test --operation subtraction"))) << unclear.out.toStdString();
}

TEST_F(DiagnoseTool, AMixedSheetIsOneDiagnosisPerOperationAdditionFirst)
{
    // Subtraction's lines first in the file: the addition still comes first.
    const ToolRun run = Tool(kDiagnose, {Write("m.txt", "143-24=121\n58+67=115\n702-258=556\n345+27=362\n140-21=121\n"),
                                         QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Each operation has its own line with its own JSON object, so the output as a whole is not
    // one JSON document. SkipEmptyParts drops the empty piece after the last newline.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
    const QJsonObject plus = JsonLine(lines[0]), minus = JsonLine(lines[1]);
    EXPECT_EQ(plus[QStringLiteral("operation")].toString(), QStringLiteral("addition"));
    EXPECT_EQ(plus[QStringLiteral("diagnosis")].toString(), QStringLiteral("no-carry"));
    EXPECT_EQ(plus[QStringLiteral("answered")].toInt(), 2);
    // Lines keep their numbers in the mixed file; they are not counted afresh for each operation.
    EXPECT_EQ(plus[QStringLiteral("evidence")].toArray(), (QJsonArray{2, 4}));
    EXPECT_TRUE(plus[QStringLiteral("explained")].toObject().contains(QStringLiteral("misaligned")));
    EXPECT_EQ(minus[QStringLiteral("operation")].toString(), QStringLiteral("subtraction"));
    EXPECT_EQ(minus[QStringLiteral("diagnosis")].toString(), QStringLiteral("smaller-from-larger"));
    EXPECT_EQ(minus[QStringLiteral("answered")].toInt(), 3);
    EXPECT_EQ(minus[QStringLiteral("evidence")].toArray(), (QJsonArray{1, 3, 5}));
    EXPECT_FALSE(minus[QStringLiteral("explained")].toObject().contains(QStringLiteral("misaligned")));

    const ToolRun report = Tool(kDiagnose, {dir.filePath(QStringLiteral("m.txt"))});
    // indexOf gives -1 when the text is missing, so the first check proves the addition part is
    // there and the second that the subtraction part is there and comes later.
    const qsizetype plusAt = report.out.indexOf(U("【加法】\n診斷：忘記加進位（no-carry）"));
    const qsizetype minusAt = report.out.indexOf(U("【減法】\n診斷：大數減小數（smaller-from-larger）"));
    EXPECT_GE(plusAt, 0) << report.out.toStdString();
    EXPECT_GT(minusAt, plusAt) << report.out.toStdString();
}

TEST_F(DiagnoseTool, BadInputExitsOneForAnUnreadableFileAndTwoForBadLines)
{
    // Both bad lines are named in one message of one line, and nothing is diagnosed from the two
    // readable ones.
    const ToolRun bad = Tool(kDiagnose, {Write("bad.txt", "58+67=115\nfifty\n1+1=2\n1+1=x\n")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains(U("第 2、4 行"))) << bad.err.toStdString();
    EXPECT_EQ(bad.err.count(QLatin1Char('\n')), 1);
    // A subtraction below zero is named by its own numbers, not as addends.
    const ToolRun negative = Tool(kDiagnose, {Write("negative.txt", "716-713=3\n345-346=1\n")});
    EXPECT_EQ(negative.exitCode, 2);
    EXPECT_TRUE(negative.err.contains(U("第 2 行的減數大過被減數"))) << negative.err.toStdString();
    EXPECT_FALSE(negative.err.contains(U("加數"))) << negative.err.toStdString();
    // A sheet that can be read but holds no question counts as bad content and exits 2; a path
    // that cannot be read as a file exits 1.
    EXPECT_EQ(Tool(kDiagnose, {Write("empty.txt", "# 沒有題目\n")}).exitCode, 2);
    EXPECT_EQ(Tool(kDiagnose, {dir.filePath(QStringLiteral("missing.txt"))}).exitCode, 1);
    const ToolRun folder = Tool(kDiagnose, {dir.path()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.err.contains(U("不是一般的檔案"))) << folder.err.toStdString();
    // These are numbers the tool refuses, an unknown option or operation, a missing value, too few
    // or too many files, and test options given with a sheet. A missing file would exit 1, so the
    // 2 expected here also shows that the command line is judged before the file is opened.
    for (const QStringList& arguments : {QStringList{}, QStringList{"a.txt", "b.txt"}, QStringList{"--frobnicate"},
                                         QStringList{"--make-test", "--count", "5"}, QStringList{"--make-test", "--digits", "1"},
                                         QStringList{"--make-test", "--digits", "6"}, QStringList{"--digits", "3", "a.txt"},
                                         QStringList{"--make-test", "--seed", "-1"},
                                         QStringList{"--make-test", "--operation", "division"},
                                         QStringList{"--make-test", "--operation"},
                                         QStringList{"--operation", "subtraction", "a.txt"}}) {
        const ToolRun run = Tool(kDiagnose, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << arguments.join(' ').toStdString();
    }
    const ToolRun help = Tool(kDiagnose, {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--make-test")));
}

TEST_F(DiagnoseTool, PrintsTheDiagnosticTestAsASetFileTheWorksheetLaysOut)
{
    const QStringList arguments{"--make-test", "--digits", "4", "--seed", "77"};
    const ToolRun run = Tool(kDiagnose, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The same seed has to print the same text to the last character.
    EXPECT_EQ(Tool(kDiagnose, arguments).out, run.out);
    const TSetParse printed = ParseQuestionSet(run.out.toUtf8());
    ASSERT_TRUE(printed.set) << run.out.toStdString();
    // The command line gave no --count, so the default is passed here; the digits and the seed
    // have to match the arguments above for the questions to agree.
    const std::optional<TQuestionSet> test = MakeDiagnosticTest(4, kDefaultDiagnosticQuestions, 77u);
    ASSERT_TRUE(test);
    EXPECT_EQ(printed.set->questions, test->questions);
    EXPECT_TRUE(printed.set->origin.contains(QStringLiteral("77")));

    const QString pdf = dir.filePath(QStringLiteral("test.pdf"));
    const ToolRun sheet = Tool(kWorksheet, {"--diagnostic", "--digits", "4", "--seed", "77", "--out", pdf});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err.toStdString();
    EXPECT_TRUE(sheet.out.contains(QStringLiteral("%1 questions").arg(kDefaultDiagnosticQuestions))) << sheet.out.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    // The PDF already exists from the run above, so these two refusals are judged by the exit code
    // alone.
    EXPECT_EQ(Tool(kWorksheet, {"--diagnostic", "--digits", "4", "--count", "3", "--out", pdf}).exitCode, 2);
    EXPECT_EQ(Tool(kWorksheet, {"--diagnostic", "--set", "a.txt", "--out", pdf}).exitCode, 2);
}

TEST_F(DiagnoseTool, PrintsASubtractionTestTheWorksheetLaysOutAndRefusesTwoDigits)
{
    for (const char* digits : {"3", "4", "5"}) {
        const QStringList arguments{"--make-test", "--operation", "subtraction", "--digits", digits, "--seed", "91"};
        const ToolRun run = Tool(kDiagnose, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const TSetParse printed = ParseQuestionSet(run.out.toUtf8());
        ASSERT_TRUE(printed.set) << run.out.toStdString();
        const std::optional<TQuestionSet> test =
            MakeDiagnosticTest(QString::fromLatin1(digits).toInt(), kDefaultDiagnosticQuestions, 91u, kSubtraction);
        ASSERT_TRUE(test);
        EXPECT_EQ(printed.set->questions, test->questions) << digits;

        // The worksheet lays out the same questions: every minuend is on it.
        const QString pdf = dir.filePath(QStringLiteral("minus%1.pdf").arg(QLatin1String(digits)));
        const ToolRun sheet = Tool(kWorksheet, {"--diagnostic", "--operation", "subtraction", "--digits", digits, "--seed", "91",
                                                "--out", pdf});
        ASSERT_EQ(sheet.exitCode, 0) << sheet.err.toStdString();
        // GTEST_SKIP returns from the whole test, not only from this round of the loop.
        if (const QString tool = tarnby::testing::MissingPdfTool(); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is missing (poppler-utils)";
        // The "-" sends the text to standard output, where Tool collects it.
        const ToolRun text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0);
        // Digits set in separate columns can come out with spaces between them. Without the
        // spaces, "1 3 0 0" is found as 1300.
        const QString words = QString(text.out).remove(QLatin1Char(' '));
        for (const TQuestion& q : test->questions) {
            EXPECT_EQ(q.op, kSubtraction);
            EXPECT_TRUE(words.contains(QString::number(q.n))) << q.n;
        }
    }
    // The same request in two orders: whether two digits are too few depends on the operation,
    // which may come after --digits, so the tool can decide only once it has read every option.
    for (const QStringList& arguments : {QStringList{"--make-test", "--operation", "subtraction", "--digits", "2"},
                                         QStringList{"--digits", "2", "--operation", "subtraction", "--make-test"}}) {
        const ToolRun refused = Tool(kDiagnose, arguments);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("borrow-from-zero"))) << refused.err.toStdString();
    }
    EXPECT_EQ(Tool(kWorksheet, {"--diagnostic", "--operation", "subtraction", "--digits", "2", "--out",
                                dir.filePath(QStringLiteral("two.pdf"))})
                  .exitCode,
              2);
    // A refused worksheet must leave no PDF behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("two.pdf"))));
}

}  // namespace
