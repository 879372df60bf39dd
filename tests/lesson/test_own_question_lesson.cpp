// Own questions and sets in the lesson: presented as a pattern press presents
// them, through the real walkthrough; the entry's fields, keys and messages;
// the buttons' place; a set worked through in order.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/multiplication/multiplication_lesson.h"
#include "lesson/app/interface_language.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/own_questions/question_entry_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "trace/trace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace tarnby::testing {

using namespace uf_Tarnby;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

std::vector<std::string> JobLines(int from = 1)
{
    std::vector<std::string> out;
    for (int j = from; j <= uf_AnimationEffect::Animation_JobCounter; ++j) out.push_back(trace::JobLine(j));
    return out;
}

void Key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}
}  // namespace

// An own question records exactly the jobs a pattern press on its digit count
// records, and the digit count follows the longer addend.
TEST(OwnQuestionPresented, AsAPatternPressOnTheLongerAddendsDigitCount)
{
    for (const TQuestion q : {TQuestion{4573, 2869}, TQuestion{91, 8}, TQuestion{7, 12345}}) {
        SCOPED_TRACE(QuestionText(q).toStdString());
        std::vector<std::string> pressed, own;
        {
            LessonHarness lesson(3);
            lesson.Activate();
            lesson.ChooseDigits(DigitCount(q));
            lesson.AdvanceBy(0.1);
            lesson.Present(q.n, q.m);
            pressed = JobLines();
        }
        LessonHarness lesson(3);
        lesson.Activate();
        lesson.ChooseDigits(1);
        lesson.AdvanceBy(0.1);
        PresentOwnQuestion(lesson.main(), q, nullptr);
        own = JobLines();
        EXPECT_EQ(own, pressed);
        EXPECT_EQ(lesson.main().txtDescription->Text(), U(kAddition.window.descriptions[std::size_t(DigitCount(q) - 1)]));
        EXPECT_TRUE(lesson.main().PatternPanels[DigitCount(q) - 1]->Visible());
        EXPECT_EQ(lesson.main().CommonN, q.n);
        EXPECT_EQ(lesson.main().CommonM, q.m);
    }
}

// An own question goes to the smallest grid that holds it: the longer
// number's for two rows, and for a two-digit multiplier the first grid with
// six rows (the 1- and 2-digit grids have five), worked out by hand from the
// grids' columns and rows.
TEST(OwnQuestionPresented, OnTheSmallestGridThatHoldsItsRows)
{
    const struct {
        TQuestion q;
        int grid;
    } cases[] = {
        {{4573, 2869, kAddition}, 4},      {{702, 258, kSubtraction}, 3},     {{7, 8, kMultiplication}, 1},
        {{9, 9, kMultiplication}, 1},      {{47, 6, kMultiplication}, 2},     {{347, 6, kMultiplication}, 3},
        {{47, 36, kMultiplication}, 3},    {{7, 36, kMultiplication}, 3},     {{12, 10, kMultiplication}, 3},
        {{123, 0, kMultiplication}, 3},    {{1005, 7, kMultiplication}, 4},   {{4321, 99, kMultiplication}, 4},
        {{99999, 9, kMultiplication}, 5},  {{99999, 99, kMultiplication}, 5},
    };
    LessonHarness lesson(3);
    lesson.Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(QuestionText(c.q).toStdString());
        EXPECT_EQ(GridDigitCount(c.q), c.grid);
        PresentOwnQuestion(lesson.main(), c.q, nullptr);
        EXPECT_EQ(lesson.main().DigitCountIndex() + 1, c.grid);
        EXPECT_EQ(lesson.main().Operation(), c.q.op);
        EXPECT_EQ(lesson.main().txtDescription->Text(), U(c.q.op->window.descriptions[std::size_t(c.grid - 1)]));
        EXPECT_EQ(lesson.main().CommonN, c.q.n);
        EXPECT_EQ(lesson.main().CommonM, c.q.m);
        if (c.q.op == kMultiplication) {
            EXPECT_TRUE(MultiplicationFitsDigitCount(c.q.n, c.q.m, c.grid - 1));
        }
    }
}

// 4573 + 2869 = 7442 on the four-digit grid (boxes of 54 px, 18 across: the
// grid is 973 px wide, so column k's box starts at 973 - 54k). Worked by hand:
// units 3 + 9 = 12, write 2, carry 1; tens 7 + 6 + 1 = 14, write 4, carry 1;
// hundreds 5 + 8 + 1 = 14, write 4, carry 1; thousands 4 + 2 + 1 = 7.
class OwnQuestionWalkthrough : public LessonTest {};

TEST_F(OwnQuestionWalkthrough, FourThousandFiveHundredSeventyThreePlusTwoThousandEightHundredSixtyNine)
{
    lesson.Activate();
    lesson.ChooseDigits(1);
    lesson.SetSpeed(30);
    lesson.AdvanceBy(0.1);
    PresentOwnQuestion(main(), {4573, 2869}, nullptr);
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    const int questionJobs = uf_AnimationEffect::Animation_JobCounter;
    lesson.ShowWorking();
    EXPECT_GT(uf_AnimationEffect::Animation_JobCounter, questionJobs);
    lesson.AdvanceBy(300);  // well past the closing statement

    EXPECT_EQ(uf_AnimationEffect::BoxSize, 54);
    EXPECT_EQ(grid()->Width(), 973);
    // The answer row (top 2 boxes = 108), units first, in blue.
    const struct {
        const char* text;
        double left, top;
    } stays[] = {
        {"2", 919, 108}, {"4", 865, 108}, {"4", 811, 108}, {"7", 757, 108},
        // carry marks on the column boundaries, 1.7 boxes down: 973 - 54 * (k + 0.5)
        {"1", 892, 91.8}, {"1", 838, 91.8}, {"1", 784, 91.8},
        // the closing statement in the margin: "=" at 2 boxes, the digits from 3 boxes on
        {"=", 108, 108}, {"7", 162, 108}, {"4", 216, 108}, {"4", 270, 108}, {"2", 324, 108},
    };
    for (const auto& s : stays) {
        SCOPED_TRACE(std::string(s.text) + " at " + std::to_string(s.left) + ", " + std::to_string(s.top));
        EXPECT_NE(SeenAt(U(s.text), s.left, s.top), nullptr);
    }
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(SeenAt(U("7442").mid(4 - k, 1), 973 - 54 * k, 108)->FontColor(), platform::TAlphaColors::Blue);
    // Exactly three carry marks: no mark for the thousands, which did not carry.
    int marks = 0;
    for (platform::TLabel* l : SeenLabels())
        if (l->Text() == QLatin1String("1") && std::abs(l->Y() - 91.8) < 0.01) ++marks;
    EXPECT_EQ(marks, 3);
}

// In English the longest message ("…larger than the number subtracted
// from") is read whole, wrapped in its own column: the fields keep their
// width when it shows.
TEST(OwnQuestionEntryDialog, ALongMessageWrapsAndTheFieldsKeepTheirWidth)
{
    InterfaceLanguage language;
    language.Use(Language::English);
    {
        QuestionEntryDialog entry;
        entry.SetOperation(kSubtraction);
        entry.show();
        QCoreApplication::processEvents();
        const int fieldWidth = entry.FirstField()->width();
        entry.FirstField()->setText(QStringLiteral("345"));
        entry.SecondField()->setText(QStringLiteral("346"));
        entry.adjustSize();
        QCoreApplication::processEvents();
        const QLabel* message = entry.MessageLabel();
        ASSERT_FALSE(message->text().isEmpty());
        EXPECT_TRUE(message->text().contains(QStringLiteral("subtracted from"))) << message->text().toStdString();
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "the message is cut";
        const QRect text =
            message->fontMetrics().boundingRect(message->contentsRect(), Qt::TextWordWrap, message->text());
        EXPECT_LE(text.width(), message->contentsRect().width());
        EXPECT_EQ(entry.FirstField()->width(), fieldWidth) << "the fields shrank for the message";
    }
    language.Use(Language::TraditionalChinese);
}

TEST(OwnQuestionEntryDialog, TypedPastedAndRefusedEntries)
{
    QuestionEntryDialog entry;
    entry.show();
    EXPECT_FALSE(entry.AcceptButton()->isEnabled());
    EXPECT_TRUE(entry.MessageLabel()->text().isEmpty());  // nothing typed is no fault yet

    entry.FirstField()->setText(U("４５７３"));
    entry.SecondField()->setText(U("2869"));
    EXPECT_TRUE(entry.AcceptButton()->isEnabled());
    EXPECT_EQ(entry.ReadingLabel()->text(), U("四位數　進位：0111"));
    EXPECT_TRUE(entry.MessageLabel()->text().isEmpty());

    entry.SecondField()->setText(U("28a9"));
    EXPECT_FALSE(entry.AcceptButton()->isEnabled());
    EXPECT_EQ(entry.MessageLabel()->text(), U("第二個加數只可以有數字"));
    EXPECT_FALSE(entry.Question().has_value());
    Key(entry.SecondField(), Qt::Key_Return);  // Enter does nothing while the entry is wrong
    EXPECT_EQ(entry.result(), QDialog::Rejected);
    EXPECT_TRUE(entry.isVisible());

    entry.Clear();
    entry.FirstField()->setText(U("4573 + 2869"));  // pasted into one field
    EXPECT_EQ(entry.FirstField()->text(), U("4573"));
    EXPECT_EQ(entry.SecondField()->text(), U("2869"));
    EXPECT_EQ(entry.Question(), (TQuestion{4573, 2869}));

    int accepted = 0, rejected = 0;
    QObject::connect(&entry, &QDialog::accepted, [&] { ++accepted; });
    QObject::connect(&entry, &QDialog::rejected, [&] { ++rejected; });
    Key(entry.SecondField(), Qt::Key_Return);
    EXPECT_EQ(accepted, 1);

    entry.show();
    entry.Clear();
    entry.FirstField()->setText(U("12"));
    Key(entry.FirstField(), Qt::Key_Escape);
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(accepted, 1);
}

class OwnQuestionsInTheWindow : public LessonTest {
protected:
    void SetUp() override
    {
        lesson.Activate();
        lesson.AdvanceBy(0.1);
    }
    OwnQuestions* own = &lesson.ownQuestions();  // the program's, as its assembly makes them
};

TEST_F(OwnQuestionsInTheWindow, ButtonsStandInTheFreePartOfEveryPatternPanel)
{
    auto sceneRect = [](platform::TControl* c) {
        QRectF r(c->X(), c->Y(), c->Width(), c->Height());
        for (platform::TControl* p = c->Parent(); p; p = p->Parent()) r.translate(p->X(), p->Y());
        return r;
    };
    const std::vector<platform::TControl*> ours{own->EntryButton(), own->SetButton()};
    for (int digits = 1; digits <= kDigitCounts; ++digits) {
        lesson.ChooseDigits(digits);
        for (platform::TControl* o : ours) {
            const QRectF r = sceneRect(o);
            EXPECT_TRUE(QRectF(0, 0, 1024, 768).contains(r));
            // Clear of the pattern buttons, by more than twice the room
            // between two of them (7): ours are no part of the pattern panel.
            for (platform::TButton* b : main().PatternButtons)
                if (b->Parent()->Visible()) {
                    EXPECT_FALSE(r.adjusted(-16, 0, 0, 0).intersects(sceneRect(b))) << b->Text().toStdString();
                }
            for (platform::TControl* fixed : std::initializer_list<platform::TControl*>{
                     main().Label3, main().tbTime_Scale, main().Label1, main().paneCAL_Left, main().btnShowCalculation})
                EXPECT_FALSE(r.intersects(sceneRect(fixed)));
            // Within the panel, clear of its border: the shortest panel's too.
            EXPECT_TRUE(sceneRect(main().PatternPanels[digits - 1]).adjusted(1, 1, -1, -1).contains(r))
                << digits << " digits";
        }
    }
}

TEST_F(OwnQuestionsInTheWindow, TheLessonIsUntouchedUntilAQuestionIsAccepted)
{
    lesson.ChooseDigits(2);
    lesson.Present(58, 67);
    const int jobs = uf_AnimationEffect::Animation_JobCounter;
    own->OpenEntry();
    QuestionEntryDialog& entry = own->Entry();
    entry.FirstField()->setText(U("0123"));
    entry.SecondField()->setText(U("5"));
    Key(entry.SecondField(), Qt::Key_Return);
    entry.reject();
    EXPECT_EQ(uf_AnimationEffect::Animation_JobCounter, jobs);
    EXPECT_EQ(main().CommonN, 58);

    own->OpenEntry();
    EXPECT_TRUE(entry.FirstField()->text().isEmpty());  // a fresh entry each time
    entry.FirstField()->setText(U("４５７３＋２８６９"));
    Key(entry.SecondField(), Qt::Key_Return);
    EXPECT_EQ(main().CommonN, 4573);
    EXPECT_EQ(main().CommonM, 2869);
    EXPECT_EQ(uf_AnimationEffect::BoxSize, 54);
}

TEST_F(OwnQuestionsInTheWindow, ASetIsWorkedThroughInOrderWithItsPositionShown)
{
    EXPECT_FALSE(own->PositionLabel()->Visible());
    own->StartSet({{{4573, 2869}, {58, 67}, {7, 5}}, {}});
    EXPECT_TRUE(own->PositionLabel()->Visible());
    EXPECT_EQ(own->PositionLabel()->Text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(main().CommonN, 4573);
    ASSERT_TRUE(own->RunningSet().PresentNext());
    EXPECT_EQ(own->PositionLabel()->Text(), QStringLiteral("2 / 3"));
    EXPECT_EQ(main().CommonN, 58);
    EXPECT_EQ(uf_AnimationEffect::BoxSize, DigitCountOptions[1].boxSize);
    ASSERT_TRUE(own->RunningSet().PresentNext());
    EXPECT_EQ(own->PositionLabel()->Text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(main().CommonM, 5);
    EXPECT_FALSE(own->RunningSet().PresentNext());  // the set is done
    EXPECT_FALSE(own->RunningSet().Running());
    EXPECT_EQ(own->PositionLabel()->Text(), U("題組完成"));  // the position gives way to the end said
    EXPECT_EQ(main().CommonN, 7);  // nothing further presented
}

// In 減法 the set window offers borrow patterns; a set may hold both kinds,
// and patterns the teacher typed stay when the lesson changes.
TEST_F(OwnQuestionsInTheWindow, TheSetWindowMakesDifferencesFromBorrowPatternsAndMixedSets)
{
    lesson.ChooseOperation(kSubtraction);
    own->OpenSets();
    QuestionSetDialog& sets = own->Sets();
    EXPECT_TRUE(sets.PatternsField()->text().isEmpty());
    EXPECT_FALSE(sets.BorrowsField()->text().isEmpty()) << "the lesson's patterns offered";
    sets.CountField()->setValue(6);
    sets.SeedField()->setText(QStringLiteral("42"));
    sets.MakeFromPatterns();
    ASSERT_TRUE(sets.Set().has_value());
    for (const TQuestion& q : sets.Set()->questions) {
        EXPECT_EQ(q.op, kSubtraction) << QuestionText(q).toStdString();
        EXPECT_TRUE(IsSetPattern({q.op, CarryPattern(q)}));
    }
    EXPECT_TRUE(sets.Text().contains(U("退位"))) << sets.Text().toStdString();

    // Both kinds: sums and differences taken in turn.
    sets.PatternsField()->clear();
    QTest::keyClicks(sets.PatternsField(), QStringLiteral("110"));
    sets.BorrowsField()->clear();
    QTest::keyClicks(sets.BorrowsField(), QStringLiteral("011"));
    sets.MakeFromPatterns();
    ASSERT_TRUE(sets.Set().has_value());
    EXPECT_EQ(sets.Set()->questions,
              MakeQuestionSet({{kAddition, U("110")}, {kSubtraction, U("011")}}, 6, 42).questions);
    sets.close();
    lesson.ChooseOperation(kAddition);
    own->OpenSets();
    EXPECT_EQ(sets.PatternsField()->text(), QStringLiteral("110")) << "typed patterns stay";
    EXPECT_EQ(sets.BorrowsField()->text(), QStringLiteral("011"));

    // A borrow in the highest column is no pattern of a difference: said so, the set kept.
    const QString made = sets.Text();
    sets.BorrowsField()->setText(QStringLiteral("100"));
    sets.MakeFromPatterns();
    EXPECT_EQ(sets.Text(), made);
    EXPECT_TRUE(sets.StatusLabel()->text().startsWith(U("退位"))) << sets.StatusLabel()->text().toStdString();
    sets.close();
}

TEST_F(OwnQuestionsInTheWindow, TheSetWindowKeepsItsTextWhenABadFileIsOpened)
{
    QuestionSetDialog& sets = own->Sets();
    sets.PatternsField()->setText(U("011、110"));
    sets.CountField()->setValue(6);
    sets.SeedField()->setText(QStringLiteral("42"));
    sets.MakeFromPatterns();
    ASSERT_TRUE(sets.Set().has_value());
    EXPECT_EQ(sets.Set()->questions, MakeQuestionSet({U("011"), U("110")}, 6, 42).questions);
    EXPECT_TRUE(sets.Text().contains(U("種子 42")));
    const QString made = sets.Text();

    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("bad.txt")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("4573+2869\n58+67\nabc\n7+5\n1234567+1\n");
    bad.close();
    EXPECT_FALSE(sets.OpenFile(bad.fileName()).isEmpty());
    EXPECT_EQ(sets.Text(), made);  // nothing already loaded is lost
    EXPECT_TRUE(sets.StatusLabel()->text().contains(U("第 3、5 行"))) << sets.StatusLabel()->text().toStdString();

    const QString saved = dir.filePath(QStringLiteral("set.txt"));
    EXPECT_EQ(sets.SaveFile(saved), QString());
    sets.SetText(QString());
    EXPECT_FALSE(sets.StartButton()->isEnabled());
    EXPECT_EQ(sets.OpenFile(saved), QString());
    EXPECT_EQ(sets.Text(), made);

    sets.SetText(U("4573+2869\n58+67\n"));
    sets.StartButton()->click();
    EXPECT_TRUE(own->RunningSet().Running());
    EXPECT_EQ(own->PositionLabel()->Text(), QStringLiteral("1 / 2"));
}

// On a small screen the set window opens inside it with every caption, field
// and button whole, a running set's progress and a long text included: on the
// headless screen (800 wide) as it opens, and at what an 800 x 600 screen
// leaves under a title bar and a panel.
TEST(QuestionSetWindow, OpensWholeOnAnEightHundredBySixHundredScreen)
{
    QuestionSetDialog dialog([] { return std::uint32_t(4294967295u); });
    dialog.PatternsField()->setText(QStringLiteral("00110, 01110, 10110, 11110"));
    const TQuestionSet running = MakeQuestionSet({QStringLiteral("11111"), QStringLiteral("01010")}, 40, 1);
    dialog.SetText(QString::fromUtf8(FormatQuestionSet(running)));
    dialog.ShowProgress(&running, 39);
    dialog.show();
    QApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    ASSERT_LE(screen.width(), 800);
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
    auto everyFieldWhole = [&] {
        int checked = 0;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (w->parentWidget() != &dialog || !w->isVisible()) continue;
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_TRUE(dialog.rect().contains(w->geometry()));
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            EXPECT_GE(w->height(), w->minimumSizeHint().height());
            if (const auto* field = qobject_cast<QLineEdit*>(w)) {  // its text shown whole
                const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
                EXPECT_GE(field->width(), textWidth + 10) << field->text().toStdString();
            }
            if (qobject_cast<QSpinBox*>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width());
            }
            ++checked;
        }
        EXPECT_GE(checked, 14);  // the captions, fields, buttons, text and sayings all looked at
    };
    everyFieldWhole();
    dialog.resize(800, 540);
    QApplication::processEvents();
    EXPECT_LE(dialog.width(), 800);
    EXPECT_LE(dialog.height(), 540);
    everyFieldWhole();
}

}  // namespace tarnby::testing
