// The lesson's keys as a keyboard or a presenter remote sends them to the
// shown window, whatever has the focus: Next, Back, Home, pause, step mode,
// digit counts, full screen, the blank screens and the help card.
#include "lesson_fixture.h"
#include "lesson/export/lesson_exporter.h"
#include "lesson/own_questions/question_entry_dialog.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QTest>

namespace tarnby::testing {
namespace {

using Kind = ClassroomCover::Kind;
using platform::FromSeconds;
using platform::Nanoseconds;

constexpr int kN = 48765, kM = 57897;  // carries in every column

class LessonKeysTest : public LessonTest {
protected:
    LessonKeysTest()
    {
        main().Show();
        view = qobject_cast<QGraphicsView*>(main().Window());
    }
    LessonPlayer& player() { return lesson.player(); }

    // As the keyboard sends it: to the focused widget of the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        // With no text: QTest spells no media keys.
        QTest::sendKeyEvent(QTest::Click, focused && focused->window() == view ? focused : view, key, QString(),
                            modifiers);
    }
    void Present()
    {
        lesson.Activate();
        lesson.ChooseDigits(5);
        lesson.SetSpeed(30);
        lesson.Present(kN, kM);
    }
    void PresentAndShowWorking()
    {
        Present();
        lesson.AdvanceLessonTo(player().Record()->revealAt);
        lesson.ShowWorking();
    }
    QPoint OnScreen(const platform::TControl* c)
    {
        QPointF at(c->X() + c->Width() / 2, c->Y() + c->Height() / 2);
        for (const platform::TControl* p = c->Parent(); p && p != &main(); p = p->Parent()) at += {p->X(), p->Y()};
        return main().WindowTransform().map(at).toPoint();
    }

    QGraphicsView* view = nullptr;
};

TEST_F(LessonKeysTest, RemoteKeysGoToTheLessonNotToTheControlTheMouseLastUsed)
{
    lesson.Activate();
    lesson.ChooseDigits(5);
    // The teacher set the speed with the mouse, then picked a pattern.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, OnScreen(main().tbTime_Scale));
    const double speed = main().tbTime_Scale->Value();
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11111")));
    const LessonRecord question = *player().Record();
    lesson.AdvanceBy(1);

    Key(Qt::Key_PageDown);  // Next: to the end of the presentation
    EXPECT_EQ(main().tbTime_Scale->Value(), speed) << "PageDown left the slider alone";
    EXPECT_EQ(player().Position(), question.revealAt);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, OnScreen(lesson.PatternButton(QStringLiteral("11111"))));
    const LessonRecord clicked = *player().Record();
    lesson.AdvanceBy(1);
    Key(Qt::Key_Space);
    EXPECT_EQ(player().Record()->N, clicked.N) << "Space drew no new question";
    EXPECT_EQ(player().Record()->M, clicked.M);
    EXPECT_EQ(player().Position(), clicked.revealAt) << "Space is Next";
}

TEST_F(LessonKeysTest, EachKeyOfTheTableDoesItsPart)
{
    PresentAndShowWorking();
    const LessonRecord r = *player().Record();
    const Nanoseconds midPresentation = FromSeconds(1), midSecondColumn = r.columnEnds[0] + FromSeconds(2);
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Nanoseconds from;
        Nanoseconds expected;  // the position after the key
    };
    const std::vector<Case> moves{
        {"PageDown", Qt::Key_PageDown, {}, midPresentation, r.revealAt},
        {"Right", Qt::Key_Right, {}, midPresentation, r.revealAt},
        {"Space", Qt::Key_Space, {}, midPresentation, r.revealAt},
        {"Return", Qt::Key_Return, {}, midPresentation, r.revealAt},
        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, midPresentation, r.revealAt},
        {"Next in a column", Qt::Key_PageDown, {}, midSecondColumn, r.columnEnds[1]},
        {"PageUp", Qt::Key_PageUp, {}, midSecondColumn, r.columnEnds[0]},
        {"Left", Qt::Key_Left, {}, midSecondColumn, r.columnEnds[0]},
        {"Backspace", Qt::Key_Backspace, {}, midSecondColumn, r.columnEnds[0]},
        {"Home", Qt::Key_Home, {}, midSecondColumn, 0},
    };
    for (const Case& c : moves) {
        lesson.AdvanceBy(5);  // no Back of a moment ago
        player().SeekTo(c.from);
        Key(c.key, c.modifiers);
        EXPECT_EQ(player().Position(), c.expected) << c.name;
        EXPECT_EQ(player().Record()->N, kN) << c.name << ": the same question";
        EXPECT_EQ(player().Record()->workingAt, r.workingAt) << c.name;
    }

    const std::vector<std::pair<const char*, Qt::Key>> pauses{{"P", Qt::Key_P},
                                                              {"Pause", Qt::Key_Pause},
                                                              {"play/pause", Qt::Key_MediaTogglePlayPause},
                                                              {"media play", Qt::Key_MediaPlay},
                                                              {"media pause", Qt::Key_MediaPause}};
    for (const auto& [name, key] : pauses) {
        Key(key);
        EXPECT_TRUE(player().Paused()) << name;
        Key(key);
        EXPECT_FALSE(player().Paused()) << name << " again";
    }
    Key(Qt::Key_S);
    EXPECT_TRUE(player().StepMode());
    Key(Qt::Key_S);
    EXPECT_FALSE(player().StepMode());

    Key(Qt::Key_F5);
    EXPECT_TRUE(main().FullScreen());
    Key(Qt::Key_F5);  // on, not a toggle: a remote's F5 starts the show
    EXPECT_TRUE(main().FullScreen());

    for (int digits = 1; digits <= 5; ++digits) {
        Key(Qt::Key(Qt::Key_0 + digits), digits == 3 ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(main().DigitCountIndex(), digits - 1) << digits;
    }
    EXPECT_FALSE(player().HasQuestion()) << "a new digit count clears the question";
}

TEST_F(LessonKeysTest, ABlankScreenCoversTheWholeWindowAndHoldsTheLessonUntilAnyKey)
{
    main().SetWindowSize(QSize(1920, 1080));
    PresentAndShowWorking();
    main().ToggleFocusView();
    lesson.AdvanceBy(3);
    struct Case {
        Qt::Key key;
        Kind kind;
        QRgb colour;
    };
    const std::vector<Case> cases{{Qt::Key_B, Kind::Black, qRgb(0, 0, 0)},
                                  {Qt::Key_Period, Kind::Black, qRgb(0, 0, 0)},
                                  {Qt::Key_W, Kind::White, qRgb(255, 255, 255)},
                                  {Qt::Key_Comma, Kind::White, qRgb(255, 255, 255)}};
    for (const Case& c : cases) {
        const Nanoseconds before = player().Position();
        Key(c.key);
        ASSERT_EQ(lesson.keys().Covering(), c.kind);
        EXPECT_TRUE(player().Paused());
        const QImage blank = lesson.Render().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(blank.size(), QSize(1920, 1080));
        int other = 0;
        for (int y = 0; y < blank.height(); y += 7)
            for (int x = 0; x < blank.width(); x += 7) other += (blank.pixel(x, y) & 0xFFFFFF) != (c.colour & 0xFFFFFF);
        EXPECT_EQ(other, 0) << "margins and focus view included";
        lesson.AdvanceBy(20);
        EXPECT_EQ(player().Position(), before);

        Key(Qt::Key_Shift);  // a modifier alone takes nothing away
        EXPECT_EQ(lesson.keys().Covering(), c.kind);
        Key(Qt::Key_P);  // any key: only the cover goes, P does not pause
        EXPECT_EQ(lesson.keys().Covering(), Kind::None);
        EXPECT_FALSE(player().Paused());
        EXPECT_TRUE(main().FocusView());
        lesson.AdvanceBy(1);
        EXPECT_EQ(player().Position(), before + FromSeconds(1)) << "the lesson plays on from where it stood";
    }

    // A lesson the teacher paused stays paused behind the screen and after it.
    player().SetPaused(true);
    Key(Qt::Key_B);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(lesson.keys().Covering(), Kind::None);
    EXPECT_TRUE(player().Paused()) << "PageDown only took the screen away";

    // A click takes the screen away and presses nothing under it.
    main().ToggleFocusView();
    Key(Qt::Key_W);
    int presses = 0;
    platform::TButton* button = lesson.PatternButton(QStringLiteral("11111"));
    button->OnClick = [&](platform::TObject*) { ++presses; };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, OnScreen(button));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(lesson.keys().Covering(), Kind::None);
}

// Ctrl+N and Ctrl+S once were the window's shortcuts, which wait for the
// window to be active: on a bare X server that is never before a click, nor
// after a dialog closes.
TEST_F(LessonKeysTest, CtrlNAndCtrlSWorkWhetherOrNotTheWindowIsActive)
{
    uf_Tarnby::LessonExporter exporter(main());
    int exports = 0;
    exporter.chooseFile = [&](const QString&, int&) { return ++exports, QString(); };
    Present();
    QuestionEntryDialog& entry = lesson.ownQuestions().Entry();
    ASSERT_NE(QApplication::activeWindow(), view) << "as on a bare X server: nothing has activated the window";

    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(exports, 1) << "Ctrl+S before any click";
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(entry.isVisible()) << "Ctrl+N before any click";

    entry.reject();  // the dialog closes: the keyboard goes back to the window
    ASSERT_FALSE(entry.isVisible());
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(exports, 2) << "Ctrl+S after the dialog";
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(entry.isVisible()) << "Ctrl+N after the dialog";
    entry.reject();
}

// Every row of the window's key table, the program's Ctrl+S included, is on
// the card: a row added without a line of the card fails here.
TEST_F(LessonKeysTest, TheHelpCardListsEveryKeyOfTheTable)
{
    uf_Tarnby::LessonExporter exporter(main());  // the program adds it to the lesson
    const auto& lines = ClassroomCover::HelpLines();
    const std::vector<QKeyCombination> table = main().Keys().Keys();
    ASSERT_FALSE(table.empty());
    for (QKeyCombination key : table) {
        const ClassroomCover::HelpLine* listed = nullptr;
        for (const auto& line : lines)
            for (const QKeySequence& k : line.keys)
                if (k[0] == key) listed = &line;
        const std::string name = QKeySequence(key).toString().toStdString();
        ASSERT_NE(listed, nullptr) << name << " is not on the help card";
        EXPECT_TRUE(ClassroomCover::ShownKeys(*listed).contains(ClassroomCover::ShownKey(key))) << name;
    }
}

// The card stands whole inside the window, with room round it, at the
// classroom's sizes: nothing of it past the window's edges.
TEST_F(LessonKeysTest, TheHelpCardStandsWholeInsideTheWindow)
{
    Present();
    for (const QSize size : {QSize(1024, 768), QSize(800, 600), QSize(1920, 1080)}) {
        main().SetWindowSize(size);
        Key(Qt::Key_F1);
        const QImage card = lesson.Render().convertToFormat(QImage::Format_RGB32);
        Key(Qt::Key_Escape);
        QRect white;  // the card's white ground
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                if ((card.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) white |= QRect(x, y, 1, 1);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_TRUE(card.rect().adjusted(8, 8, -8, -8).contains(white)) << at;
        const double lessonWidth =
            std::min(size.width() / double(main().ClientWidth()), size.height() / double(main().ClientHeight())) *
            main().ClientWidth();
        EXPECT_GT(white.width(), lessonWidth / 2) << at << ": it grows with the lesson";
    }
}

TEST_F(LessonKeysTest, TheHelpCardAndEscInTheirOrder)
{
    Present();
    Key(Qt::Key_F11);
    Key(Qt::Key_Z);
    ASSERT_TRUE(main().FullScreen() && main().FocusView());
    const QImage lessonPicture = lesson.Render();

    for (auto [key, modifiers] : {std::pair{Qt::Key_F1, Qt::KeyboardModifiers()},
                                  std::pair{Qt::Key_Question, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        Key(key, modifiers);
        ASSERT_EQ(lesson.keys().Covering(), Kind::HelpCard);
        EXPECT_TRUE(player().Paused()) << "the lesson waits while the teacher reads";
        const QImage card = lesson.Render();
        EXPECT_FALSE(card == lessonPicture);
        int white = 0, seen = 0;  // around the centre: the card, white behind its text
        for (int y = card.height() / 2 - 100; y < card.height() / 2 + 100; y += 5)
            for (int x = card.width() / 2 - 100; x < card.width() / 2 + 100; x += 5, ++seen)
                white += (card.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_GT(white, seen / 2) << "the card is white";
        EXPECT_LT(qRed(card.pixel(2, 2)), 200) << "the lesson is veiled behind it";
        const Nanoseconds at = player().Position();
        Key(Qt::Key_PageDown);  // closes the card and does nothing else
        EXPECT_EQ(lesson.keys().Covering(), Kind::None);
        EXPECT_EQ(player().Position(), at);
        EXPECT_FALSE(player().Paused());
    }

    Key(Qt::Key_F1);
    Key(Qt::Key_Escape);  // the card first
    EXPECT_EQ(lesson.keys().Covering(), Kind::None);
    EXPECT_TRUE(main().FocusView());
    Key(Qt::Key_Escape);  // then the focus view
    EXPECT_FALSE(main().FocusView());
    EXPECT_TRUE(main().FullScreen());
    Key(Qt::Key_Escape);  // then full screen
    EXPECT_FALSE(main().FullScreen());
}

}  // namespace
}  // namespace tarnby::testing
