// Marking a pupil's answers: each answer marked and placed where it first goes
// astray, the class table as a spreadsheet reads it, the marking window, and
// a question shown in the lesson waiting at the column the pupil got wrong.
#include "lesson_fixture.h"
#include "lesson/marking/class_table.h"
#include "lesson/marking/marking.h"
#include "lesson/player/lesson_player.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;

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
    EXPECT_EQ(dialog.Answers().Diagnosis().answered, 3);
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
