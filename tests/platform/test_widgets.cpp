// TButton and TTrackBar: controls that are Qt widgets drawn in the form's scene.
#include "platform_fixture.h"

#include "platform/widget_item.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <limits>
#include <vector>

namespace {

using namespace platform;
using platform_test::FormFixture;

// A left-button press, move or release at a point of the scene, as a view
// passes the mouse on.
void SendMouse(QGraphicsScene* scene, QEvent::Type type, QPointF at, QPointF pressedAt)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButtonDownScenePos(Qt::LeftButton, pressedAt);
    event.setButtonDownScreenPos(Qt::LeftButton, pressedAt.toPoint());
    event.setLastScenePos(at);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(scene, &event);
}

void Drag(QGraphicsScene* scene, QPointF from, QPointF to)
{
    SendMouse(scene, QEvent::GraphicsSceneMousePress, from, from);
    SendMouse(scene, QEvent::GraphicsSceneMouseMove, to, from);
    SendMouse(scene, QEvent::GraphicsSceneMouseRelease, to, from);
}

// The widget a control draws, found through its item.
template <class W>
W* DrawnWidget(const TControl* control)
{
    for (QGraphicsItem* child : control->Item()->childItems())
        if (auto* item = dynamic_cast<WidgetItem*>(child)) return qobject_cast<W*>(item->Widget());
    return nullptr;
}

const WidgetItem* ItemOf(const TControl* control)
{
    for (QGraphicsItem* child : control->Item()->childItems())
        if (auto* item = dynamic_cast<WidgetItem*>(child)) return item;
    return nullptr;
}

class TrackBarTest : public FormFixture {
protected:
    TrackBarTest() : bar(new TTrackBar(form)) { bar->SetParent(form); }
    QSlider* Slider() const { return DrawnWidget<QSlider>(bar); }
    TTrackBar* bar;
};

TEST_F(TrackBarTest, ValueStaysBetweenMinAndMax)
{
    bar->SetMin(1);
    bar->SetMax(5);
    const std::vector<std::pair<double, double>> cases{{3, 3}, {0, 1}, {-100, 1}, {9, 5}, {5, 5}, {1, 1}, {2.5, 2.5}};
    for (const auto& [set, expected] : cases) {
        bar->SetValue(set);
        EXPECT_EQ(bar->Value(), expected) << set;
    }
    bar->SetValue(std::numeric_limits<double>::quiet_NaN());
    bar->SetValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(bar->Value(), 2.5);
}

TEST_F(TrackBarTest, MovingALimitPullsTheValueAndTheOtherLimit)
{
    bar->SetMin(0);
    bar->SetMax(10);
    bar->SetValue(8);
    bar->SetMax(6);
    EXPECT_EQ(bar->Value(), 6);
    bar->SetMin(7);  // above the maximum: the maximum follows
    EXPECT_EQ(bar->Min(), 7);
    EXPECT_EQ(bar->Max(), 7);
    EXPECT_EQ(bar->Value(), 7);
    bar->SetMax(2);  // below the minimum: the minimum follows
    EXPECT_EQ(bar->Min(), 2);
    EXPECT_EQ(bar->Value(), 2);
    bar->SetMin(std::numeric_limits<double>::quiet_NaN());
    bar->SetMax(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bar->Min(), 2);
    EXPECT_EQ(bar->Max(), 2);
}

TEST_F(TrackBarTest, SliderShowsTheValueAndUserMovesReachOnChange)
{
    QSlider* slider = Slider();
    ASSERT_NE(slider, nullptr);
    bar->SetMin(1);
    bar->SetMax(5);
    bar->SetValue(4);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 5);
    EXPECT_EQ(slider->value(), 4);

    std::vector<double> changes;
    bar->OnChange = [&](TObject* s) {
        EXPECT_EQ(s, bar);
        changes.push_back(bar->Value());
    };
    slider->setValue(2);  // as a drag would
    EXPECT_EQ(bar->Value(), 2);
    EXPECT_EQ(changes, (std::vector<double>{2}));
}

TEST_F(TrackBarTest, WidgetFollowsTheControlsSize)
{
    bar->SetSize(150, 24);
    QSlider* slider = Slider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->size(), QSize(150, 24));
}

TEST_F(TrackBarTest, TheMouseMovesTheSliderThroughTheScene)
{
    bar->SetPosition(10, 10);
    bar->SetSize(150, 24);
    bar->SetMin(0);
    bar->SetMax(100);
    bar->SetValue(50);
    std::vector<double> changes;
    bar->OnChange = [&](TObject*) { changes.push_back(bar->Value()); };
    QGraphicsScene* scene = form->Item()->scene();
    // A click on the groove right of the handle pages up; dragging the handle
    // to the left end sets the minimum.
    Drag(scene, QPointF(150, 22), QPointF(150, 22));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_GT(bar->Value(), 50);
    const double handleX = 10 + 150 * bar->Value() / 100;
    Drag(scene, QPointF(handleX, 22), QPointF(-50, 22));
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(Slider()->value(), 0);
}

class ButtonTest : public FormFixture {
protected:
    ButtonTest() : button(new TButton(form)) { button->SetParent(form); }
    TButton* button;
};

TEST_F(ButtonTest, TextReachesTheWidget)
{
    button->SetText(QStringLiteral("展示計算過程"));
    EXPECT_EQ(button->Text(), QStringLiteral("展示計算過程"));
    EXPECT_EQ(button->Widget()->text(), QStringLiteral("展示計算過程"));
}

// Marked, unmarked and marked again, a button looks the same each time it is
// marked, and unlike itself unmarked.
TEST_F(ButtonTest, AButtonMarkedAgainLooksAsItDidMarked)
{
    button->SetPosition(10, 10);
    button->SetSize(130, 40);
    button->SetText(QStringLiteral("0110"));
    auto look = [this] { return form->RenderToImage().copy(10, 10, 130, 40); };
    const QImage plain = look();
    std::vector<QImage> marked;
    for (int i = 0; i < 3; ++i) {
        button->SetMarked(true);
        marked.push_back(look());
        EXPECT_TRUE(button->Widget()->isChecked());
        button->SetMarked(false);
        EXPECT_EQ(look(), plain);
        EXPECT_FALSE(button->Widget()->isChecked());
    }
    EXPECT_NE(marked[0], plain);
    EXPECT_EQ(marked[1], marked[0]);
    EXPECT_EQ(marked[2], marked[0]);
}

// A button's Qt widget is made when it is first drawn; set up before that, it
// draws as one whose widget was there from the start, and a hidden one makes none.
TEST_F(ButtonTest, AWidgetMadeWhenFirstDrawnCarriesAllItWasGiven)
{
    auto* early = new TButton(form);
    early->SetParent(form);
    (void)early->Widget();
    auto* hidden = new TButton(form);
    hidden->SetParent(form);
    hidden->SetVisible(false);
    int at = 10;
    for (TButton* b : {button, early}) {
        b->SetPosition(at, 10);
        b->SetSize(90, 40);
        b->SetText(QStringLiteral("0110"));
        b->SetFontSize(20);
        b->SetMarked(true);
        at += 100;
    }
    EXPECT_FALSE(ItemOf(button)->HasWidget());
    const QImage shown = form->RenderToImage();
    EXPECT_TRUE(ItemOf(button)->HasWidget());
    EXPECT_FALSE(ItemOf(hidden)->HasWidget());
    EXPECT_EQ(shown.copy(10, 10, 90, 40), shown.copy(110, 10, 90, 40));
    EXPECT_TRUE(button->Widget()->isChecked());

    // Made while a shrunk window is drawn: the caption as large as it needs.
    auto* late = new TButton(form);
    late->SetParent(form);
    late->SetPosition(10, 60);
    late->SetSize(57, 22);
    late->SetText(QStringLiteral("01101"));
    early->SetSize(57, 22);
    early->SetText(late->Text());
    early->SetFontSize(late->FontSize());
    (void)form->RenderToImage(form->WindowSize() / 2);
    ASSERT_TRUE(ItemOf(late)->HasWidget());
    EXPECT_GT(late->Widget()->font().pointSizeF(), early->FontSize() * 72 / kLogicalDpi);
    EXPECT_EQ(late->Widget()->font().pointSizeF(), early->Widget()->font().pointSizeF());
}

TEST_F(ButtonTest, ClickRunsOnClickFromCodeAndFromTheWidget)
{
    std::vector<TObject*> senders;
    button->OnClick = [&](TObject* s) { senders.push_back(s); };
    button->Click();
    button->Widget()->click();  // as the mouse would
    EXPECT_EQ(senders, (std::vector<TObject*>{button, button}));
}

TEST_F(ButtonTest, TheMouseClicksOnlyWhenReleasedOnTheButton)
{
    button->SetPosition(20, 20);
    button->SetSize(120, 40);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    QGraphicsScene* scene = form->Item()->scene();
    // Pressed, drawn pressed; released elsewhere: no click, drawn as before.
    const QImage up = form->RenderToImage();
    SendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 30), QPointF(50, 30));
    EXPECT_TRUE(button->Widget()->isDown());
    // The looks are compared as images; under Wine the Windows style's pressed
    // look did not reach an image (not even after a second of events), so
    // there the states alone are checked.
#if !defined(Q_OS_WIN)
    EXPECT_NE(form->RenderToImage(), up);
#endif
    SendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(190, 110), QPointF(50, 30));
    SendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(190, 110), QPointF(50, 30));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Widget()->isDown());
#if !defined(Q_OS_WIN)
    EXPECT_EQ(form->RenderToImage(), up);
#endif
    // Released on the button: one click.
    Drag(scene, QPointF(50, 30), QPointF(60, 40));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, WidgetsGetNoWindowOfTheirOwn)
{
    auto* bar = new TTrackBar(form);
    bar->SetParent(form);
    bar->SetPosition(20, 70);
    button->SetText(QStringLiteral("01"));
    form->Show();
    (void)form->RenderToImage();
    for (QWidget* widget : {static_cast<QWidget*>(button->Widget()), static_cast<QWidget*>(DrawnWidget<QSlider>(bar))}) {
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->testAttribute(Qt::WA_WState_Created));
        EXPECT_EQ(widget->windowHandle(), nullptr);
        EXPECT_FALSE(widget->isVisible());
    }
    EXPECT_EQ(QApplication::topLevelWindows().size(), 1);
    form->Close();
}

TEST_F(ButtonTest, IsDrawnWithTheForm)
{
    button->SetPosition(20, 20);
    button->SetSize(120, 40);
    button->SetText(QStringLiteral("8888"));
    const QImage image = form->RenderToImage();
    EXPECT_GT(platform_test::CountPixels(image, QRect(20, 20, 120, 40), platform_test::IsNotWhite), 100);
    // A new caption is drawn at once (the widget has no window to ask for it).
    button->SetText(QStringLiteral("1"));
    EXPECT_NE(form->RenderToImage(), image);
    EXPECT_EQ(platform_test::CountPixelsOutside(image, QRect(18, 18, 124, 44), platform_test::IsNotWhite), 0);
    button->SetVisible(false);
    const QImage hidden = form->RenderToImage();
    EXPECT_EQ(platform_test::CountPixels(hidden, hidden.rect(), platform_test::IsNotWhite), 0);
}

// In a window smaller than the layout a caption keeps the pixels it has at
// the layout's size, as far as the button holds it; at the layout's size and
// above it is as set.
TEST_F(ButtonTest, ACaptionKeepsItsSizeOnScreenInAShrunkWindowAsFarAsTheButtonHoldsIt)
{
    button->SetPosition(20, 20);
    button->SetSize(57, 22);  // a pattern button
    button->SetText(QStringLiteral("01101"));
    auto shownPixels = [&](double scale) {
        return button->Widget()->font().pointSizeF() * kLogicalDpi / 72 * scale;
    };
    const struct {
        double scale;
        double least, most;  // on the screen
    } cases[] = {
        {1.0, 12, 12},
        {2.0, 24, 24},       // grows with the window as everything does
        {0.78, 11.99, 12.5},  // 800 x 600 against 1024 x 768
        {0.4, 4.8, 6.2},     // as big as 22 px of height and 57 of width allow
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        form->RenderToImage(QSize(int(200 * c.scale), int(120 * c.scale)));
        EXPECT_GE(shownPixels(c.scale), c.least);
        EXPECT_LE(shownPixels(c.scale), c.most);
        EXPECT_LE(QFontMetricsF(button->Widget()->font()).horizontalAdvance(button->Text()), 57 - 8);
    }
}

}  // namespace
