// TForm: the client area, rendering it to an image, the window, activation.
#include "platform_fixture.h"

#include "platform/window_fit.h"

#include <QApplication>
#include <QGraphicsView>
#include <QTest>

namespace {

using namespace platform;
using platform_test::FormFixture;

// A double-click as a mouse makes it: press, release, the second press (the
// double-click) and its release.
inline void DoubleClick(QGraphicsView* view, QPoint at)
{
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

class FormTest : public FormFixture {
protected:
    TRectangle* BlackRect(QRectF r)
    {
        auto* rect = new TRectangle(form);
        rect->SetParent(form);
        rect->SetPosition(r.x(), r.y());
        rect->SetSize(r.width(), r.height());
        rect->SetFillColor(TAlphaColors::Black);
        rect->SetStrokeThickness(0);
        return rect;
    }
};

TEST_F(FormTest, RenderingGivesAWhiteClientAreaAt96Dpi)
{
    const QImage image = form->RenderToImage();
    EXPECT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(image.logicalDpiX(), 96);
    EXPECT_EQ(image.logicalDpiY(), 96);
    EXPECT_EQ(platform_test::CountPixels(image, image.rect(), platform_test::IsNotWhite), 0);
}

TEST_F(FormTest, ClientSizeSetsTheRenderedArea)
{
    form->SetClientSize(320, 240);
    EXPECT_EQ(form->ClientWidth(), 320);
    EXPECT_EQ(form->Width(), 320);
    EXPECT_EQ(form->Scene()->sceneRect(), QRectF(0, 0, 320, 240));
    BlackRect(QRectF(300, 220, 20, 20));
    const QImage image = form->RenderToImage();
    EXPECT_EQ(image.size(), QSize(320, 240));
    EXPECT_EQ(image.pixel(310, 230), qRgb(0, 0, 0));
}

TEST_F(FormTest, RenderingToAnotherSizeScalesTheWholeArea)
{
    BlackRect(QRectF(100, 60, 100, 60));  // the bottom-right quarter
    const QImage half = form->RenderToImage(QSize(100, 60));
    EXPECT_EQ(half.size(), QSize(100, 60));
    EXPECT_EQ(half.pixel(75, 45), qRgb(0, 0, 0));
    EXPECT_EQ(half.pixel(25, 15), qRgb(255, 255, 255));
    EXPECT_EQ(half.pixel(45, 45), qRgb(255, 255, 255));
}

TEST_F(FormTest, ActivateRunsOnActivate)
{
    std::vector<TObject*> senders;
    form->OnActivate = [&](TObject* s) { senders.push_back(s); };
    form->Activate();
    EXPECT_EQ(senders, (std::vector<TObject*>{form}));
}

TEST_F(FormTest, ShownWindowViewsTheSameSceneAtTheClientSize)
{
    int activations = 0;
    form->OnActivate = [&](TObject*) { ++activations; };
    form->SetCaption(QStringLiteral("直式加法"));
    BlackRect(QRectF(20, 20, 40, 30));
    EXPECT_EQ(form->Window(), nullptr);
    form->Show();
    auto* view = qobject_cast<QGraphicsView*>(form->Window());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scene(), form->Scene());
    EXPECT_EQ(view->size(), QSize(200, 120));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("直式加法"));
    EXPECT_GE(activations, 1) << "showing counts as activation";

    const QImage shown = view->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(40, 35)), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(100, 80)), QColor(Qt::white));

    // A new design size is fitted into the window as it stands.
    form->SetClientSize(300, 200);
    EXPECT_EQ(view->size(), QSize(200, 120));
    EXPECT_EQ(form->WindowTransform().m11(), 0.6);
    form->SetCaption(QStringLiteral("Tarnby"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Tarnby"));
    form->Close();
    EXPECT_FALSE(view->isVisible());
}

TEST_F(FormTest, FreeingAShownFormClosesItsWindow)
{
    BlackRect(QRectF(20, 20, 40, 30));
    form->Show();
    delete form;
    form = nullptr;
    EXPECT_EQ(app.ComponentCount(), 0);
}

// A window of any size shows the whole design, scaled evenly and centred, in
// the window and in a picture of it; mouse clicks land on the same controls.
TEST_F(FormTest, AnyWindowSizeShowsTheFormFittedAndCentred)
{
    TRectangle* rect = BlackRect(QRectF(20, 20, 40, 30));
    int clicks = 0;
    rect->OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    auto* view = qobject_cast<QGraphicsView*>(form->Window());
    ASSERT_NE(view, nullptr);
    form->SetWindowSize(QSize(400, 360));  // twice the size, 60 px of margin above and below
    EXPECT_EQ(view->size(), QSize(400, 360));
    EXPECT_EQ(form->WindowTransform(), QTransform(2, 0, 0, 2, 0, 60));
    for (const QImage& image : {view->grab().toImage(), form->RenderToImage()}) {
        ASSERT_EQ(image.size(), QSize(400, 360));
        EXPECT_EQ(QColor(image.pixel(42, 102)), QColor(Qt::black));    // the rectangle's corner
        EXPECT_EQ(QColor(image.pixel(118, 138)), QColor(Qt::black));   // and the opposite one
        EXPECT_EQ(QColor(image.pixel(38, 98)), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(122, 142)), QColor(Qt::white));
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(80, 120));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(40, 55));  // where it stands unscaled
    EXPECT_EQ(clicks, 1);

    // The user resizes the window: the form follows.
    view->resize(300, 120);
    EXPECT_EQ(form->WindowSize(), QSize(300, 120));
    EXPECT_EQ(form->WindowTransform(), QTransform(1, 0, 0, 1, 50, 0));
}

TEST_F(FormTest, PicturesAtAPixelRatioAreDrawnAtTheDevicesResolution)
{
    BlackRect(QRectF(20, 20, 40, 30));
    const QImage image = form->RenderToImage(QSize(200, 120), 1.5);
    EXPECT_EQ(image.size(), QSize(300, 180));
    EXPECT_EQ(image.devicePixelRatio(), 1.5);
    // Edges on whole device pixels: 30..119 across, 30..74 down.
    EXPECT_EQ(QColor(image.pixel(30, 30)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(89, 74)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(29, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(90, 75)), QColor(Qt::white));
    // Another window size at a ratio: the logical size times the ratio.
    EXPECT_EQ(form->RenderToImage(QSize(1366, 768), 1.25).size(), QSize(1708, 960));
}

// One control alone fills the window (a focus view): the rest is neither
// drawn nor reached by the mouse; the form's own size and controls stay as they are.
TEST_F(FormTest, ShowingOneControlAloneHidesTheRest)
{
    TRectangle* inside = BlackRect(QRectF(100, 60, 50, 25));
    TRectangle* outside = BlackRect(QRectF(70, 60, 20, 20));  // beside it, within the window's margins
    outside->SetFillColor(TAlphaColors::Red);
    int insideClicks = 0, outsideClicks = 0;
    inside->OnClick = [&](TObject*) { ++insideClicks; };
    outside->OnClick = [&](TObject*) { ++outsideClicks; };
    form->Show();
    auto* view = qobject_cast<QGraphicsView*>(form->Window());
    ASSERT_NE(view, nullptr);
    form->SetWindowSize(QSize(400, 120));

    form->ShowOnly({inside}, 5);
    EXPECT_EQ(form->ShownRect(), QRectF(95, 55, 60, 35));
    const double scale = 120.0 / 35;
    EXPECT_DOUBLE_EQ(form->WindowTransform().m11(), scale);
    const QPointF outsideOnScreen = form->WindowTransform().map(QPointF(80, 70));
    ASSERT_GT(outsideOnScreen.x(), 0);  // the window would show it, were it not hidden
    const QImage image = form->RenderToImage();
    auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80; };
    EXPECT_EQ(platform_test::CountPixels(image, image.rect(), red), 0);
    const QRect black = platform_test::BoundingBox(image, platform_test::IsDark);
    EXPECT_NEAR(black.width(), 50 * scale, 2);
    EXPECT_NEAR(black.center().x(), 200, 2);
    EXPECT_NEAR(black.center().y(), 60, 2);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, outsideOnScreen.toPoint());
    EXPECT_EQ(outsideClicks, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_EQ(insideClicks, 1);

    form->ShowWhole();
    EXPECT_EQ(form->ShownRect(), QRectF(0, 0, 200, 120));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, form->WindowTransform().map(QPointF(80, 70)).toPoint());
    EXPECT_EQ(outsideClicks, 1);
    EXPECT_EQ(inside->X(), 100);
    EXPECT_EQ(form->ClientWidth(), 200);
}

TEST_F(FormTest, ADoubleClickOnNoControlReachesTheFormInItsCoordinates)
{
    TRectangle* button = BlackRect(QRectF(20, 20, 40, 30));
    TRectangle* picture = BlackRect(QRectF(100, 20, 40, 30));
    picture->SetHitTest(false);  // drawn only: clicks go through it
    std::vector<QPointF> at;
    form->OnDoubleClickAt = [&](QPointF p) { at.push_back(p); };
    form->Show();
    auto* view = qobject_cast<QGraphicsView*>(form->Window());
    ASSERT_NE(view, nullptr);
    form->SetWindowSize(QSize(400, 360));
    const QTransform t = form->WindowTransform();
    DoubleClick(view, t.map(QPointF(30, 30)).toPoint());  // on the button
    DoubleClick(view, t.map(QPointF(120, 35)).toPoint());
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0].x(), 120, 0.5);
    EXPECT_NEAR(at[0].y(), 35, 0.5);
    (void)button;
}

TEST_F(FormTest, FullScreenIsAStateOfTheFormAndItsWindow)
{
    form->SetFullScreen(true);  // before the window exists: it opens full screen
    EXPECT_TRUE(form->FullScreen());
    form->Show();
    ASSERT_NE(form->Window(), nullptr);
    EXPECT_TRUE(form->Window()->isFullScreen());
    form->SetFullScreen(false);
    EXPECT_FALSE(form->Window()->isFullScreen());
    // The window manager ends full screen: the form follows.
    form->Window()->showFullScreen();
    EXPECT_TRUE(form->FullScreen());
    form->Window()->showNormal();
    EXPECT_FALSE(form->FullScreen());
}

class ImageControlTest : public FormFixture {};

TEST_F(ImageControlTest, PictureIsScaledToFitAndCentred)
{
    auto* picture = new TImageControl(form);
    picture->SetParent(form);
    picture->SetPosition(10, 10);
    picture->SetSize(50, 50);
    QImage red(20, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    picture->SetImage(red);
    // The 46 x 46 inside of the frame holds a 46 x 23 picture, centred.
    QImage image = form->RenderToImage();
    EXPECT_EQ(image.pixel(35, 35), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(14, 35), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(35, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(35, 50), qRgb(255, 255, 255));

    picture->SetOpacity(0.5);
    image = form->RenderToImage();
    const QColor half = image.pixel(35, 35);
    EXPECT_EQ(half.red(), 255);
    EXPECT_NEAR(half.green(), 128, 3);
}

}  // namespace
