// The pupils' turn in the real window: what keys, the number pad and taps
// write; right and wrong answers and how they look; the hint against the
// straight walkthrough; the keys that change meaning; the run's end.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/player/lesson_player.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/practice/practice.h"

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;
using Stage = Practice::Stage;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One key as a keyboard gives it: pressed and released, with its text.
struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
Key Digit(char d) { return {Qt::Key(Qt::Key_0 + (d - '0')), QString(QLatin1Char(d))}; }
Key Keypad(char d) { return {Qt::Key(Qt::Key_0 + (d - '0')), QString(QLatin1Char(d)), Qt::KeypadModifier}; }
const Key kBackspace{Qt::Key_Backspace, QStringLiteral("\b")};
const Key kReturn{Qt::Key_Return, QStringLiteral("\r")};
const Key kPageDown{Qt::Key_PageDown, {}};
const Key kEscape{Qt::Key_Escape, QStringLiteral("\x1b")};
const Key kHintKey{Qt::Key_H, QStringLiteral("h")};
const Key kCarryKey{Qt::Key_C, QStringLiteral("c")};

class PracticeTest : public LessonTest {
public:
    PracticeTest()
    {
        main().Show();
        view = qobject_cast<QGraphicsView*>(main().Window());
        lesson.Activate();
        lesson.SetSpeed(8);  // quick: the pictures do not depend on it
    }
    ~PracticeTest() override { delete screen; }

    Practice& practice() { return lesson.practice(); }

    void Press(const Key& k)
    {
        QWidget* window = main().Window();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
    void Commit(const QString& text)  // what an input method sends
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(main().Window(), &event);
    }
    // Lets the lesson's time pass until cond holds (or nothing more is due).
    bool WaitFor(const std::function<bool()>& cond, double limitSeconds = 600)
    {
        const double until = lesson.time().Seconds() + limitSeconds;
        while (!cond()) {
            const auto due = lesson.time().NextDueInRoom();
            if (!due || lesson.time().Seconds() >= until) return false;
            lesson.time().AdvanceTo(std::min(*due, platform::FromSeconds(until)));
        }
        return true;
    }
    bool WaitForWriting()
    {
        return WaitFor([this] { return practice().CurrentStage() == Stage::Writing; });
    }
    void StartOn(std::vector<TQuestion> questions)
    {
        practice().Start(std::move(questions));
        ASSERT_TRUE(practice().Practising());
        ASSERT_TRUE(WaitForWriting());
    }
    std::vector<int> Written() { return practice().Answer()->Digits(); }

protected:
    QPoint Middle(const platform::TControl* c) const
    {
        return view->mapFromScene(c->Item()->mapToScene(QPointF(c->Width() / 2, c->Height() / 2)));
    }
    void Tap(QPoint at)
    {
        QTest::touchEvent(view->viewport(), screen).press(0, at);
        QTest::touchEvent(view->viewport(), screen).release(0, at);
        QCoreApplication::processEvents();
    }
    // The window drawn at the lesson's own size, so the form's units are its pixels.
    QImage Picture() { return main().RenderToImage(QSize(main().ClientWidth(), main().ClientHeight())); }
    // A rectangle of the sheet (a cell, a carry place) in that picture.
    QRect OnImage(const QRectF& inSheet)
    {
        const PracticeSheet& sheet = practice().Sheet();
        return inSheet.translated(sheet.X(), sheet.Y()).toAlignedRect();
    }
    // Pixels of a rectangle near a colour.
    static int Count(const QImage& image, QRect r, QColor colour, int tolerance = 60)
    {
        int n = 0;
        r = r.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                         std::abs(c.blue() - colour.blue()) <
                     tolerance;
            }
        return n;
    }

    QGraphicsView* view = nullptr;
    QPointingDevice* screen = QTest::createTouchDevice();
};

// 58 + 67 = 125: the units carry, three cells in the answer row.
const TQuestion kQ{58, 67};

TEST_F(PracticeTest, KeysWriteTheAnswerFromTheUnitsLeftwards)
{
    struct Case {
        const char* name;
        std::function<void(PracticeTest&)> keys;
        std::vector<int> written;  // the units first
    };
    const Case cases[] = {
        {"main keys", [](PracticeTest& t) { for (char d : {'5', '2', '1'}) t.Press(Digit(d)); }, {5, 2, 1}},
        {"keypad", [](PracticeTest& t) { for (char d : {'5', '2'}) t.Press(Keypad(d)); }, {5, 2}},
        {"full-width from an input method", [](PracticeTest& t) { t.Commit(U("５２")); }, {5, 2}},
        {"Backspace takes the last back",
         [](PracticeTest& t) {
             t.Press(Digit('5'));
             t.Press(Digit('3'));
             t.Press(kBackspace);
             t.Press(Digit('2'));
         },
         {5, 2}},
        {"Backspace on nothing", [](PracticeTest& t) { t.Press(kBackspace); }, {}},
        {"beyond the grid's row", [](PracticeTest& t) { for (char d : {'5', '2', '1', '9', '9'}) t.Press(Digit(d)); }, {5, 2, 1}},
        {"letters and signs write nothing",
         [](PracticeTest& t) {
             t.Press({Qt::Key_A, QStringLiteral("a")});
             t.Commit(U("＋"));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn({kQ});
        c.keys(*this);
        EXPECT_EQ(Written(), c.written);
        EXPECT_EQ(main().DigitCountIndex(), 1) << "1-5 write digits, they choose no digit count";
        EXPECT_EQ(practice().CurrentStage(), Stage::Writing);
        practice().Leave();
    }
}

TEST_F(PracticeTest, ReturnChecksOnlyWhatIsWritten)
{
    StartOn({kQ, kQ});
    Press(kReturn);  // nothing written: no try
    EXPECT_EQ(practice().CurrentStage(), Stage::Writing);
    EXPECT_FALSE(practice().Sheet().Word().isEmpty()) << "a word says what to do";
    Press(Digit('5'));
    Press(kReturn);  // the units only: not written yet, no try
    EXPECT_EQ(practice().CurrentStage(), Stage::Writing);
    EXPECT_EQ(practice().Sheet().WrongColumn(), std::nullopt);
    EXPECT_EQ(practice().Sheet().Word(), U("每一位都寫上答案，才對答案。"));
    EXPECT_TRUE(practice().Run()->TriesOf(0).empty());
    Press(Digit('2'));
    Press(kReturn);  // 25: every column written, the carry's cell left empty
    EXPECT_EQ(practice().CurrentStage(), Stage::Wrong);
    EXPECT_EQ(practice().Sheet().WrongColumn(), 2);
    Press(kReturn);  // pressed again on the same answer: no second try, no whole walkthrough
    EXPECT_EQ(practice().CurrentStage(), Stage::Wrong);
    EXPECT_FALSE(practice().Run()->WholeWalkthroughDue());
    Press(Digit('1'));  // writing again takes the mark away
    EXPECT_EQ(practice().CurrentStage(), Stage::Writing);
    EXPECT_EQ(practice().Sheet().WrongColumn(), std::nullopt);
    Press(kReturn);
    EXPECT_EQ(practice().CurrentStage(), Stage::Right);
    EXPECT_EQ(practice().Run()->OutcomeOf(0), PracticeOutcome::RightAfterHelp);
    Press(kReturn);  // done: Return goes on
    EXPECT_EQ(practice().Run()->Position(), 2);
    EXPECT_EQ(practice().CurrentStage(), Stage::Presenting);
}

TEST_F(PracticeTest, RightTurnsBlueAndWrongIsMarkedGently)
{
    StartOn({kQ});
    for (char d : {'5', '1', '1'}) Press(Digit(d));  // 115: the carry forgotten in the tens
    Press(kReturn);
    ASSERT_EQ(practice().CurrentStage(), Stage::Wrong);
    QImage image = Picture();
    const QColor amber(0xE0, 0x8A, 0x00), red(Qt::red), blue(Qt::blue);
    const QRect tens = OnImage(practice().Sheet().AnswerCell(1));
    const QRect units = OnImage(practice().Sheet().AnswerCell(0));
    EXPECT_GT(Count(image, tens, amber), 10) << "the tens marked";
    EXPECT_EQ(Count(image, units, amber), 0) << "the right units left alone";
    EXPECT_EQ(Count(image, tens, red, 40), 0) << "no red over the pupil's work";
    EXPECT_EQ(Count(image, tens, blue, 40), 0);

    Press(kBackspace);
    Press(kBackspace);
    Press(Digit('2'));
    Press(Digit('1'));
    Press(kReturn);
    ASSERT_EQ(practice().CurrentStage(), Stage::Right);
    image = Picture();
    for (int column = 0; column < 3; ++column)
        EXPECT_GT(Count(image, OnImage(practice().Sheet().AnswerCell(column)), blue, 90), 10) << column;
    EXPECT_EQ(Count(image, tens, amber), 0) << "the mark gone";
    EXPECT_FALSE(practice().Sheet().Word().isEmpty()) << "praise";
}

// A difference is written in the subtraction's answer row (one row lower than
// a sum's), no longer than its minuend, with no carry places; the walkthrough's
// hint shows the borrow.
TEST_F(PracticeTest, ADifferenceIsWrittenInItsOwnAnswerRowWithoutCarryPlaces)
{
    const TQuestion q{702, 258, uf_Tarnby::kSubtraction};
    StartOn({q});
    EXPECT_EQ(main().Operation(), uf_Tarnby::kSubtraction);
    const PracticeSheet& sheet = practice().Sheet();
    EXPECT_DOUBLE_EQ(sheet.AnswerCell(0).top(), 3 * uf_AnimationEffect::BoxSize);
    EXPECT_EQ(practice().Answer()->Cells(), 3);
    for (char d : {'4', '4', '4', '1'}) Press(Digit(d));  // the fourth digit finds no cell
    EXPECT_EQ(Written(), (std::vector<int>{4, 4, 4}));
    Press(kCarryKey);
    EXPECT_FALSE(practice().Answer()->CarryAt(1));
    for (const platform::TControl* c : sheet.Controls()) EXPECT_FALSE(c->Visible()) << "a carry place to tap";
    Press(kReturn);
    EXPECT_EQ(practice().CurrentStage(), Stage::Right);
    const QImage image = Picture();
    for (int column = 0; column < 3; ++column)
        EXPECT_GT(Count(image, OnImage(sheet.AnswerCell(column)), QColor(Qt::blue), 90), 10) << column;
}

// The pupils' turn in 減法 speaks of borrows: the choice offers 「退位模式」,
// and the help card has no line for carry places, which a difference has not.
TEST_F(PracticeTest, InSubtractionTheChoiceAndTheCardSpeakOfBorrows)
{
    auto carryLine = [this] {
        for (const ClassroomCover::HelpLine& line : lesson.keys().HelpLines())
            if (!line.keys.empty() && line.keys.front() == QKeySequence(QStringLiteral("C"))) return true;
        return false;
    };
    auto patternChoice = [this] {
        QStringList texts;
        for (const QRadioButton* b : practice().Choice().findChildren<QRadioButton*>()) texts += b->text();
        return texts;
    };
    for (const TOperation op : {TOperation(kAddition), TOperation(kSubtraction)}) {
        const bool subtraction = op == kSubtraction;
        SCOPED_TRACE(subtraction ? "subtraction" : "addition");
        lesson.ChooseOperation(op);
        lesson.ChooseDigits(3);
        practice().Toggle();  // the choice
        EXPECT_TRUE(patternChoice().contains(subtraction ? U("退位模式") : U("進位模式")))
            << patternChoice().join(U(" ")).toStdString();
        EXPECT_FALSE(patternChoice().contains(subtraction ? U("進位模式") : U("退位模式")));
        practice().Choice().reject();
        StartOn({{702, 258, op}});
        EXPECT_EQ(carryLine(), !subtraction);
        practice().Toggle();  // 結束練習
        ASSERT_FALSE(practice().Practising());
    }
}

// Zeros before the difference ("003" for 716 - 713) are no mistake: marked
// right, as a teacher would, the zeros wiped from the row and the word saying
// why; what is recorded is the number, 3.
TEST_F(PracticeTest, AnAnswerWithLeadingZerosIsRightAndTheZerosAreWiped)
{
    const TQuestion q{716, 713, uf_Tarnby::kSubtraction};
    StartOn({q});
    std::optional<TAnswer> recorded;
    practice().onChecked = [&](const TQuestion&, std::optional<TAnswer> answer, bool) { recorded = answer; };
    for (char d : {'3', '0', '0'}) Press(Digit(d));
    Press(kReturn);
    ASSERT_EQ(practice().CurrentStage(), Stage::Right);
    EXPECT_EQ(recorded, TAnswer(3));
    EXPECT_EQ(Written(), (std::vector<int>{3}));
    const QImage image = Picture();
    const PracticeSheet& sheet = practice().Sheet();
    EXPECT_GT(Count(image, OnImage(sheet.AnswerCell(0)), QColor(Qt::blue), 90), 10) << "the 3 turned blue";
    for (int column : {1, 2})
        EXPECT_EQ(Count(image, OnImage(sheet.AnswerCell(column)), QColor(Qt::blue), 90), 0) << column;
    EXPECT_TRUE(sheet.Word().contains(QLatin1Char('0'))) << sheet.Word().toStdString();
}

// The hint plays the wrong column's part and stands where the straight
// walkthrough stands at that column's stop; then the pupil writes again from it.
TEST_F(PracticeTest, TheHintEndsAsTheWalkthroughAtThatColumnsStop)
{
    const TQuestion q{286, 92};  // 378: the tens carry
    StartOn({q});
    for (char d : {'8', '6', '3'}) Press(Digit(d));  // the units right, the tens not
    Press(kReturn);
    ASSERT_EQ(practice().Sheet().WrongColumn(), 1);
    Press(kHintKey);
    ASSERT_EQ(practice().CurrentStage(), Stage::Hint);
    ASSERT_TRUE(WaitFor([this] { return lesson.player().WaitingAtStop(); }));
    const double box = uf_AnimationEffect::BoxSize;
    const QRect written(int(grid()->X()), int(grid()->Y()), int(grid()->Width()), int(3 * box));
    const QImage hint = Picture().copy(written);
    EXPECT_EQ(lesson.player().Position(), lesson.player().Stops()[2]) << "the tens column's stop";

    LessonHarness straight(7);
    straight.Activate();
    straight.SetSpeed(8);
    PresentOwnQuestion(straight.main(), q, nullptr);
    ASSERT_TRUE(straight.WaitForShowWorkingButton());
    straight.player().PlayToColumnEnd(1);
    while (!straight.player().WaitingAtStop()) straight.AdvanceBy(0.5);
    ASSERT_EQ(straight.player().Position(), straight.player().Stops()[2]);
    const QImage walkthrough =
        straight.main().RenderToImage(QSize(main().ClientWidth(), main().ClientHeight())).copy(written);
    EXPECT_EQ(hint, walkthrough);

    Press(Digit('7'));  // the grid comes back, written again from the tens
    EXPECT_EQ(practice().CurrentStage(), Stage::Writing);
    EXPECT_EQ(Written(), (std::vector<int>{8, 7}));
    EXPECT_FALSE(lesson.player().Record()->workingAt) << "the question as presented";
    Press(Digit('3'));
    Press(kReturn);
    EXPECT_EQ(practice().Run()->OutcomeOf(0), PracticeOutcome::RightAfterHelp);
}

TEST_F(PracticeTest, ASecondWrongTryPlaysTheWholeWalkthrough)
{
    StartOn({kQ, kQ});
    Press(Digit('4'));
    Press(Digit('1'));
    Press(kReturn);  // 14
    Press(kBackspace);
    Press(Digit('2'));
    Press(kReturn);  // 24
    ASSERT_EQ(practice().CurrentStage(), Stage::Walkthrough);
    ASSERT_TRUE(lesson.player().Record()->workingAt);
    ASSERT_TRUE(WaitFor([this] { return lesson.player().Position() >= lesson.player().Length(); }));
    EXPECT_TRUE(SeenAt(QStringLiteral("5"), grid()->Width() - uf_AnimationEffect::BoxSize,
                       2 * uf_AnimationEffect::BoxSize))
        << "the walkthrough wrote the units";
    Press(kReturn);  // on to the next
    EXPECT_EQ(practice().Run()->OutcomeOf(0), PracticeOutcome::Wrong);
    EXPECT_EQ(practice().Run()->Position(), 2);
}

TEST_F(PracticeTest, KeysThatChangeMeaningAndKeysThatKeepIt)
{
    StartOn({kQ, kQ, kQ});
    Press(kPageDown);  // unanswered: skipped
    EXPECT_EQ(practice().Run()->OutcomeOf(0), PracticeOutcome::Skipped);
    ASSERT_TRUE(WaitForWriting());

    Press({Qt::Key_B, QStringLiteral("b")});  // black screen, as in the lesson
    EXPECT_EQ(lesson.keys().Covering(), ClassroomCover::Kind::Black);
    Press(Digit('5'));  // only takes the cover away
    EXPECT_EQ(lesson.keys().Covering(), ClassroomCover::Kind::None);
    EXPECT_TRUE(Written().empty());

    main().ToggleFocusView();
    const QRectF shown = main().ShownRect();
    for (TButton* key : practice().Pad().Keys())
        EXPECT_TRUE(shown.contains(QRectF(key->X(), key->Y(), key->Width(), key->Height())))
            << "the pad stays in the focus view";
    Press(kEscape);  // out of the focus view first
    EXPECT_FALSE(main().FocusView());
    EXPECT_TRUE(practice().Practising());

    Press(Digit('5'));
    Press(kCarryKey);  // the carry place over the tens, where the next digit goes
    EXPECT_TRUE(practice().Answer()->CarryAt(1));
    Press(kEscape);  // then out of practice: the lesson as it was, no question on the grid
    EXPECT_FALSE(practice().Practising());
    EXPECT_FALSE(practice().Pad().Visible());
    EXPECT_FALSE(lesson.player().HasQuestion());
    Press(Digit('5'));
    EXPECT_EQ(main().DigitCountIndex(), 4) << "5 is a digit count again";
}

TEST_F(PracticeTest, AWholeRunByTouchAlone)
{
    StartOn({kQ});
    const PracticePad& pad = practice().Pad();
    for (TButton* key : pad.Keys()) {
        EXPECT_GE(key->Width(), 48);
        EXPECT_GE(key->Height(), 48);
    }
    Tap(Middle(pad.DigitKey(5)));
    Tap(Middle(pad.DigitKey(3)));
    Tap(Middle(pad.TakeBackKey()));
    Tap(Middle(pad.DigitKey(2)));
    Tap(Middle(pad.DigitKey(1)));
    EXPECT_EQ(Written(), (std::vector<int>{5, 2, 1}));
    const QRectF place = practice().Sheet().CarryPlace(1);
    Tap(view->mapFromScene(practice().Sheet().Item()->mapToScene(place.center())));
    EXPECT_TRUE(practice().Answer()->CarryAt(1)) << "the carry place over the tens";
    Tap(Middle(pad.CheckKey()));
    EXPECT_EQ(practice().CurrentStage(), Stage::Right);
    Tap(Middle(pad.CheckKey()));  // 下一題: the last, so the card
    EXPECT_EQ(practice().CurrentStage(), Stage::RunOver);
}

TEST_F(PracticeTest, TheRunEndsWithItsCardAndItsAnswersCanBeSaved)
{
    StartOn({kQ, {286, 92}, {3, 4}});
    for (char d : {'5', '2', '1'}) Press(Digit(d));
    Press(kReturn);
    Press(kReturn);
    ASSERT_TRUE(WaitForWriting());
    for (char d : {'8', '6', '3'}) Press(Digit(d));  // 368: the tens' carry forgotten
    Press(kReturn);
    Press(kPageDown);
    ASSERT_TRUE(WaitForWriting());
    Press(kPageDown);
    ASSERT_EQ(practice().CurrentStage(), Stage::RunOver);
    const std::vector<QString> card = practice().Sheet().Card();
    ASSERT_GE(card.size(), 5u);
    EXPECT_TRUE(card[1].endsWith(U("1 題"))) << card[1].toStdString();  // right first time
    EXPECT_TRUE(card[2].endsWith(U("0 題"))) << card[2].toStdString();  // after help
    EXPECT_TRUE(card[3].endsWith(U("1 題"))) << card[3].toStdString();  // wrong
    EXPECT_TRUE(card[4].endsWith(U("1 題"))) << card[4].toStdString();  // skipped
    EXPECT_EQ(practice().Pad().CurrentMode(), PracticePad::Mode::RunOver);
    EXPECT_FALSE(practice().PositionLabel()->Visible());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.txt"));
    practice().chooseSavePath = [&](const QString&) { return path; };
    lesson.messages.clear();
    Tap(Middle(practice().Pad().CheckKey()));  // 儲存答案…
    ASSERT_EQ(lesson.messages.size(), 1u) << "the teacher is told it is saved";
    EXPECT_TRUE(lesson.messages[0].contains(QStringLiteral("answers.txt"))) << lesson.messages[0].toStdString();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("58+67=125\n286+92=368\n3+4=\n"));
}

// S left on from the demonstration: the pupils' walkthrough still plays to
// its end (in practice Next is the next question, so a stop on the way would
// be the last the class saw of it), the hint still waits at its column's end,
// and the teacher's mode is kept.
TEST_F(PracticeTest, StepByStepLeavesThePupilsWalkthroughsWhole)
{
    lesson.player().SetStepMode(true);
    const TQuestion q{154, 698};  // 852: every column at work
    StartOn({q, kQ});
    Press(Digit('0'));
    Press(Digit('5'));
    Press(Digit('8'));
    Press(kReturn);
    ASSERT_EQ(practice().CurrentStage(), Stage::Wrong);
    Press(kBackspace);
    Press(Digit('9'));
    Press(kReturn);
    ASSERT_EQ(practice().CurrentStage(), Stage::Walkthrough);
    ASSERT_TRUE(WaitFor([this] { return lesson.player().Position() >= lesson.player().Length(); }))
        << "stopped at " << platform::ToSeconds(lesson.player().Position()) << " s of "
        << platform::ToSeconds(lesson.player().Length());
    const double b = uf_AnimationEffect::BoxSize;
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(SeenAt(QString::number(852 / int(std::pow(10, column)) % 10), grid()->Width() - (column + 1) * b, 2 * b))
            << "the walkthrough wrote column " << column;
    EXPECT_TRUE(lesson.player().StepMode()) << "the teacher's mode is the teacher's";

    Press(kReturn);  // the next question; its hint waits at the units' end as ever
    ASSERT_TRUE(WaitForWriting());
    Press(kHintKey);
    ASSERT_TRUE(WaitFor([this] { return lesson.player().WaitingAtStop(); }));
    EXPECT_EQ(lesson.player().Position(), lesson.player().Stops()[1]);
    EXPECT_EQ(practice().CurrentStage(), Stage::Hint);
    lesson.player().SetStepMode(false);
}

// 結束練習 and Esc bring back the teacher's question as it stood before the
// run, in its own lesson and digit count, whatever the pupils practised.
TEST_F(PracticeTest, LeavingBringsBackTheLessonAsItWas)
{
    const std::pair<const char*, std::function<void(PracticeTest&)>> ways[] = {
        {"結束練習", [](PracticeTest& t) { t.practice().Toggle(); }},
        {"Esc", [](PracticeTest& t) { t.Press(kEscape); }},
    };
    for (const auto& [way, leave] : ways) {
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(std::string(way) + (shown ? ", its working shown" : ", standing ready"));
            lesson.ChooseOperation(kSubtraction);
            lesson.ChooseDigits(3);
            lesson.Present(702, 258);
            ASSERT_TRUE(lesson.WaitForShowWorkingButton());
            if (shown) {
                lesson.ShowWorking();
                ASSERT_TRUE(WaitFor([this] { return lesson.player().Position() >= lesson.player().Length(); }));
            }
            lesson.AdvanceBy(1);
            const platform::Nanoseconds position = lesson.player().Position();
            const QImage before = lesson.Render();

            StartOn({kQ, {286, 92}});  // two-digit and three-digit sums
            for (char d : {'5', '2', '1'}) Press(Digit(d));
            Press(kReturn);
            Press(kReturn);
            ASSERT_TRUE(WaitForWriting());
            leave(*this);
            ASSERT_FALSE(practice().Practising());

            EXPECT_EQ(main().Operation(), kSubtraction);
            EXPECT_EQ(main().DigitCountIndex(), 2);
            ASSERT_TRUE(lesson.player().Record());
            EXPECT_EQ(lesson.player().Record()->N, 702);
            EXPECT_EQ(lesson.player().Record()->M, 258);
            EXPECT_EQ(lesson.player().Record()->workingAt.has_value(), shown);
            EXPECT_EQ(lesson.player().Position(), std::min(position, lesson.player().Length()))
                << "where it stood (its end, once it was over)";
            EXPECT_EQ(main().btnShowCalculation->Visible(), !shown);
            EXPECT_EQ(lesson.Render(), before) << "the grid as the class left it";
        }
    }
}

// With no question on the grid before the run, the grid is left empty again.
TEST_F(PracticeTest, LeavingARunStartedOnAnEmptyGridEmptiesIt)
{
    lesson.ChooseDigits(4);
    StartOn({kQ});
    EXPECT_EQ(main().DigitCountIndex(), 1);
    practice().Toggle();
    EXPECT_EQ(main().DigitCountIndex(), 3);
    EXPECT_FALSE(lesson.player().HasQuestion());
    EXPECT_TRUE(SeenLabels().empty());
    EXPECT_FALSE(main().btnShowCalculation->Visible());
}

// Three differences worked by taking the smaller digit from the larger: the
// card names subtraction's way, never one of adding's.
TEST_F(PracticeTest, ASubtractionRunEndsWithSubtractionsDiagnosisOnItsCard)
{
    const TQuestion minus[] = {{702, 258, kSubtraction}, {143, 24, kSubtraction},
                               {1300, 522, kSubtraction}};
    StartOn({minus[0], minus[1], minus[2]});
    for (const char* written : {"655", "121", "2221"}) {  // 556, 121, 1222 from the units leftwards
        for (const char* d = written; *d; ++d) Press(Digit(*d));
        Press(kReturn);
        ASSERT_EQ(practice().CurrentStage(), Stage::Wrong);
        Press(kPageDown);
        if (practice().CurrentStage() != Stage::RunOver) {
            ASSERT_TRUE(WaitForWriting());
        }
    }
    ASSERT_EQ(practice().CurrentStage(), Stage::RunOver);
    const std::vector<QString> card = practice().Sheet().Card();
    ASSERT_EQ(card.size(), 6u);
    EXPECT_EQ(card[5], U("答案像是：大數減小數"));
}

TEST_F(PracticeTest, TheChoicesDiagnosticTestOffersSubtractionFromThreeDigits)
{
    PracticeChoice& choice = practice().Choice();
    choice.Offer({QStringLiteral("01")}, {}, 0, 2, kSubtraction);
    const PracticeChoice::Choice offered = choice.Chosen();
    EXPECT_EQ(offered.operation, kSubtraction) << "the lesson's operation first";
    EXPECT_EQ(offered.digits, 3) << "two digits cannot part every way of subtracting";
    choice.reject();

    PracticeChoice::Choice test = offered;
    test.source = PracticeChoice::Source::Diagnostic;
    practice().StartChosen(test);
    ASSERT_TRUE(practice().Practising());
    ASSERT_TRUE(practice().Run());
    const std::vector<TPupilAnswer> asked = practice().Run()->Answers();
    ASSERT_EQ(asked.size(), std::size_t(kDefaultDiagnosticQuestions));
    for (const TPupilAnswer& a : asked) {
        EXPECT_EQ(a.question.op, kSubtraction);
        EXPECT_EQ(DigitCount(a.question), 3);
    }
}

TEST_F(PracticeTest, TheTeachersOwnChoiceEndsIt)
{
    StartOn({kQ});
    EXPECT_EQ(practice().PositionLabel()->Text(), QStringLiteral("1 / 1"));
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("01")));
    EXPECT_FALSE(practice().Practising());
    EXPECT_FALSE(practice().Sheet().Visible());

    practice().StartPattern(QStringLiteral("11"), 4);
    ASSERT_TRUE(practice().Practising());
    EXPECT_EQ(practice().Run()->Count(), 4);
    lesson.ChooseDigits(3);
    EXPECT_FALSE(practice().Practising());
}

}  // namespace
}  // namespace tarnby::testing
