// On an interactive whiteboard a finger is the mouse: every control answers a
// tap, a double tap on the grid is the focus view, and a swipe turns the page.
#include "lesson_fixture.h"
#include "lesson/own_questions/question_entry_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/player/lesson_player.h"
#include "lesson/player/progress_strip.h"
#include "platform/form_window.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QTest>

namespace tarnby::testing {
namespace {

class TouchTest : public LessonTest {
protected:
    TouchTest()
    {
        main().Show();
        view = qobject_cast<QGraphicsView*>(main().Window());
    }
    ~TouchTest() override { delete screen; }

    // Where a control's middle is on the screen's window.
    QPoint Middle(const platform::TControl* c) const
    {
        const QPointF scene = c->Item()->mapToScene(QPointF(c->Width() / 2, c->Height() / 2));
        return view->mapFromScene(scene);
    }
    void Stroke(QPoint from, QPoint to);
    void Tap(QPoint at)
    {
        QTest::touchEvent(view->viewport(), screen).press(0, at);
        QTest::touchEvent(view->viewport(), screen).release(0, at);
        QCoreApplication::processEvents();
    }

    QGraphicsView* view = nullptr;
    QPointingDevice* screen = QTest::createTouchDevice();
};

// A stroke across the window as a finger makes it: down, a few moves, up.
void TouchTest::Stroke(QPoint from, QPoint to)
{
    QTest::touchEvent(view->viewport(), screen).press(0, from);
    constexpr int kMoves = 4;
    for (int i = 1; i <= kMoves; ++i)
        QTest::touchEvent(view->viewport(), screen).move(0, from + (to - from) * i / kMoves);
    QTest::touchEvent(view->viewport(), screen).release(0, to);
    QCoreApplication::processEvents();
}

// The lesson given by taps alone: a digit count, a pattern, the show-working
// button, the slider, the strip, and the side buttons' windows.
TEST_F(TouchTest, EveryControlAnswersATap)
{
    lesson.Activate();
    lesson.SetSpeed(30);
    Tap(Middle(main().OptionLabels[3]));
    EXPECT_EQ(main().DigitCountIndex(), 3) << "四位數";

    platform::TButton* pattern = lesson.PatternButton(QStringLiteral("0110"));
    ASSERT_NE(pattern, nullptr);
    ASSERT_FALSE(lesson.player().HasQuestion());
    Tap(Middle(pattern));
    ASSERT_TRUE(lesson.player().HasQuestion()) << "the pattern button";

    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    Tap(Middle(main().btnShowCalculation));
    EXPECT_TRUE(lesson.player().Record()->workingAt) << "展示計算過程";

    // The strip: a tap three quarters along goes there.
    ProgressStrip& strip = lesson.progress();
    const platform::Nanoseconds before = lesson.player().Position();
    const QPointF along = strip.Item()->mapToScene(QPointF(strip.Width() * 0.75, strip.Height() / 2));
    Tap(view->mapFromScene(along));
    EXPECT_GT(lesson.player().Position(), before + platform::kNanosPerSecond) << "the strip";

    const double speed = main().tbTime_Scale->Value();
    const QPointF nearEnd = main().tbTime_Scale->Item()->mapToScene(
        QPointF(main().tbTime_Scale->Width() - 4, main().tbTime_Scale->Height() / 2));
    Tap(view->mapFromScene(nearEnd));
    EXPECT_GT(main().tbTime_Scale->Value(), speed) << "the speed slider";

    Tap(Middle(lesson.ownQuestions().EntryButton()));
    EXPECT_TRUE(lesson.ownQuestions().Entry().isVisible()) << "自訂題目";
    lesson.ownQuestions().Entry().reject();
    Tap(Middle(lesson.ownQuestions().SetButton()));
    EXPECT_TRUE(lesson.ownQuestions().Sets().isVisible()) << "題組";
    lesson.ownQuestions().Sets().reject();
}

// A double tap on the grid is the focus view; strokes across the grid turn
// the lesson's pages; a stroke along the slider moves the slider only.
TEST_F(TouchTest, ADoubleTapFocusesAndAStrokeTurnsThePage)
{
    lesson.Activate();
    lesson.ChooseDigits(4);
    lesson.SetSpeed(30);
    lesson.Present(2865, 3794);
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    lesson.ShowWorking();
    const auto stops = lesson.player().Stops();

    const QPoint grid = Middle(main().paneCAL_Left);
    const int stroke = int(platform::FormScene::kSwipeDistance) + 40;
    Stroke(grid + QPoint(stroke / 2, 0), grid - QPoint(stroke / 2, 0));
    EXPECT_EQ(lesson.player().Position(), stops[1]) << "leftwards: Next, to the units column's end";
    Stroke(grid - QPoint(stroke / 2, 0), grid + QPoint(stroke / 2, 0));
    EXPECT_EQ(lesson.player().Position(), stops[0]) << "rightwards: Back, to the step's start";

    // Too short, or more up than sideways: no page turned.
    Stroke(grid, grid + QPoint(int(platform::FormScene::kSwipeDistance) / 2, 0));
    Stroke(grid, grid + QPoint(stroke, stroke));
    EXPECT_EQ(lesson.player().Position(), stops[0]);

    const double speed = main().tbTime_Scale->Value();
    const QPoint slider = Middle(main().tbTime_Scale);
    Stroke(slider, slider + QPoint(stroke, 0));
    EXPECT_NE(main().tbTime_Scale->Value(), speed);
    EXPECT_EQ(lesson.player().Position(), stops[0]) << "the slider's stroke is the slider's";

    ASSERT_FALSE(main().FocusView());
    Tap(grid);
    Tap(grid);
    EXPECT_TRUE(main().FocusView()) << "a double tap on the grid";
}

}  // namespace
}  // namespace tarnby::testing
