// Marking a pupil's answers: each answer marked and placed where it first goes
// astray, the class table as a spreadsheet reads it, the marking window, and
// a question shown in the lesson waiting at the column the pupil got wrong.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/marking/class_table.h"
#include "lesson/app/interface_language.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/interface/interface_text.h"
#include "lesson/marking/marking.h"
#include "lesson/player/lesson_player.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;

constexpr TQuestion Minus(int n, int m) { return {n, m, kSubtraction}; }

MarkedAnswers OneAnswer(TQuestion q, const QString& typed)
{
    MarkedAnswers answers;
    answers.SetQuestions({q});
    answers.SetAnswer(0, typed);
    return answers;
}

// Worked by hand: 286 + 92 = 378, 58 + 67 = 125.
TEST(MarkedAnswers, EachAnswerIsMarkedAndPlacedWhereItFirstGoesAstray)
{
    using Mark = MarkedAnswers::Mark;
    struct Case {
        TQuestion q;
        const char* typed;
        Mark mark;
        std::optional<TMethod> method;
        std::optional<int> astray;  // the column, 0 the units
    };
    const Case cases[] = {
        {{286, 92}, "378", Mark::Right, std::nullopt, std::nullopt},
        {{286, 92}, "３７８", Mark::Right, std::nullopt, std::nullopt},  // full-width, from an input method
        {{286, 92}, "", Mark::Blank, std::nullopt, std::nullopt},
        {{286, 92}, "abc", Mark::Blank, std::nullopt, std::nullopt},
        {{286, 92}, "278", Mark::Wrong, TMethod::NoCarry, 2},        // the hundreds forgot the carry
        {{58, 67}, "115", Mark::Wrong, TMethod::NoCarry, 1},         // the tens forgot it
        {{58, 67}, "1115", Mark::Wrong, TMethod::WholeColumnSums, 0},  // "15" written in the units
        {{58, 67}, "161", Mark::Wrong, TMethod::ReversedCarry, 0},    // 1 written, 5 carried
        {{286, 92}, "379", Mark::Wrong, std::nullopt, 0},             // a slip in the units
        {{286, 92}, "288", Mark::Wrong, std::nullopt, 1},             // a slip in the tens
        {{286, 92}, "1378", Mark::Wrong, std::nullopt, 2},            // a digit too many: the highest column
        // Differences, each by subtraction's ways: 702 - 258 = 444, 1300 - 522 = 778.
        {Minus(702, 258), "444", Mark::Right, std::nullopt, std::nullopt},
        {Minus(702, 258), "556", Mark::Wrong, TMethod::SmallerFromLarger, 0},  // 8 - 2 in the units
        {Minus(702, 258), "554", Mark::Wrong, TMethod::BorrowNoDecrement, 1},  // the 0 never became 9
        {Minus(1300, 522), "878", Mark::Wrong, TMethod::BorrowFromZero, 2},   // the 3 kept its 1
        {Minus(1300, 522), "822", Mark::Wrong, TMethod::ZeroMinusNIsN, 0},    // 0 - 2 written 2
        // 125 is both smaller-from-larger's and borrow-no-decrement's: the catalogue's first named.
        {Minus(143, 28), "125", Mark::Wrong, TMethod::SmallerFromLarger, 1},
        {Minus(702, 258), "443", Mark::Wrong, std::nullopt, 0},             // a slip in the units
        // Adding's ways never explain a difference: 161 is 58 + 67 with the carry reversed.
        {Minus(258, 97), "161", Mark::Right, std::nullopt, std::nullopt},
        {Minus(258, 97), "151", Mark::Wrong, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QuestionText(c.q).toStdString() + "=" + c.typed);
        const MarkedAnswers answers = OneAnswer(c.q, QString::fromUtf8(c.typed));
        EXPECT_EQ(answers.MarkOf(0), c.mark);
        EXPECT_EQ(answers.Readable(0), std::string(c.typed) != "abc");
        EXPECT_EQ(answers.MethodOf(0), c.method);
        const auto astray = WhereAstray(answers, 0);
        ASSERT_EQ(astray.has_value(), c.astray.has_value());
        if (astray) {
            EXPECT_EQ(astray->column, *c.astray);
            EXPECT_FALSE(astray->note.isEmpty());
        }
    }
}

TPupilRow Pupil(const char* name, std::optional<TMethod> method, int right)
{
    TPupilRow row;
    row.pupil = QString::fromUtf8(name);
    row.diagnosis.method = method;
    row.diagnosis.answered = 10;
    row.right = right;
    row.questions = 10;
    return row;
}

// A spreadsheet's reading of the CSV: fields, quotes doubled inside quotes.
std::vector<QStringList> ReadCsv(QString text)
{
    std::vector<QStringList> rows(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) field += text[++i];
            else if (c == QLatin1Char('"')) quoted = false;
            else field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            rows.back() += field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            rows.back() += field;
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    if (rows.back().isEmpty()) rows.pop_back();
    return rows;
}

// Subtraction's ways and their notes in each language of the interface.
TEST(SubtractionWays, AreNamedAndExplainedInEachLanguage)
{
    struct LanguageCase {
        Language language;
        const char* name;  // borrow-no-decrement's
        const char* note;  // 1300 - 522 worked borrow-from-zero's way
    };
    const LanguageCase cases[] = {
        {Language::TraditionalChinese, "借位後沒有減 1", "向 0 借位後沒有再向前借，這一位的 3 沒有減 1"},
        {Language::English, "Borrowed without taking 1 from the left", "Borrowed from a 0 but no further: this 3 was not made 1 less"},
        {Language::SimplifiedChinese, "借位后没有减 1", "向 0 借位后没有再向前借，这一位的 3 没有减 1"},
    };
    InterfaceLanguage language;
    for (const LanguageCase& c : cases) {
        language.Use(c.language);
        EXPECT_EQ(Tr("ErrorCatalogue", Entry(TMethod::BorrowNoDecrement).name), QString::fromUtf8(c.name));
        EXPECT_EQ(FirstDeparture(TMethod::BorrowFromZero, Minus(1300, 522))->note, QString::fromUtf8(c.note));
    }
    language.Use(Language::TraditionalChinese);
}

TEST(ClassTable, GroupsEachOperationByItsOwnDiagnosesAdditionFirst)
{
    // A pupil's mixed paper is a row for each operation; marked again, a
    // pupil's row of that operation is replaced, the other kept.
    const std::vector<TPupilAnswer> mixed{{{58, 67}, 115}, {Minus(1300, 522), 878}, {{345, 27}, 362},
                                          {Minus(702, 258), 544}, {Minus(1000, 1), std::nullopt}};
    const std::vector<TPupilRow> rows = PupilRows(QString::fromUtf8("陳小明"), mixed);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].diagnosis.method, TMethod::NoCarry);
    EXPECT_EQ(rows[0].questions, 2);
    EXPECT_EQ(rows[0].evidence, (std::vector<int>{1, 3}));
    EXPECT_EQ(rows[1].diagnosis.method, TMethod::BorrowFromZero);
    EXPECT_EQ(rows[1].questions, 3);
    EXPECT_EQ(rows[1].diagnosis.answered, 2);
    EXPECT_EQ(rows[1].evidence, (std::vector<int>{2, 4}));

    ClassTable table;
    for (const TPupilRow& row : rows) table.Add(row);
    for (const TPupilRow& row : PupilRows(QString::fromUtf8("李大文"), {{Minus(702, 258), 444}, {{58, 67}, 125}}))
        table.Add(row);
    for (const TPupilRow& row : PupilRows(QString::fromUtf8("陳小明"), {{Minus(702, 258), 556}, {Minus(143, 24), 121}}))
        table.Add(row);
    for (const TPupilRow& row : PupilRows(QString::fromUtf8("黃美"), {{Minus(702, 258), 1}})) table.Add(row);

    const std::vector<TPupilRow> grouped = table.ByDiagnosis();
    const std::vector<std::pair<const char*, std::optional<TMethod>>> expected{
        {"李大文", TMethod::Correct},          {"陳小明", TMethod::NoCarry},      // addition's
        {"李大文", TMethod::Correct},          {"陳小明", TMethod::SmallerFromLarger},  // subtraction's
        {"黃美", std::nullopt},
    };
    ASSERT_EQ(grouped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grouped[i].pupil, QString::fromUtf8(expected[i].first));
        EXPECT_EQ(grouped[i].diagnosis.method, expected[i].second);
        EXPECT_EQ(grouped[i].diagnosis.operation, i < 2 ? kAddition : kSubtraction);
    }
    const QStringList lines = QString::fromUtf8(table.Csv().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(",運算")));
    EXPECT_EQ(lines[4], QString::fromUtf8("陳小明,大數減小數,smaller-from-larger,2,0,2,1 2,減法"));
    EXPECT_EQ(lines[2], QString::fromUtf8("陳小明,忘記加進位,no-carry,2,0,2,1 3,加法"));
}

TEST(ClassTable, ReadsBackInASpreadsheetByDiagnosisWithNamesKeptAsText)
{
    ClassTable table;
    table.Add(Pupil("陳小明", TMethod::NoCarry, 2));
    table.Add(Pupil("=HYPERLINK(\"x\")", std::nullopt, 5));  // typed as a name, never run as a formula
    table.Add(Pupil("李, 大文", TMethod::Correct, 10));
    table.Add(Pupil("黃\"阿\"美", TMethod::NoCarry, 3));
    table.Add(Pupil("陳小明", TMethod::Correct, 9));  // marked again: replaces the first row
    table.Add(Pupil("", TMethod::Misaligned, 4));     // no name: kept, never merged
    table.Add(Pupil("", TMethod::Misaligned, 6));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("全班表.csv"));
    ASSERT_FALSE(table.Save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a spreadsheet needs the mark to read UTF-8";
    EXPECT_EQ(bytes, table.Csv());

    const std::vector<QStringList> rows = ReadCsv(QString::fromUtf8(bytes.mid(3)));
    // The header, then by diagnosis; a pupil marked again keeps the first place.
    const std::vector<std::pair<const char*, const char*>> expected{
        {"陳小明", "correct"},   {"李, 大文", "correct"},  {"黃\"阿\"美", "no-carry"},
        {"", "misaligned"},       {"", "misaligned"},       {"'=HYPERLINK(\"x\")", "unclear"},
    };
    ASSERT_EQ(rows.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i + 1].size(), rows[0].size());
        EXPECT_EQ(rows[i + 1][0], QString::fromUtf8(expected[i].first));
        EXPECT_EQ(rows[i + 1][2], QString::fromUtf8(expected[i].second));
    }
    EXPECT_EQ(rows[1][4], QStringLiteral("9")) << "the second marking's right answers";

    // A folder in the way is refused and stays a folder.
    EXPECT_EQ(table.Save(dir.path()).kind, platform::FileFailure::Kind::NotAFile);
}

class MarkingDialogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MarkingDialog dialog{[] { return 5u; }};

    QString Write(const char* name, const char* text)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QString Cell(int row, int column) const { return dialog.QuestionTable()->item(row, column)->text(); }
};

TEST_F(MarkingDialogTest, AnAnswersFileIsMarkedDiagnosedAndTheNextPupilTypedIn)
{
    // Forgets the carry everywhere but one slip: still named.
    ASSERT_TRUE(dialog.OpenFile(Write("p.txt", "286+92=278\n58+67=115\n172+76=148\n883+9=882\n949+1=951\n")).isEmpty());
    ASSERT_EQ(dialog.QuestionTable()->rowCount(), 5);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("278"));
    EXPECT_EQ(Cell(0, 2), QString::fromUtf8("錯"));
    EXPECT_EQ(Cell(0, 3), QString::fromUtf8("忘記加進位"));
    EXPECT_EQ(Cell(4, 3), QString::fromUtf8("不是表中的做法"));
    EXPECT_TRUE(dialog.DiagnosisLabel()->text().contains(QString::fromUtf8("忘記加進位")));
    EXPECT_TRUE(dialog.DiagnosisLabel()->text().contains(QString::fromUtf8("1、2、3、4"))) << "the evidence";

    dialog.PupilField()->setText(QString::fromUtf8("陳小明"));
    dialog.AddToClass();
    ASSERT_EQ(dialog.ClassTableView()->rowCount(), 1);
    EXPECT_EQ(dialog.ClassTableView()->item(0, 1)->text(), QString::fromUtf8("忘記加進位"));
    EXPECT_TRUE(dialog.PupilField()->text().isEmpty()) << "ready for the next pupil";
    EXPECT_EQ(Cell(0, 1), QString()) << "the answers go with the pupil";

    // The next pupil's answers typed in, as a teacher types them.
    const char* const typed[] = {"378", "１２５", "248", "", "9x"};
    for (int i = 0; i < 5; ++i) dialog.TypeAnswer(i, QString::fromUtf8(typed[i]));
    EXPECT_EQ(Cell(1, 2), QString::fromUtf8("對"));
    EXPECT_EQ(Cell(3, 2), QString());
    EXPECT_EQ(Cell(4, 2), QString::fromUtf8("看不懂"));
    EXPECT_EQ(dialog.Answers().Diagnoses().front().answered, 3);
    EXPECT_TRUE(dialog.DiagnosisLabel()->text().contains(QString::fromUtf8("正確")));
}

// A second pupil's file over the first's: every answer shown is the one
// marked, whether the first pupil had one there or left it blank.
TEST_F(MarkingDialogTest, ASecondPupilsFileReplacesTheAnswersShown)
{
    ASSERT_TRUE(dialog.OpenFile(Write("a.txt", "286+92=278\n20+187=207\n58+67=\n172+76=248\n")).isEmpty());
    ASSERT_TRUE(dialog.OpenFile(Write("c.txt", "286+92=378\n20+187=1107\n58+67=115\n172+76=\n")).isEmpty());
    const char* const shown[] = {"378", "1107", "115", ""};
    const char* const marks[] = {"對", "錯", "錯", ""};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Cell(r, 1), QString::fromUtf8(shown[r])) << "row " << r;
        EXPECT_EQ(Cell(r, 2), QString::fromUtf8(marks[r])) << "row " << r;
        EXPECT_EQ(ReadTypedAnswer(Cell(r, 1)).answer, dialog.Answers().Answers()[std::size_t(r)].answer)
            << "row " << r << ": what is shown is what is marked";
    }
    // The teacher's own way of writing an answer stays as typed.
    dialog.TypeAnswer(2, QString::fromUtf8("１２５"));
    EXPECT_EQ(Cell(2, 1), QString::fromUtf8("１２５"));
    EXPECT_EQ(Cell(2, 2), QString::fromUtf8("對"));
}

TEST_F(MarkingDialogTest, AMixedPaperIsDiagnosedForEachOperationAndJoinsTheClassTwice)
{
    ASSERT_TRUE(dialog.OpenFile(Write("m.txt", "58+67=115\n702-258=556\n345+27=362\n143-24=121\n1300-522=1222\n")).isEmpty());
    EXPECT_EQ(Cell(1, 3), QString::fromUtf8("大數減小數"));
    EXPECT_EQ(Cell(0, 3), QString::fromUtf8("忘記加進位"));
    const QStringList lines = dialog.DiagnosisLabel()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << dialog.DiagnosisLabel()->text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("【加法】診斷：忘記加進位"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8("見第 1、3 題"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("【減法】診斷：大數減小數"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QString::fromUtf8("見第 2、4、5 題"))) << lines[1].toStdString();

    dialog.PupilField()->setText(QString::fromUtf8("陳小明"));
    dialog.AddToClass();
    ASSERT_EQ(dialog.ClassTableView()->rowCount(), 2);
    EXPECT_EQ(dialog.ClassTableView()->item(0, 1)->text(), QString::fromUtf8("【加法】忘記加進位"));
    EXPECT_EQ(dialog.ClassTableView()->item(1, 1)->text(), QString::fromUtf8("【減法】大數減小數"));
    EXPECT_EQ(dialog.ClassTableView()->item(1, 3)->text(), QStringLiteral("3 / 3"));
}

TEST_F(MarkingDialogTest, ASubtractionDiagnosticTestStartsAtThreeDigits)
{
    dialog.SetTestOperation(kSubtraction);
    EXPECT_EQ(dialog.DigitsField()->minimum(), 3);
    EXPECT_EQ(dialog.DigitsField()->value(), kDefaultDiagnosticDigits);
    dialog.MakeDiagnosticTest();
    ASSERT_EQ(dialog.Answers().Count(), std::size_t(kDefaultDiagnosticQuestions));
    for (const TPupilAnswer& a : dialog.Answers().Answers()) EXPECT_EQ(a.question.op, kSubtraction);
    const std::optional<TQuestionSet> same = MakeDiagnosticTest(3, kDefaultDiagnosticQuestions, 5u, kSubtraction);
    ASSERT_TRUE(same);
    EXPECT_EQ(dialog.Answers().Answers().front().question, same->questions.front()) << "the seed shown prints the same test";
    dialog.SetTestOperation(kAddition);
    EXPECT_EQ(dialog.DigitsField()->minimum(), kMinDiagnosticDigits);
}

// A diagnostic test of ten questions (its source two lines long), a wrong
// answer or two diagnosed: on a 1024 x 768 screen with a title bar all ten
// questions are in view and the diagnosis stands clear of the last.
TEST_F(MarkingDialogTest, TenQuestionsAreInViewOnASmallScreen)
{
    dialog.MakeDiagnosticTest();
    QTableWidget* table = dialog.QuestionTable();
    ASSERT_EQ(table->rowCount(), 10);
    for (int i = 0; i < 10; ++i) dialog.TypeAnswer(i, QStringLiteral("1"));
    const QSize screen(1024, 768 - 30);  // less a title bar
    ASSERT_LE(dialog.minimumSizeHint().height(), screen.height()) << "the window cannot fit the screen";
    dialog.resize(std::max(dialog.minimumSizeHint().width(), 700), screen.height());
    dialog.show();
    QCoreApplication::processEvents();
    const int last = table->rowViewportPosition(9) + table->rowHeight(9);
    EXPECT_GE(table->rowViewportPosition(0), 0);
    EXPECT_LE(last, table->viewport()->height()) << "the tenth question is out of view";
    const QRect tableArea = table->geometry();
    const QRect diagnosis = dialog.DiagnosisLabel()->geometry();
    EXPECT_GE(diagnosis.top(), tableArea.bottom()) << "the diagnosis covers the table";
    EXPECT_GE(diagnosis.height(), dialog.DiagnosisLabel()->heightForWidth(diagnosis.width()))
        << "the diagnosis is cut";
    dialog.hide();
}

TEST_F(MarkingDialogTest, AFileThatIsNoSetLeavesTheQuestionsAsTheyWere)
{
    dialog.MakeDiagnosticTest();
    const int rows = dialog.QuestionTable()->rowCount();
    ASSERT_GT(rows, 0);
    const QString first = Cell(0, 0);
    const QString why = dialog.OpenFile(Write("bad.txt", "58+67=115\nfifty\n1+1=2=2\n"));
    EXPECT_TRUE(why.contains(QStringLiteral("2")) && why.contains(QStringLiteral("3"))) << why.toStdString();
    EXPECT_EQ(dialog.StatusLabel()->text(), why);
    EXPECT_EQ(dialog.QuestionTable()->rowCount(), rows);
    EXPECT_EQ(Cell(0, 0), first);
    EXPECT_FALSE(dialog.OpenFile(dir.path()).isEmpty()) << "a folder";
}

class MarkingLessonTest : public LessonTest {
protected:
    Marking& marking() { return lesson.marking(); }
    // Plays on until the lesson waits, at most a minute of lesson time.
    bool PlayUntilWaiting()
    {
        for (int i = 0; i < 600 && !lesson.player().WaitingAtStop(); ++i) lesson.AdvanceBy(0.1);
        return lesson.player().WaitingAtStop();
    }
};

// 286 + 92 written 278: the hundreds forgot the carry. The lesson plays the
// question and waits at the hundreds' end exactly as step-by-step waits there,
// the note under that column; Next lets it go.
TEST_F(MarkingLessonTest, AQuestionShownWaitsAtTheColumnThePupilGotWrong)
{
    lesson.Activate();
    for (const bool stepMode : {false, true}) {
        SCOPED_TRACE(stepMode ? "step-by-step" : "playing");
        lesson.player().SetStepMode(stepMode);
        marking().Show({286, 92}, TDeparture{2, QStringLiteral("here")});
        if (stepMode) {  // the teacher's mode still stops at the columns before
            ASSERT_TRUE(PlayUntilWaiting());
            EXPECT_FALSE(marking().Note()->Visible());
            lesson.player().Next();
            ASSERT_TRUE(PlayUntilWaiting());
            EXPECT_FALSE(marking().Note()->Visible());
            lesson.player().Next();
        }
        ASSERT_TRUE(PlayUntilWaiting());
        const auto stops = lesson.player().Stops();
        ASSERT_EQ(stops.size(), 5u);  // presented, three columns, the closing statement
        EXPECT_EQ(lesson.player().Position(), stops[3]);
        EXPECT_EQ(lesson.time().runtime().RunningAnimationCount(), 0u);
        EXPECT_TRUE(marking().Note()->Visible());
        EXPECT_EQ(marking().Note()->Text(), QStringLiteral("here ↑"));
        marking().Note()->SetVisible(false);
        const QImage taken = lesson.Render();

        // The same stop reached by a teacher in step-by-step mode.
        lesson.player().SetStepMode(true);
        lesson.player().SeekTo(stops[3] - platform::kNanosPerSecond);
        ASSERT_TRUE(PlayUntilWaiting());
        ASSERT_EQ(lesson.player().Position(), stops[3]);
        EXPECT_TRUE(marking().Note()->Visible()) << "back at the column, the note with it";
        marking().Note()->SetVisible(false);
        EXPECT_EQ(lesson.Render(), taken);
        lesson.player().Next();
        lesson.AdvanceBy(0.1);
        EXPECT_FALSE(marking().Note()->Visible()) << "played on: the note has done its work";
        lesson.player().SetStepMode(false);
    }
}

// 1300 - 522 written 878: the 0 lent 9 and the 3 kept its 1. The difference
// is played to the end of the hundreds, where the pupil's way first parted,
// its note under that column.
TEST_F(MarkingLessonTest, ADifferenceShownWaitsWhereThePupilsWayDeparts)
{
    lesson.Activate();
    MarkingDialog& dialog = marking().Dialog();
    dialog.SetQuestions({Minus(1300, 522)}, [] { return QStringLiteral("test"); });
    dialog.TypeAnswer(0, QStringLiteral("878"));
    ASSERT_EQ(dialog.Answers().MethodOf(0), TMethod::BorrowFromZero);
    dialog.ShowInLesson(0);
    ASSERT_TRUE(PlayUntilWaiting());
    ASSERT_TRUE(lesson.player().Record());
    EXPECT_EQ(lesson.player().Record()->N, 1300);
    EXPECT_EQ(lesson.player().Record()->M, 522);
    const auto stops = lesson.player().Stops();
    ASSERT_EQ(stops.size(), 6u);  // presented, four columns, the closing statement
    EXPECT_EQ(lesson.player().Position(), stops[3]) << "the end of the hundreds";
    EXPECT_TRUE(marking().Note()->Visible());
    EXPECT_EQ(marking().Note()->Text(), QString::fromUtf8("向 0 借位後沒有再向前借，這一位的 3 沒有減 1 ↑"));
}

TEST_F(MarkingLessonTest, ARightAnswerIsPresentedForTheTeacherAndCtrlMBringsTheWindowBack)
{
    lesson.Activate();
    ASSERT_TRUE(main().Keys().Press(QKeySequence(QStringLiteral("Ctrl+M"))));
    EXPECT_TRUE(marking().Dialog().isVisible());
    marking().Show({286, 92}, std::nullopt);
    EXPECT_FALSE(marking().Dialog().isVisible()) << "the class watches the grid";
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    lesson.AdvanceBy(30);
    EXPECT_FALSE(lesson.player().Record()->workingAt) << "no walkthrough the teacher did not ask for";
    main().Keys().Press(QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_TRUE(marking().Dialog().isVisible());
    marking().Dialog().reject();
}

}  // namespace
}  // namespace tarnby::testing
