// TForm: the client area, rendering it to an image, the window, activation.
#include "platform_fixture.h"

#include <QGraphicsView>

namespace {

using namespace platform;
using platform_test::FormFixture;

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

    form->SetClientSize(300, 200);
    EXPECT_EQ(view->size(), QSize(300, 200));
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
