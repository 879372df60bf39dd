// TRectangle, TLine and TPanel as drawn, opacity folded into their colours.
#include "platform_fixture.h"

#include <limits>

namespace {

using namespace platform;
using platform_test::CountPixels;
using platform_test::FormFixture;
using platform_test::IsNotWhite;

// Within a few levels of the colour (antialiasing, rounding of alpha).
::testing::AssertionResult Near(QRgb actual, QRgb expected, int tolerance = 3)
{
    // The channels are compared one by one and alpha is ignored. With the default tolerance an
    // expected 128 accepts 125 to 131.
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    // Both colours go into the message by name, so a failed check shows what was drawn and not
    // just "false".
    return ::testing::AssertionFailure() << QColor(actual).name().toStdString() << " is not near "
                                         << QColor(expected).name().toStdString();
}

class ShapesTest : public FormFixture {
protected:
    // The box is x, y, width and height in the form's coordinates. The parent is set apart from
    // the constructor argument, so a test can move the rectangle to another parent afterwards, as
    // the opacity test does.
    TRectangle* NewRect(QRectF r)
    {
        auto* rect = new TRectangle(form);
        rect->SetParent(form);
        rect->SetPosition(r.x(), r.y());
        rect->SetSize(r.width(), r.height());
        return rect;
    }
};

TEST_F(ShapesTest, RectangleFillsItsBoxAndStrokesInsideIt)
{
    TRectangle* r = NewRect(QRectF(20, 20, 60, 40));
    r->SetFillColor(TAlphaColors::Yellow);
    r->SetStrokeColor(TAlphaColors::Navy);
    r->SetStrokeThickness(4);
    const QImage image = form->RenderToImage();
    EXPECT_TRUE(Near(image.pixel(50, 40), qRgb(255, 255, 0)));
    // A 4 px stroke inside the box covers columns 20 to 23 and 76 to 79, and rows 20 to 23 and 56
    // to 59. A stroke centred on the edge would reach only to about column 22, so the point at x =
    // 23 tells the two apart.
    for (QPoint p : {QPoint(21, 40), QPoint(23, 40), QPoint(78, 40), QPoint(50, 21), QPoint(50, 58)})
        EXPECT_TRUE(Near(image.pixel(p), qRgb(0, 0, 128))) << p.x() << "," << p.y();
    EXPECT_TRUE(Near(image.pixel(25, 40), qRgb(255, 255, 0))) << "the border is 4 px wide";
    EXPECT_EQ(platform_test::CountPixelsOutside(image, QRect(20, 20, 60, 40), IsNotWhite), 0);
}

TEST_F(ShapesTest, RectangleWithoutStrokeIsOnlyItsFill)
{
    TRectangle* r = NewRect(QRectF(20, 20, 60, 40));
    r->SetFillColor(TAlphaColors::Red);
    r->SetStrokeThickness(0);
    const QImage image = form->RenderToImage();
    // The comparison is exact, so a single blended edge pixel among the 2400 would fail it.
    EXPECT_EQ(CountPixels(image, QRect(20, 20, 60, 40), [](QRgb c) { return c == qRgb(255, 0, 0); }), 60 * 40);
    r->SetStrokeThickness(std::numeric_limits<double>::quiet_NaN());
    // NaN must not be stored. The thickness was 0 before the call too, so this holds whether the
    // setter ignores NaN or turns it into 0.
    EXPECT_EQ(r->StrokeThickness(), 0);
}

// Opacity, the control's and its parents', scales the colours' alpha.
struct OpacityCase {
    // The two factors multiply: 0.5 and 0.5 leave a quarter of the colour.
    double own, parent;
    QRgb fill;  // red over the white form
};

class RectangleOpacityTest : public ShapesTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(RectangleOpacityTest, IsFoldedIntoTheColours)
{
    auto* panel = new TControl(form);
    panel->SetParent(form);
    panel->SetOpacity(GetParam().parent);
    TRectangle* r = NewRect(QRectF(20, 20, 60, 40));
    // Replaces the form as parent, which NewRect had set; without this the panel's opacity would
    // not reach the rectangle.
    r->SetParent(panel);
    r->SetFillColor(TAlphaColors::Red);
    r->SetStrokeThickness(0);
    r->SetOpacity(GetParam().own);
    EXPECT_TRUE(Near(form->RenderToImage().pixel(50, 40), GetParam().fill));
}

// Over white, green and blue come out as 255 * (1 - own * parent). One factor of 0.5 gives 127.5,
// so about 128; two give 191.25, so about 191. A zero on either side leaves the form white.
INSTANTIATE_TEST_SUITE_P(Opacities, RectangleOpacityTest,
                         ::testing::Values(OpacityCase{1, 1, qRgb(255, 0, 0)}, OpacityCase{0.5, 1, qRgb(255, 128, 128)},
                                           OpacityCase{1, 0.5, qRgb(255, 128, 128)},
                                           OpacityCase{0.5, 0.5, qRgb(255, 191, 191)},
                                           OpacityCase{0, 1, qRgb(255, 255, 255)},
                                           OpacityCase{1, 0, qRgb(255, 255, 255)}));

TEST_F(ShapesTest, TranslucentColoursStayTranslucent)
{
    TRectangle* r = NewRect(QRectF(20, 20, 60, 40));
    r->SetFillColor(0x80000000);  // half-transparent black
    r->SetStrokeThickness(0);
    // The alpha byte 0x80 is 128 of 255, so black lets 255 - 128 = 127 of the white through.
    EXPECT_TRUE(Near(form->RenderToImage().pixel(50, 40), qRgb(127, 127, 127)));
    r->SetOpacity(0.5);
    // The control's opacity multiplies the colour's own alpha and does not replace it: 128 becomes
    // 64, and 255 - 64 = 191.
    EXPECT_TRUE(Near(form->RenderToImage().pixel(50, 40), qRgb(191, 191, 191)));
}

TEST_F(ShapesTest, LineRunsFromTopLeftToBottomRight)
{
    auto* line = new TLine(form);
    line->SetParent(form);
    line->SetPosition(10, 10);
    line->SetSize(100, 100);
    line->SetStrokeColor(TAlphaColors::Black);
    const QImage image = form->RenderToImage();
    // The line runs from (10, 10) to (110, 110), so it crosses this point. The limit is loose
    // because antialiasing can spread a thin line over neighbouring pixels and lighten it.
    EXPECT_LT(qGray(image.pixel(60, 60)), 200);
    // This point and the next lie on the opposite diagonal, so a line drawn the wrong way would
    // colour them.
    EXPECT_EQ(image.pixel(100, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 100), qRgb(255, 255, 255));
}

class PanelTest : public ShapesTest {
protected:
    PanelTest() : panel(new TPanel(form))
    {
        // In the form's pixels the panel covers columns 20 to 179 and rows 10 to 109; the points
        // in the tests below follow from this.
        panel->SetParent(form);
        panel->SetPosition(20, 10);
        panel->SetSize(160, 100);
    }
    // A red backdrop shows what the panel covers.
    void RedBackdrop()
    {
        TRectangle* back = NewRect(QRectF(0, 0, 200, 120));
        back->SetFillColor(TAlphaColors::Red);
        back->SetStrokeThickness(0);
        // The backdrop is made after the panel, so it has to go to the back or it would hide what
        // the test looks at.
        back->SendToBack();
    }
    TPanel* panel;
};

TEST_F(PanelTest, WhiteFaceWithALightGreyBorder)
{
    RedBackdrop();
    const QImage image = form->RenderToImage();
    EXPECT_EQ(image.pixel(100, 60), qRgb(255, 255, 255));
    // The outermost pixels on the four sides, for example 20 + 160 - 1 = 179 on the right.
    for (QPoint p : {QPoint(20, 60), QPoint(179, 60), QPoint(100, 10), QPoint(100, 109)})
        EXPECT_TRUE(Near(image.pixel(p), qRgb(0xCC, 0xCC, 0xCC))) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(21, 60), qRgb(255, 255, 255)) << "a one-pixel border";
    EXPECT_EQ(image.pixel(19, 60), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(100, 110), qRgb(255, 0, 0));
}

TEST_F(PanelTest, OnPaintDrawsLinesWithTheCanvasStrokeOverTheFaceAndUnderChildren)
{
    RedBackdrop();
    TObject* sender = nullptr;
    QRectF area;
    // The handler runs during RenderToImage, so sender and area are copied out here and hold their
    // values only after that call.
    panel->OnPaint = [&](TObject* s, TCanvas& canvas, const QRectF& rect) {
        sender = s;
        area = rect;
        canvas.Stroke.Color = TAlphaColors::Blue;
        canvas.Stroke.Thickness = 4;
        canvas.DrawLine({10, 50}, {150, 50}, 1.0);
    };
    // At (100, 40) in the panel, the child covers columns 120 to 139 and rows 50 to 69 of the
    // form, right across the line.
    auto* child = new TRectangle(form);
    child->SetParent(panel);
    child->SetPosition(100, 40);
    child->SetSize(20, 20);
    child->SetFillColor(TAlphaColors::Yellow);
    child->SetStrokeThickness(0);

    const QImage image = form->RenderToImage();
    EXPECT_EQ(sender, panel);
    EXPECT_EQ(area, QRectF(0, 0, 160, 100));
    // The line in panel coordinates: y = 50 is row 60 of the form, 4 px thick.
    for (int y : {58, 59, 60, 61}) EXPECT_EQ(image.pixel(60, y), qRgb(0, 0, 255)) << y;
    // Four pixels around row 60 are rows 58 to 61, so 56 and 63 must show the bare face.
    EXPECT_EQ(image.pixel(60, 56), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 63), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(25, 60), qRgb(255, 255, 255)) << "the line starts at x = 10";
    EXPECT_EQ(image.pixel(130, 60), qRgb(255, 255, 0)) << "children draw over the paint handler";
}

// Both the panel's opacity and the opacity given to DrawLine fade the line.
struct LineOpacityCase {
    // These multiply as well, so {0.5, 1} and {1, 0.5} expect the same colour.
    double panel, line;
    QRgb expected;  // blue over white
};

class PanelLineOpacityTest : public PanelTest, public ::testing::WithParamInterface<LineOpacityCase> {};

TEST_P(PanelLineOpacityTest, FadesTheLine)
{
    // The face fades along with the line, but white over the white form stays white, so the pixel
    // read below shows the line's fading alone.
    panel->SetOpacity(GetParam().panel);
    panel->OnPaint = [&](TObject*, TCanvas& canvas, const QRectF&) {
        canvas.Stroke.Color = TAlphaColors::Blue;
        canvas.Stroke.Thickness = 4;
        canvas.DrawLine({10, 50}, {150, 50}, GetParam().line);
    };
    EXPECT_TRUE(Near(form->RenderToImage().pixel(60, 60), GetParam().expected));
}

// Blue stays at 255 while red and green rise to 255 * (1 - panel * line), for example 255 * 0.75 =
// 191 for two halves.
INSTANTIATE_TEST_SUITE_P(Opacities, PanelLineOpacityTest,
                         ::testing::Values(LineOpacityCase{1, 1, qRgb(0, 0, 255)},
                                           LineOpacityCase{1, 0.5, qRgb(128, 128, 255)},
                                           LineOpacityCase{0.5, 1, qRgb(128, 128, 255)},
                                           LineOpacityCase{0.5, 0.5, qRgb(191, 191, 255)},
                                           LineOpacityCase{0, 1, qRgb(255, 255, 255)}));

}  // namespace
