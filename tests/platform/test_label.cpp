// TLabel: text and line breaks, fonts and the style, auto size, alignment, and
// what it draws.
#include "platform_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace platform;
using platform_test::CountPixels;
using platform_test::CountPixelsOutside;
using platform_test::FormFixture;
using platform_test::IsDark;
using platform_test::IsNotWhite;

// Labels start here with their own font settings in force and auto size off. Each test sets the
// box, size and text it needs.
class LabelTest : public FormFixture {
protected:
    LabelTest() : label(new TLabel(form))
    {
        label->SetParent(form);
        label->SetStyledSettings(0);
        label->SetFontFamily(QString::fromUtf8(FontNames::InkFree));
    }

    // A black "8" centred in a 60 x 60 box at (40, 30).
    void BigEight()
    {
        label->SetPosition(40, 30);
        label->SetSize(60, 60);
        label->SetFontSize(40);
        label->SetHorzAlign(TTextAlign::Center);
        label->SetText(QStringLiteral("8"));
    }
    // Read from the label at the time of the call, so it follows later moves. Rounding to whole
    // pixels changes nothing for the whole-number boxes used with it.
    QRect Box() const { return QRectF(label->X(), label->Y(), label->Width(), label->Height()).toRect(); }

    TLabel* label;
};

TEST_F(LabelTest, DefaultsFollowTheStyle)
{
    // A new label is needed because the fixture's constructor has already changed the style flags
    // of its own.
    auto* fresh = new TLabel(form);
    EXPECT_EQ(fresh->StyledSettings(), kAllStyledSettings);
    EXPECT_EQ(fresh->EffectiveFamily(), QString::fromUtf8(FontNames::StyleDefault));
    EXPECT_EQ(fresh->EffectiveSize(), TLabel::kStyleFontSize);
    EXPECT_EQ(fresh->EffectiveColor(), TAlphaColors::Black);
    EXPECT_FALSE(fresh->HitTest());
    EXPECT_FALSE(fresh->AutoSize());
}

// Which of the label's own settings survive each combination of style flags.
struct StyledCase {
    // A set flag hands that property to the style, so each bool below is the expected opposite:
    // true where the label's own value still applies.
    TStyledSettings flags;
    bool ownFamily, ownSize, ownColor;
};

// Joins the label fixture with a parameter, so every case runs on a newly built form and label.
class StyledSettingsTest : public LabelTest, public ::testing::WithParamInterface<StyledCase> {};

TEST_P(StyledSettingsTest, StyleWinsWhereItsFlagIsSet)
{
    const StyledCase& c = GetParam();
    // All three values differ from the style's defaults, so a property taken from the wrong source
    // shows up.
    label->SetFontFamily(QString::fromUtf8(FontNames::Kai));
    label->SetFontSize(40.5);
    label->SetFontColor(TAlphaColors::Red);
    label->SetStyledSettings(c.flags);
    // The label keeps its own values whatever the style says.
    EXPECT_EQ(label->FontFamily(), QString::fromUtf8(FontNames::Kai));
    EXPECT_EQ(label->FontSize(), 40.5);
    EXPECT_EQ(label->FontColor(), TAlphaColors::Red);
    // The plain getters above return what was set, while the effective ones choose between that
    // and the style, property by property.
    EXPECT_EQ(label->EffectiveFamily(),
              c.ownFamily ? QString::fromUtf8(FontNames::Kai) : QString::fromUtf8(FontNames::StyleDefault));
    EXPECT_EQ(label->EffectiveSize(), c.ownSize ? 40.5 : TLabel::kStyleFontSize);
    EXPECT_EQ(label->EffectiveColor(), c.ownColor ? TAlphaColors::Red : TAlphaColors::Black);
}

// The ssStyle row expects all three own values to survive, because that flag governs none of them.
// The row with two flags checks that they act together without touching the size.
INSTANTIATE_TEST_SUITE_P(Flags, StyledSettingsTest,
                         ::testing::Values(StyledCase{0, true, true, true},
                                           StyledCase{ssFamily, false, true, true},
                                           StyledCase{ssSize, true, false, true},
                                           StyledCase{ssFontColor, true, true, false},
                                           StyledCase{ssStyle, true, true, true},
                                           StyledCase{ssFamily | ssFontColor, false, true, false},
                                           StyledCase{kAllStyledSettings, false, false, false}));

TEST_F(LabelTest, FontSizeKeepsFractionsAndRefusesNonsense)
{
    label->SetFontSize(40.5);
    EXPECT_EQ(label->FontSize(), 40.5);
    EXPECT_EQ(label->EffectiveSize(), 40.5);
    // Values that are not finite are ignored and leave 40.5 in place, whereas the negative size
    // further down is clamped to 0.
    label->SetFontSize(std::numeric_limits<double>::quiet_NaN());
    label->SetFontSize(std::numeric_limits<double>::infinity());
    EXPECT_EQ(label->FontSize(), 40.5);
    label->SetFontSize(-3);
    EXPECT_EQ(label->FontSize(), 0);
    // The route used for animated properties must keep fractions as well. 17.25 has an exact
    // binary form, so the comparison can be strict.
    label->SetAnimated(TAnimatedProperty::FontSize, 17.25);
    EXPECT_EQ(label->GetAnimated(TAnimatedProperty::FontSize), 17.25);
}

TEST_F(LabelTest, AutoSizeFollowsTheTextAndTheFont)
{
    label->SetFontSize(30);
    label->SetAutoSize(true);
    label->SetText(QStringLiteral("8"));
    const QSizeF one(label->Width(), label->Height());
    label->SetText(QStringLiteral("88"));
    const QSizeF two(label->Width(), label->Height());
    label->SetText(QStringLiteral("888888888888888888"));  // never wrapped
    const QSizeF many(label->Width(), label->Height());
    EXPECT_GT(one.width(), 0);
    // The factors stay below the digit counts, 1.5 for two digits and 15 for eighteen, because the
    // box need not grow strictly in proportion to them.
    EXPECT_GT(two.width(), one.width() * 1.5);
    EXPECT_GT(many.width(), one.width() * 15);
    // Equal heights show that even eighteen digits stay on one line.
    EXPECT_EQ(two.height(), one.height());
    EXPECT_EQ(many.height(), one.height());
    EXPECT_GE(one.height(), 30);

    // Emptied: no width, the line's height kept; the text back, the same box.
    label->SetText(QString());
    EXPECT_EQ(QSizeF(label->Width(), label->Height()), QSizeF(0, one.height()));
    label->SetText(QStringLiteral("8"));
    EXPECT_EQ(QSizeF(label->Width(), label->Height()), one);
    // Back to the long text, so that the width after the font change can be compared with the one
    // measured at size 30.
    label->SetText(QStringLiteral("888888888888888888"));

    // Doubling the font from 30 to 60 must nearly double the box. The factor 1.8 leaves some slack
    // for rounding.
    label->SetFontSize(60);
    EXPECT_GT(label->Width(), many.width() * 1.8);
    EXPECT_GT(label->Height(), one.height() * 1.8);

    label->SetStyledSettings(ssSize);  // the style's 12 now decides
    // 12 against the earlier 30 is 0.4 of the height, well under the limit of 0.6.
    EXPECT_LT(label->Height(), one.height() * 0.6);

    // Switching auto size off keeps the last fitted box, and from then on a shorter text no longer
    // changes it.
    label->SetAutoSize(false);
    const QSizeF fixed(label->Width(), label->Height());
    label->SetText(QStringLiteral("8"));
    EXPECT_EQ(QSizeF(label->Width(), label->Height()), fixed);
}

TEST_F(LabelTest, SwitchingAutoSizeOnFitsAtOnce)
{
    label->SetFontSize(30);
    label->SetText(QStringLiteral("88"));
    // Without auto size the text leaves the default width alone, so the narrower box below is due
    // to the switch itself and not to a later text change.
    ASSERT_EQ(label->Width(), 120);
    label->SetAutoSize(true);
    EXPECT_LT(label->Width(), 60);
    EXPECT_GE(label->Height(), 30);
}

// Every kind of line break makes a new line; the text itself is kept as given.
struct BreakCase {
    const char* text;
    int lines;
};

class LineBreakTest : public LabelTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreakTest, CountsLines)
{
    label->SetFontSize(20);
    label->SetAutoSize(true);
    label->SetText(QStringLiteral("1"));
    const double lineHeight = label->Height();
    // The reference has the same number of lines but uses only plain newlines. For 3 lines it is
    // "1\n1\n1", and its height is what the case's own breaks must reproduce.
    QString reference = QStringLiteral("1");
    for (int i = 1; i < GetParam().lines; ++i) reference += QStringLiteral("\n1");
    label->SetText(reference);
    const double expected = label->Height();

    const QString text = QString::fromLatin1(GetParam().text);
    label->SetText(text);
    // Breaks are interpreted for layout only: carriage returns come back from the getter
    // unchanged.
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(label->Height(), expected) << GetParam().text;
    // Guards against a reference that failed to break as well. Four lines must be at least 3.8
    // times as high as one.
    EXPECT_GE(label->Height(), lineHeight * (GetParam().lines - 0.2));
    EXPECT_LT(label->Width(), lineHeight * 1.5) << "each line holds one digit";
}

// A carriage return followed by a newline is one break, but the reverse order is two, so "1\n\r2"
// has an empty line in the middle. The last row mixes all three kinds: three breaks, four lines.
INSTANTIATE_TEST_SUITE_P(Breaks, LineBreakTest,
                         ::testing::Values(BreakCase{"12", 1}, BreakCase{"1\n2", 2}, BreakCase{"1\r2", 2},
                                           BreakCase{"1\r\n2", 2}, BreakCase{"1\r\n\r\n2", 3},
                                           BreakCase{"1\n\r2", 3}, BreakCase{"1\r2\n3\r\n4", 4}));

TEST_F(LabelTest, BrokenLinesAreDrawnOneBelowTheOther)
{
    label->SetPosition(10, 0);
    label->SetSize(60, 120);
    label->SetFontSize(40);
    label->SetText(QStringLiteral("1\r\n1"));
    const QImage image = form->RenderToImage();
    const QRect ink = platform_test::BoundingBox(image, IsDark);
    // A single digit of a 40 px font cannot be this tall, so the ink must span both lines.
    EXPECT_GT(ink.height(), 60) << "two lines of 40 px";
    EXPECT_LT(ink.width(), 30) << "one digit wide";
    EXPECT_GT(CountPixels(image, QRect(10, 0, 60, 60), IsDark), 0);
    EXPECT_GT(CountPixels(image, QRect(10, 60, 60, 60), IsDark), 0);
}

TEST_F(LabelTest, BlackEightDrawsInsideItsBoxAndNowhereElse)
{
    BigEight();
    const QImage image = form->RenderToImage();
    EXPECT_GT(CountPixels(image, Box(), IsDark), 50);
    // Uses the stricter test for any colour at all, so even a faint soft edge outside the box
    // would be found.
    EXPECT_EQ(CountPixelsOutside(image, Box(), IsNotWhite), 0);
    const QRect ink = platform_test::BoundingBox(image, IsDark);
    EXPECT_GT(ink.height(), 20) << "a 40 px digit";
}

TEST_F(LabelTest, TransparentOrHiddenLabelDrawsNothing)
{
    BigEight();
    label->SetOpacity(0);
    QImage image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, image.rect(), IsNotWhite), 0);

    // Opacity is restored first, so that each of the three ways of hiding the label is tested by
    // itself.
    label->SetOpacity(1);
    label->SetVisible(false);
    image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, image.rect(), IsNotWhite), 0);

    label->SetVisible(true);
    // The label itself is opaque and visible again here, so the empty picture shows that a
    // parent's opacity applies to its children.
    form->SetOpacity(0);  // through the parent
    image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, image.rect(), IsNotWhite), 0);
}

TEST_F(LabelTest, HalfOpacityDrawsGrey)
{
    BigEight();
    label->SetOpacity(0.5);
    const QImage image = form->RenderToImage();
    // Soft edges are lighter than the strokes, so the minimum picks a fully covered pixel. Black
    // at half opacity over white gives 255 * 0.5, about 128.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_NEAR(darkest, 128, 6);
}

TEST_F(LabelTest, DrawsInTheEffectiveColour)
{
    BigEight();
    label->SetFontColor(TAlphaColors::Red);
    const auto reddish = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; };
    QImage image = form->RenderToImage();
    EXPECT_GT(CountPixels(image, Box(), reddish), 30);

    // The label still has its own red, but the flag gives the colour to the style, which draws in
    // black.
    label->SetStyledSettings(ssFontColor);
    image = form->RenderToImage();
    EXPECT_EQ(CountPixels(image, Box(), reddish), 0);
    EXPECT_GT(CountPixels(image, Box(), IsDark), 30);
}

// Where the ink of a small digit lands in a label that fills the form.
struct AlignCase {
    TTextAlign horz, vert;
    double x, y;  // expected centre of the ink, as a fraction of the form
};

class AlignmentTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PlacesTheText)
{
    // The label covers the whole 200 x 120 form, so fractions of the form are also fractions of
    // the label.
    label->SetSize(200, 120);
    label->SetFontSize(24);
    label->SetText(QStringLiteral("8"));
    label->SetHorzAlign(GetParam().horz);
    label->SetVertAlign(GetParam().vert);
    const QPointF centre = platform_test::InkCentre(form->RenderToImage());
    // The tolerance is 20 pixels across and 18 down. A leading digit is expected around x = 8 and
    // a trailing one around x = 192.
    EXPECT_NEAR(centre.x() / 200, GetParam().x, 0.1);
    EXPECT_NEAR(centre.y() / 120, GetParam().y, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Alignments, AlignmentTest,
                         ::testing::Values(AlignCase{TTextAlign::Leading, TTextAlign::Leading, 0.04, 0.12},
                                           AlignCase{TTextAlign::Center, TTextAlign::Center, 0.5, 0.5},
                                           AlignCase{TTextAlign::Trailing, TTextAlign::Trailing, 0.96, 0.88},
                                           AlignCase{TTextAlign::Trailing, TTextAlign::Leading, 0.96, 0.12},
                                           AlignCase{TTextAlign::Leading, TTextAlign::Center, 0.04, 0.5}));

// Text may spill over a small box; the area the scene repaints must still cover it.
TEST_F(LabelTest, DrawnAreaCoversTextThatSpillsOverTheBox)
{
    label->SetPosition(60, 40);
    label->SetSize(10, 10);
    // Keeps the four digits on one line, which is then far wider than the 10 pixel box.
    label->SetWordWrap(false);
    label->SetHorzAlign(TTextAlign::Center);
    label->SetText(QStringLiteral("8888"));
    label->SetFontSize(30);
    // A failed ASSERT returns only from this lambda, so the remaining steps still run. The step's
    // name tells which change went wrong.
    const auto check = [&](const char* step) {
        const QImage image = form->RenderToImage();
        const QRect ink = platform_test::BoundingBox(image, IsNotWhite);
        ASSERT_FALSE(ink.isEmpty()) << step;
        // Proves that the text really spills over; if it fitted the box, the check of the drawn
        // area would show nothing.
        EXPECT_GT(ink.width(), 40) << step;
        // The bounding rectangle is in the item's own coordinates, so it is mapped to the scene
        // before it is compared with the ink in the picture.
        const QRectF drawn = label->Item()->mapRectToScene(label->Item()->boundingRect());
        EXPECT_TRUE(drawn.contains(QRectF(ink))) << step;
    };
    check("text");
    label->SetHorzAlign(TTextAlign::Trailing);
    check("alignment");
    label->SetFontSize(44);
    check("size");
    label->SetSize(14, 30);
    check("box");
}

// The text is measured only when it is drawn or asked for: after changes made
// one after another with no drawing between, the drawn area is the last
// text's, not an earlier one's.
TEST_F(LabelTest, BoundsFollowChangesMadeBeforeAnyDrawing)
{
    label->SetPosition(60, 40);
    label->SetSize(10, 10);
    label->SetWordWrap(false);
    label->SetHorzAlign(TTextAlign::Center);
    // The steps run in order on the same label, each on top of the earlier ones. Within a step
    // nothing is drawn between the changes.
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"text, then size", [&] { label->SetText(QStringLiteral("8")); label->SetFontSize(30); }},
        {"longer text", [&] { label->SetText(QStringLiteral("8888")); }},
        {"size, alignment, text", [&] {
             label->SetFontSize(44);
             label->SetHorzAlign(TTextAlign::Leading);
             label->SetText(QStringLiteral("88888"));
         }},
        {"box", [&] { label->SetSize(14, 30); }},
    };
    for (const auto& step : steps) {
        step.change();
        // Must come before the rendering below. This way the bounds themselves have to bring the
        // measurement up to date, without a drawing having done it for them.
        const QRectF drawn = label->Item()->mapRectToScene(label->Item()->boundingRect());
        const QRect ink = platform_test::BoundingBox(form->RenderToImage(), IsNotWhite);
        ASSERT_FALSE(ink.isEmpty()) << step.step;
        EXPECT_TRUE(drawn.contains(QRectF(ink))) << step.step;
        // The ink must fill more than two thirds of the drawn width: for an area 90 wide, more
        // than 60.
        EXPECT_GT(ink.width(), 2 * drawn.width() / 3) << step.step;  // no room kept for an earlier, wider text
    }
}

// The font grows smoothly: a fractional size draws something between its neighbours.
TEST_F(LabelTest, GrowingLabelGrowsByFractionsOfAPixel)
{
    BigEight();
    auto* grow = new TFloatAnimation(label);
    grow->SetParent(label);
    grow->SetPropertyName(QStringLiteral("Font.Size"));
    grow->SetStartValue(40);
    grow->SetStopValue(41);
    grow->SetDuration(1.0);
    // Enabled last, when the property, both ends and the duration are set, because this starts the
    // run.
    grow->SetEnabled(true);
    std::vector<long long> ink;
    std::vector<double> sizes;
    for (int step = 0; step <= 4; ++step) {
        // The first round does not advance the clock, so it records the start value. Each later
        // round moves a quarter of the one second run, which adds 0.25 to the size.
        if (step > 0) vt.AdvanceBy(0.25);
        sizes.push_back(label->FontSize());
        ink.push_back(platform_test::Ink(form->RenderToImage()));
    }
    // Quarters have exact binary forms, so the sizes can be compared without a tolerance.
    EXPECT_EQ(sizes, (std::vector<double>{40, 40.25, 40.5, 40.75, 41}));
    // Strictly more ink at each step: a size rounded to whole pixels before drawing would repeat
    // the same picture.
    for (std::size_t i = 1; i < ink.size(); ++i) EXPECT_GT(ink[i], ink[i - 1]) << "size " << sizes[i];
}

TEST_F(LabelTest, AutoSizedLabelGrowsByFractionsOfAPixel)
{
    label->SetAutoSize(true);
    label->SetText(QStringLiteral("88"));
    label->SetFontSize(40);
    auto* grow = new TFloatAnimation(label);
    grow->SetParent(label);
    grow->SetPropertyName(QStringLiteral("Font.Size"));
    grow->SetStopValue(41);
    // No start value is given, so the run begins at the label's present size. That is why the size
    // of 40 is set before the animation is enabled.
    grow->SetStartFromCurrent(true);
    grow->SetDuration(1.0);
    grow->SetEnabled(true);
    std::vector<double> widths, heights;
    for (int step = 0; step <= 4; ++step) {
        if (step > 0) vt.AdvanceBy(0.25);
        // Width and height are read without any rendering, so the box must be refitted by the size
        // change itself.
        widths.push_back(label->Width());
        heights.push_back(label->Height());
    }
    for (std::size_t i = 1; i < widths.size(); ++i) {
        EXPECT_GT(widths[i], widths[i - 1]) << i;
        EXPECT_GT(heights[i], heights[i - 1]) << i;
        // Proportional to the font: a quarter of a pixel of font is a fraction of a pixel of box.
        EXPECT_NEAR(widths[i] / widths[0], (40 + 0.25 * i) / 40, 0.002) << i;
    }
}

}  // namespace
