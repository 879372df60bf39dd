// TButton and TTrackBar: controls that are Qt widgets in the form's scene.
#include "platform_fixture.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QSlider>
#include <limits>

namespace {

using namespace platform;
using platform_test::FormFixture;

class TrackBarTest : public FormFixture {
protected:
    TrackBarTest() : bar(new TTrackBar(form)) { bar->SetParent(form); }
    QSlider* Slider() const
    {
        for (QGraphicsItem* child : bar->Item()->childItems())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(child))
                return qobject_cast<QSlider*>(proxy->widget());
        return nullptr;
    }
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

TEST_F(ButtonTest, ClickRunsOnClickFromCodeAndFromTheWidget)
{
    std::vector<TObject*> senders;
    button->OnClick = [&](TObject* s) { senders.push_back(s); };
    button->Click();
    button->Widget()->click();  // as the mouse would
    EXPECT_EQ(senders, (std::vector<TObject*>{button, button}));
}

TEST_F(ButtonTest, IsDrawnWithTheForm)
{
    button->SetPosition(20, 20);
    button->SetSize(120, 40);
    button->SetText(QStringLiteral("8888"));
    const QImage image = form->RenderToImage();
    EXPECT_GT(platform_test::CountPixels(image, QRect(20, 20, 120, 40), platform_test::IsNotWhite), 100);
    EXPECT_EQ(platform_test::CountPixelsOutside(image, QRect(18, 18, 124, 44), platform_test::IsNotWhite), 0);
    button->SetVisible(false);
    const QImage hidden = form->RenderToImage();
    EXPECT_EQ(platform_test::CountPixels(hidden, hidden.rect(), platform_test::IsNotWhite), 0);
}

}  // namespace
