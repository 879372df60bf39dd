// TGlowEffect: a halo around a label's letters or a frame around other
// controls; several on one control, each switched by itself.
#include "platform_fixture.h"

#include <limits>

namespace {

using namespace platform;
using platform_test::CountPixels;
using platform_test::FormFixture;
using platform_test::IsNotWhite;

// Gold blended over white keeps red high while blue falls, so a halo pixel counts once blue is
// more than 60 below red. White has a difference of 0, and black fails the red limit, so neither
// the form nor the digit counts.
bool IsGoldish(QRgb c) { return qRed(c) > 180 && qGreen(c) > 130 && qRed(c) - qBlue(c) > 60; }
// The mirror of IsGoldish, with blue above red. One needs red minus blue over 60 and the other
// blue minus red over 60, so no pixel can count as both.
bool IsAquaish(QRgb c) { return qBlue(c) > 180 && qGreen(c) > 180 && qBlue(c) - qRed(c) > 60; }

// Tests here render the form before and after a change and compare the two images. The fixture
// adds no glow itself, so each test can take a plain image first and attach its effects
// afterwards.
class GlowTest : public FormFixture {
protected:
    GlowTest() : label(new TLabel(form))
    {
        label->SetParent(form);
        // With no style flags set, the label's own family and size decide. Otherwise the font set
        // in the next two lines would give way to the style's.
        label->SetStyledSettings(0);
        label->SetFontFamily(QString::fromUtf8(FontNames::InkFree));
        label->SetFontSize(40);
        // The box stands well inside the 200 x 120 form, which leaves white space on every side
        // for the halo to show in.
        label->SetPosition(40, 30);
        label->SetSize(60, 60);
        label->SetHorzAlign(TTextAlign::Center);
        label->SetText(QStringLiteral("1"));  // a thin stroke
    }

    TGlowEffect* NewGlow(TControl* target, TAlphaColor color)
    {
        auto* glow = new TGlowEffect(target);
        // The constructor argument alone leaves an effect's parent null, as DefaultsAndLimits
        // shows. It is this call that attaches the glow to the control.
        glow->SetParent(target);
        glow->SetGlowColor(color);
        return glow;
    }

    // Pixels of the given kind where the label alone leaves the form white.
    template <class Pred>
    int AroundTheGlyph(const QImage& plain, const QImage& image, Pred pred)
    {
        // A pixel counts only if it is white in the plain image, which leaves out the digit and
        // its soft edges. Both images must have the same size, because the loops take their bounds
        // from the second one and read the first at the same points.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!IsNotWhite(plain.pixel(x, y)) && pred(image.pixel(x, y))) ++n;
        return n;
    }

    // Centre of the pixels of the given kind.
    template <class Pred>
    static QPointF CentreOf(const QImage& image, Pred pred)
    {
        // Each matching pixel weighs the same, however strong its colour. The sums are doubles so
        // that the mean keeps its fraction.
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pred(image.pixel(x, y))) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        // With no matching pixel there is nothing to divide by. The far-off point makes a
        // comparison with a real ink centre fail instead of passing by chance.
        return n ? QPointF(sx / n, sy / n) : QPointF(-1000, -1000);
    }

    TLabel* label;
};

TEST_F(GlowTest, DefaultsAndLimits)
{
    auto* glow = new TGlowEffect(form);
    EXPECT_TRUE(glow->Enabled());
    EXPECT_EQ(glow->GlowColor(), TAlphaColors::Gold);
    EXPECT_EQ(glow->Parent(), nullptr);
    // Ordinary values go in first, so that the checks can tell a refused NaN or infinity from one
    // that reset the property.
    glow->SetSoftness(0.7);
    glow->SetOpacity(0.6);
    glow->SetSoftness(std::numeric_limits<double>::quiet_NaN());
    glow->SetOpacity(std::numeric_limits<double>::infinity());
    EXPECT_EQ(glow->Softness(), 0.7);
    EXPECT_EQ(glow->Opacity(), 0.6);
    // Finite values out of range are not refused but clamped to 0..1: 3 becomes 1.0 and -1 becomes
    // 0.0.
    glow->SetSoftness(3);
    glow->SetOpacity(-1);
    EXPECT_EQ(glow->Softness(), 1.0);
    EXPECT_EQ(glow->Opacity(), 0.0);
}

TEST_F(GlowTest, GoldGlowPaintsAroundTheStrokesOfAThinDigit)
{
    const QImage plain = form->RenderToImage();
    // Preconditions for the rest: the digit is really drawn, and nothing is gold yet, so gold
    // found later can come only from the effect.
    ASSERT_GT(CountPixels(plain, plain.rect(), platform_test::IsDark), 20);
    ASSERT_EQ(CountPixels(plain, plain.rect(), IsGoldish), 0);

    TGlowEffect* glow = NewGlow(label, TAlphaColors::Gold);
    const QImage glowing = form->RenderToImage();
    EXPECT_GT(AroundTheGlyph(plain, glowing, IsGoldish), 100);
    // The digit stays on top of its halo.
    EXPECT_GE(CountPixels(glowing, glowing.rect(), platform_test::IsDark),
              CountPixels(plain, plain.rect(), platform_test::IsDark) * 9 / 10);
    // The halo hugs the glyph: centred on it, and never far from it.
    const QPointF inkCentre = platform_test::InkCentre(plain);
    const QPointF goldCentre = CentreOf(glowing, IsGoldish);
    EXPECT_NEAR(goldCentre.x(), inkCentre.x(), 4);
    EXPECT_NEAR(goldCentre.y(), inkCentre.y(), 6);
    const QRect ink = platform_test::BoundingBox(plain, platform_test::IsDark);
    // If the ink's box grown by 25 pixels holds as many non-white pixels as the whole image, then
    // none lies farther out.
    EXPECT_EQ(CountPixels(glowing, ink.adjusted(-25, -25, 25, 25), IsNotWhite),
              CountPixels(glowing, glowing.rect(), IsNotWhite));

    // Both switches are checked for identical images, so disabling must leave no trace and
    // enabling again must give exactly the same halo.
    glow->SetEnabled(false);
    EXPECT_EQ(form->RenderToImage(), plain);
    glow->SetEnabled(true);
    EXPECT_EQ(form->RenderToImage(), glowing);
}

// The halo is made in the picture's own pixels: on a projector-sized picture it
// is as wide, relative to the digit, as in the window, and it stays centred on
// the digit wherever the label stands, to a fraction of a pixel. The same on a
// scaled display, where the device's pixel ratio multiplies the window's scale.
TEST_F(GlowTest, HaloKeepsItsShapeAtEveryScaleAndPlace)
{
    NewGlow(label, TAlphaColors::Gold);
    const QImage base = form->RenderToImage();
    const QRect baseGold = platform_test::BoundingBox(base, IsGoldish);
    // An empty or tiny base halo would make the scaled comparisons below meaningless, so the test
    // stops here.
    ASSERT_GT(baseGold.width(), 10);
    struct Case {
        double scale;
        QPointF position;
        double dpr = 1;
    };
    // Positions such as 40.4 and 40.6 lie on either side of half a pixel, where rounding would
    // shift halo and digit apart. The last row combines both factors: 1.5 times 1.5 gives 2.25
    // image pixels per form unit.
    for (const Case c : {Case{1.0, {40.4, 30.0}}, Case{1.0, {40.6, 30.5}}, Case{1.5, {40, 30}},
                         Case{2.0, {40, 30}}, Case{2.0, {41.3, 29.7}}, Case{1.0, {40, 30}, 1.25},
                         Case{1.0, {40.4, 30}, 1.5}, Case{1.0, {41.3, 29.7}, 2}, Case{1.5, {40, 30}, 1.5}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.position.x() << ", " << c.position.y()
                                        << " ratio " << c.dpr);
        label->SetPosition(c.position.x(), c.position.y());
        // The size carries only the window's scale, for example 300 x 180 at 1.5. The device's
        // ratio goes in separately and enlarges the picture further.
        const QImage image = form->RenderToImage(QSize(int(200 * c.scale), int(120 * c.scale)), c.dpr);
        const double pixels = c.scale * c.dpr;
        const QRect gold = platform_test::BoundingBox(image, IsGoldish);
        // The allowance is 2 pixels plus a tenth of the expected size: a base width of 30 at 2
        // pixels per unit must give 60, give or take 8.
        EXPECT_NEAR(gold.width(), baseGold.width() * pixels, 2 + 0.1 * baseGold.width() * pixels);
        EXPECT_NEAR(gold.height(), baseGold.height() * pixels, 2 + 0.1 * baseGold.height() * pixels);
        const QPointF ink = platform_test::InkCentre(image);
        const QPointF halo = CentreOf(image, IsGoldish);
        // The same 4 and 6 units as in the unscaled test, converted to image pixels.
        EXPECT_NEAR(halo.x(), ink.x(), 4 * pixels);
        EXPECT_NEAR(halo.y(), ink.y(), 6 * pixels);
    }
}

TEST_F(GlowTest, HaloTurnsWithATurnedLabel)
{
    NewGlow(label, TAlphaColors::Gold);
    label->SetText(QStringLiteral("7"));
    const QImage upright = form->RenderToImage();
    label->SetRotationAngle(90);
    const QImage turned = form->RenderToImage();
    const QRect uprightGold = platform_test::BoundingBox(upright, IsGoldish);
    const QRect turnedGold = platform_test::BoundingBox(turned, IsGoldish);
    // Makes sure that a halo is there before its measurements are compared.
    ASSERT_GT(CountPixels(turned, turned.rect(), IsGoldish), 100);
    // A quarter turn swaps the halo's width and height.
    EXPECT_NEAR(turnedGold.width(), uprightGold.height(), 3);
    EXPECT_NEAR(turnedGold.height(), uprightGold.width(), 3);
    EXPECT_NEAR(CentreOf(turned, IsGoldish).x(), platform_test::InkCentre(turned).x(), 6);
    EXPECT_NEAR(CentreOf(turned, IsGoldish).y(), platform_test::InkCentre(turned).y(), 6);
}

TEST_F(GlowTest, TransparentGlowOrLabelShowsNoGlow)
{
    const QImage plain = form->RenderToImage();
    TGlowEffect* glow = NewGlow(label, TAlphaColors::Gold);
    glow->SetOpacity(0);
    EXPECT_EQ(form->RenderToImage(), plain);
    // The glow is opaque again, so the empty picture below is due to the label's opacity alone: a
    // halo does not outlive the control it surrounds.
    glow->SetOpacity(1);
    label->SetOpacity(0);
    const QImage image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, image.rect(), IsNotWhite), 0);
}

TEST_F(GlowTest, SeveralGlowsAreIndependent)
{
    const QImage plain = form->RenderToImage();
    TGlowEffect* gold = NewGlow(label, TAlphaColors::Gold);
    TGlowEffect* aqua = NewGlow(label, TAlphaColors::Aqua);
    // Effects are listed in the order in which they were attached.
    EXPECT_EQ(label->Effects(), (std::vector<TGlowEffect*>{gold, aqua}));

    gold->SetEnabled(false);
    EXPECT_TRUE(aqua->Enabled());
    // One enabled glow is enough for this to be true, although the first in the list is now off.
    EXPECT_TRUE(label->HasEnabledGlow());
    QImage image = form->RenderToImage();
    EXPECT_GT(AroundTheGlyph(plain, image, IsAquaish), 100);
    EXPECT_EQ(AroundTheGlyph(plain, image, IsGoldish), 0);

    gold->SetEnabled(true);
    aqua->SetEnabled(false);
    image = form->RenderToImage();
    EXPECT_GT(AroundTheGlyph(plain, image, IsGoldish), 100);
    EXPECT_EQ(AroundTheGlyph(plain, image, IsAquaish), 0);

    // Aqua was already switched off above, so this turns off the last enabled glow and the picture
    // must equal the plain one exactly.
    gold->SetEnabled(false);
    EXPECT_FALSE(label->HasEnabledGlow());
    EXPECT_EQ(form->RenderToImage(), plain);
}

TEST_F(GlowTest, ChangingTheColourRepaintsInTheNewColour)
{
    const QImage plain = form->RenderToImage();
    TGlowEffect* glow = NewGlow(label, TAlphaColors::Gold);
    (void)form->RenderToImage();
    // The gold halo has already been drawn once, so a halo kept from that drawing would show up as
    // leftover gold pixels.
    glow->SetGlowColor(TAlphaColors::Aqua);
    const QImage image = form->RenderToImage();
    EXPECT_EQ(AroundTheGlyph(plain, image, IsGoldish), 0);
    EXPECT_GT(AroundTheGlyph(plain, image, IsAquaish), 100);
}

// The halo follows the text wherever a change of layout puts it.
TEST_F(GlowTest, HaloFollowsTheTextWhenTheLayoutChanges)
{
    // A box much larger than the digit gives each alignment a clearly different place to put the
    // text.
    label->SetPosition(10, 10);
    label->SetSize(180, 100);
    label->SetHorzAlign(TTextAlign::Leading);
    NewGlow(label, TAlphaColors::Gold);
    (void)form->RenderToImage();

    // Compares the centre of the dark pixels with that of the gold ones in a fresh picture. The
    // steps build on each other, so the label keeps all earlier changes.
    const auto check = [&](const char* step) {
        const QImage image = form->RenderToImage();
        const QPointF ink = CentreOf(image, platform_test::IsDark);
        const QPointF gold = CentreOf(image, IsGoldish);
        EXPECT_NEAR(gold.x(), ink.x(), 6) << step;
        EXPECT_NEAR(gold.y(), ink.y(), 8) << step;
    };
    check("leading");
    label->SetHorzAlign(TTextAlign::Trailing);
    check("trailing");
    label->SetVertAlign(TTextAlign::Leading);
    check("top");
    label->SetSize(100, 60);
    check("smaller box");
    label->SetText(QStringLiteral("1\n1"));
    check("two lines");
    label->SetFontSize(30.5);
    check("smaller font");
}

TEST_F(GlowTest, FreedGlowLeavesTheLabelPlain)
{
    const QImage plain = form->RenderToImage();
    TGlowEffect* glow = NewGlow(label, TAlphaColors::Gold);
    (void)form->RenderToImage();
    // Deleting the effect directly must also take it off the label's list, since the label lives
    // on and is rendered again below.
    delete glow;
    EXPECT_TRUE(label->Effects().empty());
    EXPECT_EQ(form->RenderToImage(), plain);
}

TEST_F(GlowTest, OtherControlsGetAFrameOutsideTheirBox)
{
    // Hides the fixture's digit, whose ink would otherwise count as non-white pixels outside the
    // frame.
    label->SetVisible(false);
    auto* rect = new TRectangle(form);
    rect->SetParent(form);
    rect->SetPosition(60, 40);
    rect->SetSize(60, 40);
    // A white face without a stroke cannot be told from the white form, so every coloured pixel
    // belongs to the glow.
    rect->SetFillColor(TAlphaColors::White);
    rect->SetStrokeThickness(0);
    const QRect box(60, 40, 60, 40);
    NewGlow(rect, TAlphaColors::Gold);
    // The bounds are in the control's own coordinates and reach 8 units past each side, from (-8,
    // -8) to (68, 48).
    EXPECT_EQ(rect->PaintBounds(), QRectF(0, 0, 60, 40).adjusted(-8, -8, 8, 8));
    const QImage image = form->RenderToImage();
    // Looser than IsGoldish, so that the faint outer part of the frame counts too.
    const auto warm = [](QRgb c) { return qBlue(c) < 235 && qRed(c) > qBlue(c) + 15; };
    // Subtracting the warm pixels inside the box leaves those in the 8 pixel ring around it.
    EXPECT_GT(CountPixels(image, box.adjusted(-8, -8, 8, 8), warm) - CountPixels(image, box, warm), 100);
    // The outermost pixel row on each side is left out, as the frame may blend into the edge
    // there.
    EXPECT_EQ(CountPixels(image, box.adjusted(1, 1, -1, -1), IsNotWhite), 0) << "the face is drawn over it";
    EXPECT_EQ(platform_test::CountPixelsOutside(image, box.adjusted(-10, -10, 10, 10), IsNotWhite), 0);
}

}  // namespace
