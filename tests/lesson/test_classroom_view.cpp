// The lesson on a classroom's screen: any window size, display scaling, full
// screen, the focus view and the window's keys, judged by pictures on the
// virtual clock and by real clicks and key presses on the window.
#include "lesson_fixture.h"
#include "lesson/app/lesson_program.h"

#include <QGraphicsView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace tarnby::testing {
namespace {

const QSize kDesign(1024, 768);

// A double-click as a mouse makes it: press, release, the second press (the
// double-click) and its release.
inline void DoubleClick(QGraphicsView* view, QPoint at)
{
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}


// Mean difference per channel (0..255) of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    EXPECT_EQ(a.size(), b.size());
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            sum += std::abs(qRed(p[i]) - qRed(q[i])) + std::abs(qGreen(p[i]) - qGreen(q[i])) +
                   std::abs(qBlue(p[i]) - qBlue(q[i]));
    }
    return sum / (3.0 * x.width() * x.height());
}

QImage ScaledTo(const QImage& image, QSize size)
{
    QImage plain = image;
    plain.setDevicePixelRatio(1);
    return plain.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The box of ink (anything not white) inside a rectangle of the design,
// measured in a picture drawn at `pixelsPerUnit`, given back in design units.
QRectF InkBox(const QImage& image, QRectF area, double pixelsPerUnit)
{
    const QRect pixels = QRectF(area.topLeft() * pixelsPerUnit, area.size() * pixelsPerUnit).toAlignedRect();
    QRect box;
    for (int y = std::max(0, pixels.top()); y <= std::min(image.height() - 1, pixels.bottom()); ++y)
        for (int x = std::max(0, pixels.left()); x <= std::min(image.width() - 1, pixels.right()); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) < 235 || qGreen(c) < 235 || qBlue(c) < 235) box |= QRect(x, y, 1, 1);
        }
    return QRectF(QPointF(box.topLeft()) / pixelsPerUnit, QSizeF(box.size()) / pixelsPerUnit);
}

class ClassroomView : public LessonTest {
protected:
    // Five digits, 86177 + 43839 worked: digits, carries, glows and the
    // rectangles of the working are on the grid.
    void PlayWorkingFrame()
    {
        PlayQuestion(5, 30, 86177, 43839);
        lesson.ShowWorking();
        lesson.AdvanceBy(12);
    }
    QRectF Bounds(const platform::TControl* c)
    {
        QPointF at(c->X(), c->Y());
        for (const platform::TControl* p = c->Parent(); p && p != &main(); p = p->Parent()) at += {p->X(), p->Y()};
        return {at, QSizeF(c->Width(), c->Height())};
    }
};

// Display scaling at 2 draws what a window twice the size draws.
TEST_F(ClassroomView, RatioTwoDrawsWhatADoubleSizeWindowDraws)
{
    PlayWorkingFrame();
    const QImage atRatio = lesson.Render(2.0);
    main().SetWindowSize(kDesign * 2);
    const QImage doubled = lesson.Render();
    ASSERT_EQ(atRatio.size(), QSize(2048, 1536));
    ASSERT_EQ(doubled.size(), QSize(2048, 1536));
    EXPECT_LT(MeanDifference(atRatio, doubled), 0.5);
}

// At 1.25 and 1.5 every control stands where it stands at 1: the logo, the
// captions, the pattern buttons, the grid and what is written on it.
TEST_F(ClassroomView, ScaledDisplaysKeepEveryControlInItsPlace)
{
    PlayWorkingFrame();
    const QImage plain = lesson.Render();
    std::vector<std::pair<const char*, QRectF>> places{
        {"logo", Bounds(main().logoMIRO)},
        {"title", Bounds(main().Label2).adjusted(0, 3, 0, 0)},  // below the window's blue top line
        {"five-digit option", Bounds(main().OptionLabels[4])},
        {"description", Bounds(main().txtDescription)},
        {"pattern button", Bounds(lesson.PatternButton(QStringLiteral("11111")))},
        {"grid", Bounds(grid()).adjusted(-2, -2, 2, 2)},
    };
    for (platform::TLabel* label : SeenLabels())
        if (!label->Text().isEmpty()) places.emplace_back("a digit", Bounds(label).adjusted(-12, -12, 12, 12));
    for (double ratio : {1.25, 1.5}) {
        SCOPED_TRACE(::testing::Message() << "ratio " << ratio);
        const QImage scaled = lesson.Render(ratio);
        ASSERT_EQ(scaled.size(), QSize(int(1024 * ratio), int(768 * ratio)));
        for (const auto& [what, place] : places) {
            const QRectF expected = InkBox(plain, place, 1);
            const QRectF seen = InkBox(scaled, place, ratio);
            ASSERT_FALSE(expected.isEmpty()) << what;
            EXPECT_NEAR(seen.left(), expected.left(), 1.5) << what;
            EXPECT_NEAR(seen.top(), expected.top(), 1.5) << what;
            EXPECT_NEAR(seen.right(), expected.right(), 1.5) << what;
            EXPECT_NEAR(seen.bottom(), expected.bottom(), 1.5) << what;
        }
        EXPECT_LT(MeanDifference(ScaledTo(scaled, kDesign), plain), 3.0);
    }
}

// A projector's 1920 x 1080: the lesson fills the height, centred, white
// margins either side; scaled back it is the 1024 x 768 picture.
TEST_F(ClassroomView, AProjectorShowsTheWholeLessonScaledUp)
{
    PlayWorkingFrame();
    const QImage design = lesson.Render();
    main().SetWindowSize(QSize(1920, 1080));
    const QImage wide = lesson.Render();
    ASSERT_EQ(wide.size(), QSize(1920, 1080));
    EXPECT_EQ(InkBox(wide, QRectF(0, 0, 239, 1080), 1), QRectF());
    EXPECT_EQ(InkBox(wide, QRectF(1681, 0, 239, 1080), 1), QRectF());
    const QImage middle = wide.copy(240, 0, 1440, 1080);
    EXPECT_LT(MeanDifference(ScaledTo(middle, kDesign), design), 3.0);
    // Drawn afresh, not blown up: a digit's edges are as sharp as at 1024 x 768
    // (few grey pixels between ink and paper), where a scaled copy would blur them.
    auto greyShare = [](const QImage& image, QRectF area, double scale) {
        const QRect r = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
        int grey = 0, ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int g = qGray(image.pixel(x, y));
                if (g < 235) ++ink;
                if (g >= 60 && g < 235) ++grey;
            }
        return ink ? double(grey) / ink : 0.0;
    };
    const QRectF digits = Bounds(grid()).adjusted(0, 0, 0, -48 * 4);  // the addends' rows
    const double sharp = greyShare(design, digits, 1);
    const double projected = greyShare(middle, digits.translated(0, 0), 1440.0 / 1024);
    const double blownUp = greyShare(ScaledTo(design, QSize(1440, 1080)), digits, 1440.0 / 1024);
    EXPECT_LT(projected, blownUp);
    EXPECT_LT(projected, sharp * 1.2);
}

// Real clicks on a real window at several sizes land on the pattern button
// drawn there.
TEST_F(ClassroomView, ClicksReachTheRightPatternButtonAtEverySize)
{
    main().Show();
    auto* view = qobject_cast<QGraphicsView*>(main().Window());
    ASSERT_NE(view, nullptr);
    lesson.ChooseDigits(3);
    std::vector<QString> pressed;
    for (platform::TButton* b : main().PatternButtons)
        b->OnClick = [this, &pressed, b](platform::TObject*) { pressed.push_back(main().PatternOf(b)); };
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(800, 600), QSize(1366, 768),
                             QSize(640, 900), QSize(3840, 2160)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        main().SetWindowSize(size);
        ASSERT_EQ(view->viewport()->size(), size);
        for (const char* pattern : {"000", "011", "111", "101"}) {
            pressed.clear();
            platform::TButton* button = lesson.PatternButton(QString::fromLatin1(pattern));
            ASSERT_NE(button, nullptr);
            const QPointF centre = Bounds(button).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, main().WindowTransform().map(centre).toPoint());
            EXPECT_EQ(pressed, std::vector<QString>{QString::fromLatin1(pattern)});
        }
    }
}

// The focus view: the grid and the row under it fill the window, nothing else is drawn or
// clickable, and Z, Esc or a double-click on the grid bring the lesson back.
TEST_F(ClassroomView, TheFocusViewShowsTheGridAndTheRowUnderItAndComesBack)
{
    main().Show();
    auto* view = qobject_cast<QGraphicsView*>(main().Window());
    ASSERT_NE(view, nullptr);
    main().SetWindowSize(QSize(1920, 1080));
    PlayQuestion(5, 30, 86177, 43839);
    int patternPresses = 0;
    for (platform::TButton* b : main().PatternButtons) b->OnClick = [&](platform::TObject*) { ++patternPresses; };
    const double wholeScale = main().WindowTransform().m11();

    QTest::keyClick(view, Qt::Key_Z);
    ASSERT_TRUE(main().FocusView());
    const QRectF gridOnScreen = main().WindowTransform().mapRect(Bounds(grid()));
    const QRectF rowOnScreen = main().WindowTransform().mapRect(Bounds(main().btnShowCalculation));
    EXPECT_NEAR(gridOnScreen.width(), 1920 - 2 * 4 * main().WindowTransform().m11(), 1);  // fills the width
    EXPECT_NEAR((gridOnScreen.top() + rowOnScreen.bottom()) / 2, 540, 1);  // with the row under it, centred
    EXPECT_GT(main().WindowTransform().m11() / wholeScale, 1.3);  // the digits grow by a third on a projector
    EXPECT_GT(main().WindowTransform().m11(), 1.85);              // nearly twice their 1024 x 768 size

    const QImage focused = lesson.Render();
    // Nothing but the grid with its digits and the row under it (the lesson's
    // progress and the show-working button): above and below, white.
    EXPECT_EQ(InkBox(focused, QRectF(0, 0, 1920, gridOnScreen.top() - 10), 1), QRectF());
    EXPECT_EQ(InkBox(focused, QRectF(0, rowOnScreen.bottom() + 10, 1920, 1080), 1), QRectF());
    EXPECT_FALSE(InkBox(focused, gridOnScreen, 1).isEmpty());
    const QRectF stripOnScreen = main().WindowTransform().mapRect(Bounds(&lesson.progress()));
    EXPECT_TRUE(lesson.progress().Visible());
    EXPECT_FALSE(InkBox(focused, stripOnScreen, 1).isEmpty()) << "the lesson's progress shows in the focus view";
    // Where a pattern button stood in the whole view: a click there presses nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(400, 200));
    EXPECT_EQ(patternPresses, 0);

    QTest::keyClick(view, Qt::Key_Z);
    EXPECT_FALSE(main().FocusView());
    EXPECT_DOUBLE_EQ(main().WindowTransform().m11(), wholeScale);

    // A double-click on the grid enters it; on the title it does nothing; Esc leaves.
    DoubleClick(view,
                       main().WindowTransform().map(Bounds(main().Label2).center()).toPoint());
    EXPECT_FALSE(main().FocusView());
    DoubleClick(view,
                       main().WindowTransform().map(Bounds(grid()).center()).toPoint());
    EXPECT_TRUE(main().FocusView());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(main().FocusView());
    EXPECT_EQ(patternPresses, 0);
}

// Under the tall three-digit grid the row under it reaches down beside the
// logo in the corner: the focus view showed a cut-off piece of it. At every
// digit count the focus view shows no part of the logo or its caption, and
// the whole view has them back.
TEST_F(ClassroomView, TheFocusViewShowsNoPieceOfTheLogo)
{
    main().SetWindowSize(QSize(1920, 1080));
    bool reachedTheRow = false;
    for (int digits = 1; digits <= uf_Tarnby::kDigitCounts; ++digits) {
        SCOPED_TRACE(std::to_string(digits) + " digits");
        PlayQuestion(digits, 30, digits == 1 ? 7 : 12, 5);
        main().ToggleFocusView();
        ASSERT_TRUE(main().FocusView());
        const QImage focused = lesson.Render();
        for (const platform::TControl* corner :
             {static_cast<const platform::TControl*>(main().logoMIRO), static_cast<const platform::TControl*>(main().txtMIRO)}) {
            const QRectF shownPart = Bounds(corner).intersected(main().ShownRect());
            if (shownPart.isEmpty()) continue;
            reachedTheRow = true;
            EXPECT_EQ(InkBox(focused, main().WindowTransform().mapRect(shownPart), 1), QRectF());
        }
        main().ToggleFocusView();
        EXPECT_FALSE(InkBox(lesson.Render(), main().WindowTransform().mapRect(Bounds(main().logoMIRO)), 1).isEmpty());
    }
    EXPECT_TRUE(reachedTheRow) << "the corner lies in the focus view's part at some digit count";
}

// What plays on the grid does not depend on the view: the same lesson with and
// without the views switched on and off stands the same a moment later.
TEST(ClassroomViewLesson, TheLessonGoesOnUnchangedWhileTheViewChanges)
{
    using State = std::vector<std::tuple<QString, double, double, double, double>>;
    auto play = [](bool toggleViews, int& jobs) {
        LessonHarness l(7);  // one lesson at a time: the job table is the unit's
        l.Activate();
        l.ChooseDigits(4);
        l.Present(4567, 5678);
        auto press = [&](const char* key) {
            if (toggleViews) l.main().Keys().Press(QKeySequence(QString::fromLatin1(key)));
        };
        l.AdvanceBy(3);
        press("Z");
        l.AdvanceBy(2);
        press("F11");
        l.AdvanceBy(2.5);
        press("Esc");
        if (toggleViews) {
            EXPECT_FALSE(l.main().FocusView());
            EXPECT_TRUE(l.main().FullScreen());  // Esc left the focus view first
        }
        l.AdvanceBy(1);
        State state;
        for (platform::TControl* c : l.main().paneCAL_Left->Controls())
            if (auto* label = dynamic_cast<platform::TLabel*>(c))
                state.emplace_back(label->Text(), label->X(), label->Y(), label->Opacity(), label->FontSize());
        jobs = uf_AnimationEffect::Animation_JobCounter;
        return state;
    };
    int jobsToggled = 0, jobsPlain = 0;
    const State toggled = play(true, jobsToggled);
    const State plain = play(false, jobsPlain);
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(toggled, plain);
    EXPECT_EQ(jobsToggled, jobsPlain);
}

TEST_F(ClassroomView, FullScreenByKeysAndOnTheCommandLine)
{
    main().Show();
    auto* view = qobject_cast<QGraphicsView*>(main().Window());
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_F11);
    EXPECT_TRUE(view->isFullScreen());
    QTest::keyClick(view, Qt::Key_F11);
    EXPECT_FALSE(view->isFullScreen());
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(view->isFullScreen());
    QTest::keyClick(view, Qt::Key_Z);  // the focus view inside full screen
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(main().FocusView());
    EXPECT_TRUE(view->isFullScreen());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isFullScreen());
    QTest::keyClick(view, Qt::Key_Escape);  // nothing left to leave
    EXPECT_FALSE(view->isFullScreen());

    EXPECT_TRUE(ParseProgramOptions({"tarnby", "--fullscreen"}).fullScreen);
    EXPECT_FALSE(ParseProgramOptions({"tarnby"}).fullScreen);
}

}  // namespace
}  // namespace tarnby::testing
