// TControl: the tree, geometry, visibility, opacity, rotation, stacking and events.
#include "platform_fixture.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QApplication>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace platform;
using platform_test::CountPixels;
using platform_test::FormFixture;

// Each helper passes the form to the constructor and sets the parent in a separate step, so a test
// can nest a control, move it or leave it without a parent while the object it was constructed
// with stays the same. The tests keep plain pointers and delete nothing themselves.
class ControlTest : public FormFixture {
protected:
    TControl* NewControl(TControl* parent)
    {
        auto* c = new TControl(form);
        c->SetParent(parent);
        return c;
    }
    TRectangle* NewRect(TControl* parent, QRectF r, TAlphaColor fill)
    {
        auto* rect = new TRectangle(form);
        rect->SetParent(parent);
        rect->SetPosition(r.x(), r.y());
        rect->SetSize(r.width(), r.height());
        rect->SetFillColor(fill);
        // With no stroke, the fill alone decides the colours, so the pixel checks can compare
        // against exact values inside the rectangle.
        rect->SetStrokeThickness(0);
        return rect;
    }
};

TEST_F(ControlTest, ParentKeepsItsChildrenInOrderAndReparentingMovesThem)
{
    TControl* a = NewControl(form);
    TControl* b = NewControl(form);
    TControl* inner = NewControl(a);
    EXPECT_EQ(form->Controls(), (std::vector<TControl*>{a, b}));
    EXPECT_EQ(a->Controls(), (std::vector<TControl*>{inner}));
    // The tree exists twice, as controls and as graphics items. Every move has to change both,
    // because drawing and clicks go through the items while Controls() reports the other side.
    EXPECT_EQ(inner->Item()->parentItem(), a->Item());
    EXPECT_EQ(inner->Item()->scene(), form->Scene());

    inner->SetParent(b);
    EXPECT_TRUE(a->Controls().empty());
    EXPECT_EQ(b->Controls(), (std::vector<TControl*>{inner}));
    EXPECT_EQ(inner->Item()->parentItem(), b->Item());

    // A null parent detaches the control without destroying it: its item can still be read
    // afterwards, but belongs to no scene.
    inner->SetParent(nullptr);
    EXPECT_TRUE(b->Controls().empty());
    EXPECT_EQ(inner->Item()->scene(), nullptr);
}

TEST_F(ControlTest, ControlIsNeverPutInsideItself)
{
    TControl* a = NewControl(form);
    TControl* b = NewControl(a);
    TControl* c = NewControl(b);
    // This would close the loop a, b, c, a and cut all three off from the form. The call after it
    // tries the shortest loop, a inside itself. Both must leave the tree exactly as it was,
    // including c's empty child list.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->Parent(), form);
    EXPECT_EQ(a->Controls(), (std::vector<TControl*>{b}));
    EXPECT_TRUE(c->Controls().empty());
}

TEST_F(ControlTest, GeometryReachesTheDrawnItem)
{
    TControl* c = NewControl(form);
    c->SetPosition(12.5, -3.25);
    c->SetSize(40.5, 20);
    EXPECT_EQ(c->Item()->pos(), QPointF(12.5, -3.25));
    EXPECT_EQ(c->LocalRect(), QRectF(0, 0, 40.5, 20));
    EXPECT_EQ(c->Item()->boundingRect(), QRectF(0, 0, 40.5, 20));
    // Half of 40.5 by 20 gives (20.25, 10). The origin depends on the size, so it has to follow
    // whenever the size changes.
    EXPECT_EQ(c->Item()->transformOriginPoint(), QPointF(20.25, 10)) << "rotation turns about the centre";
    // A finite negative size is clamped to zero, unlike the non-finite values tested below, which
    // leave the old value in place.
    c->SetWidth(-5);
    EXPECT_EQ(c->Width(), 0);
}

// A value that cannot be drawn leaves the property as it was.
struct Setter {
    // Serves as the test name suffix as well as the failure text, so it must be unique among the
    // values and free of spaces and punctuation.
    const char* name;
    // Setter and getter need not be a matching pair: AnimatedX writes through SetAnimated and
    // reads back X, which checks that the animation route refuses the same values.
    std::function<void(TControl&, double)> set;
    std::function<double(const TControl&)> get;
};

class NonFiniteTest : public ControlTest, public ::testing::WithParamInterface<Setter> {};

TEST_P(NonFiniteTest, IsIgnored)
{
    TControl* c = NewControl(form);
    // The starting values differ from zero and from the clamping limits, so a property that was
    // reset or clamped shows up. Opacity 0.5, for instance, would become 1 if positive infinity
    // were clamped.
    c->SetPosition(3, 4);
    c->SetSize(30, 40);
    c->SetOpacity(0.5);
    c->SetRotationAngle(15);
    const double before = GetParam().get(*c);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // The same control takes all three bad values in turn, so each must leave it fit for the
        // next.
        GetParam().set(*c, bad);
        EXPECT_EQ(GetParam().get(*c), before) << GetParam().name << " set to " << bad;
    }
    // The getter alone could look right while a bad number had already reached the drawn item, so
    // the item is checked too.
    EXPECT_TRUE(std::isfinite(c->Item()->pos().x()) && std::isfinite(c->Item()->pos().y()));
    EXPECT_TRUE(std::isfinite(c->Item()->rotation()));
}

INSTANTIATE_TEST_SUITE_P(
    Properties, NonFiniteTest,
    ::testing::Values(Setter{"X", [](TControl& c, double v) { c.SetX(v); }, [](const TControl& c) { return c.X(); }},
                      Setter{"Y", [](TControl& c, double v) { c.SetY(v); }, [](const TControl& c) { return c.Y(); }},
                      Setter{"Width", [](TControl& c, double v) { c.SetWidth(v); },
                             [](const TControl& c) { return c.Width(); }},
                      Setter{"Height", [](TControl& c, double v) { c.SetHeight(v); },
                             [](const TControl& c) { return c.Height(); }},
                      Setter{"Opacity", [](TControl& c, double v) { c.SetOpacity(v); },
                             [](const TControl& c) { return c.Opacity(); }},
                      Setter{"RotationAngle", [](TControl& c, double v) { c.SetRotationAngle(v); },
                             [](const TControl& c) { return c.RotationAngle(); }},
                      Setter{"AnimatedX", [](TControl& c, double v) { c.SetAnimated(TAnimatedProperty::PositionX, v); },
                             [](const TControl& c) { return c.X(); }}),
    [](const ::testing::TestParamInfo<Setter>& p) { return std::string(p.param.name); });

TEST_F(ControlTest, OpacityIsClampedAndMultipliedDownTheTree)
{
    TControl* panel = NewControl(form);
    TControl* inner = NewControl(panel);
    TControl* leaf = NewControl(inner);
    panel->SetOpacity(0.5);
    inner->SetOpacity(0.4);
    leaf->SetOpacity(0.5);
    // 0.5 * 0.4 * 0.5 = 0.1. The form's own opacity then counts as a further factor, giving 0.05,
    // and moving the leaf directly under the form drops panel and inner, leaving 0.5 * 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(leaf->AbsoluteOpacity(), 0.1);
    form->SetOpacity(0.5);
    EXPECT_DOUBLE_EQ(leaf->AbsoluteOpacity(), 0.05);
    leaf->SetParent(form);
    EXPECT_DOUBLE_EQ(leaf->AbsoluteOpacity(), 0.25);

    leaf->SetOpacity(1.7);
    EXPECT_EQ(leaf->Opacity(), 1.0);
    leaf->SetOpacity(-0.2);
    EXPECT_EQ(leaf->Opacity(), 0.0);
}

TEST_F(ControlTest, ParentOpacityFadesWhatChildrenDraw)
{
    TControl* panel = NewControl(form);
    NewRect(panel, QRectF(10, 10, 40, 40), TAlphaColors::Black);
    panel->SetOpacity(0.5);
    QImage image = form->RenderToImage();
    // Black at half opacity over white gives about 127.5; the tolerance of 3 absorbs rounding in
    // the blending.
    EXPECT_NEAR(qGray(image.pixel(30, 30)), 128, 3);
    panel->SetOpacity(0);
    image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, image.rect(), platform_test::IsNotWhite), 0);
}

TEST_F(ControlTest, HiddenControlDrawsNeitherItselfNorItsChildren)
{
    TControl* panel = NewControl(form);
    TRectangle* rect = NewRect(panel, QRectF(10, 10, 40, 40), TAlphaColors::Black);
    panel->SetVisible(false);
    EXPECT_TRUE(rect->Visible()) << "a child keeps its own setting";
    QImage image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, image.rect(), platform_test::IsNotWhite), 0);
    panel->SetVisible(true);
    image = form->RenderToImage();
    EXPECT_EQ(image.pixel(30, 30), qRgb(0, 0, 0));
}

TEST_F(ControlTest, ChildrenMoveWithTheirParent)
{
    TControl* panel = NewControl(form);
    panel->SetPosition(100, 50);
    NewRect(panel, QRectF(10, 10, 20, 20), TAlphaColors::Black);
    const QImage image = form->RenderToImage();
    // The offsets add up: the rectangle covers x 110 to 130 and y 60 to 80, with this point at its
    // centre. The next check looks where it would be if the panel's position were ignored.
    EXPECT_EQ(image.pixel(120, 70), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
}

TEST_F(ControlTest, RotationTurnsAboutTheCentre)
{
    TRectangle* bar = NewRect(form, QRectF(50, 50, 100, 20), TAlphaColors::Black);  // centre (100, 60)
    // The 100 by 20 bar now covers x 90 to 110 and y 10 to 110. Turned about its top left corner
    // instead, it would miss (100, 60) altogether.
    bar->SetRotationAngle(90);
    const QImage image = form->RenderToImage();
    EXPECT_EQ(image.pixel(100, 60), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 20), qRgb(0, 0, 0)) << "now standing up";
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(60, 60), qRgb(255, 255, 255)) << "no longer lying down";
    EXPECT_EQ(image.pixel(140, 60), qRgb(255, 255, 255));
}

TEST_F(ControlTest, SendToBackPutsTheControlFirstAndBehindItsSiblings)
{
    TRectangle* red = NewRect(form, QRectF(10, 10, 60, 60), TAlphaColors::Red);
    TRectangle* blue = NewRect(form, QRectF(40, 40, 60, 60), TAlphaColors::Blue);
    TRectangle* other = NewRect(form, QRectF(150, 10, 10, 10), TAlphaColors::Black);
    // The two squares overlap from 40 to 70 on both axes, so (55, 55) shows whichever is in front;
    // at first that is the one added later.
    EXPECT_EQ(form->RenderToImage().pixel(55, 55), qRgb(0, 0, 255));

    blue->SendToBack();
    EXPECT_EQ(form->Controls(), (std::vector<TControl*>{blue, red, other}));
    EXPECT_EQ(form->RenderToImage().pixel(55, 55), qRgb(255, 0, 0));

    red->SendToBack();  // again: each call goes below whatever is at the back now
    EXPECT_EQ(form->Controls(), (std::vector<TControl*>{red, blue, other}));
    EXPECT_EQ(form->RenderToImage().pixel(55, 55), qRgb(0, 0, 255));
}

TEST_F(ControlTest, EventsRunTheirHandlersWithTheControlAsSender)
{
    TControl* c = NewControl(form);
    std::vector<std::pair<std::string, TObject*>> seen;
    c->OnClick = [&](TObject* s) { seen.emplace_back("click", s); };
    c->OnMouseEnter = [&](TObject* s) { seen.emplace_back("enter", s); };
    c->OnMouseLeave = [&](TObject* s) { seen.emplace_back("leave", s); };
    // The methods are called directly, so neither the scene nor hit testing takes part; only the
    // handler order and the sender are checked.
    c->MouseEnter();
    c->Click();
    c->MouseLeave();
    const std::vector<std::pair<std::string, TObject*>> expected{{"enter", c}, {"click", c}, {"leave", c}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ControlTest, HintShowsOnlyWhenShowHintIsOn)
{
    TControl* c = NewControl(form);
    c->SetHint(QStringLiteral("加數"));
    EXPECT_TRUE(c->Item()->toolTip().isEmpty());
    // The hint was set while hints were off, so switching them on has to bring out the text stored
    // earlier.
    c->SetShowHint(true);
    EXPECT_EQ(c->Item()->toolTip(), QStringLiteral("加數"));
    c->SetShowHint(false);
    EXPECT_TRUE(c->Item()->toolTip().isEmpty());
}

// A left click as the scene delivers it: press and release at a point of the form.
void ClickAt(TForm& form, QPointF at)
{
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        // setButton names the button that changed, setButtons those still held, so the release
        // carries the left button in the first and none in the second.
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        event.setButtonDownScenePos(Qt::LeftButton, at);
        // sendEvent delivers before it returns, so callers can check their counters straight after
        // ClickAt.
        QApplication::sendEvent(form.Scene(), &event);
    }
}

TEST_F(ControlTest, ClickGoesToTheTopmostControlThatTakesHits)
{
    TRectangle* back = NewRect(form, QRectF(10, 10, 100, 100), TAlphaColors::White);
    TRectangle* front = NewRect(form, QRectF(20, 20, 50, 50), TAlphaColors::Black);
    int backClicks = 0, frontClicks = 0;
    back->OnClick = [&](TObject*) { ++backClicks; };
    front->OnClick = [&](TObject*) { ++frontClicks; };

    // The point lies inside both rectangles, so only stacking decides who gets the click.
    ClickAt(*form, {40, 40});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    front->SetHitTest(false);  // clicks pass through it
    EXPECT_FALSE(front->HitTest());
    ClickAt(*form, {40, 40});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    ClickAt(*form, {150, 100});  // on the bare form, which takes hits but has no handler
    EXPECT_EQ(backClicks, 1);
}

TEST_F(ControlTest, LabelsLetClicksThroughByDefault)
{
    // Fills the whole 200 by 120 form and is added before the label, so it lies underneath and
    // receives whatever the label lets through.
    TRectangle* back = NewRect(form, QRectF(0, 0, 200, 120), TAlphaColors::White);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetText(QStringLiteral("8"));
    int clicks = 0;
    back->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_FALSE(label->HitTest());
    ClickAt(*form, {5, 8});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
