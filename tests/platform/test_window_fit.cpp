// Fitting a form's design into a window of any size: one scale, centred, and
// the size a window opens at on a small screen.
#include "platform/window_fit.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::FitTransform;
using platform::OpeningSize;

struct FitCase {
    QRectF shown;
    QSizeF window;
    double scale;
    QPointF topLeft;  // where the shown part's corner lands
};

TEST(WindowFit, OneScaleCentredInTheWindow)
{
    const QRectF design(0, 0, 1024, 768);
    for (const FitCase& c : {
             FitCase{design, {1024, 768}, 1, {0, 0}},
             FitCase{design, {2048, 1536}, 2, {0, 0}},
             FitCase{design, {1920, 1080}, 1.40625, {240, 0}},  // a projector: margins left and right
             FitCase{design, {3840, 2160}, 2.8125, {480, 0}},
             FitCase{design, {800, 600}, 0.78125, {0, 0}},
             FitCase{design, {1024, 1536}, 1, {0, 384}},  // taller: margins above and below
             // A part of the form (the focus view): its own corner moves to the window's.
             FitCase{{7.5, 245, 1009, 337}, {1009, 674}, 1, {0, 168.5}},
             FitCase{{100, 50, 200, 100}, {400, 400}, 2, {0, 100}},
         }) {
        SCOPED_TRACE(::testing::Message() << c.window.width() << "x" << c.window.height());
        const QTransform t = FitTransform(c.shown, c.window);
        EXPECT_EQ(t.type() <= QTransform::TxScale, true);
        EXPECT_DOUBLE_EQ(t.m11(), c.scale);
        EXPECT_DOUBLE_EQ(t.m22(), c.scale);
        const QPointF corner = t.map(c.shown.topLeft());
        EXPECT_NEAR(corner.x(), c.topLeft.x(), 1e-9);
        EXPECT_NEAR(corner.y(), c.topLeft.y(), 1e-9);
        // Centred: the margins on opposite sides are equal, and one pair is zero.
        const QRectF placed = t.mapRect(c.shown);
        EXPECT_NEAR(placed.left(), c.window.width() - placed.right(), 1e-9);
        EXPECT_NEAR(placed.top(), c.window.height() - placed.bottom(), 1e-9);
        EXPECT_TRUE(std::abs(placed.left()) < 1e-9 || std::abs(placed.top()) < 1e-9);
    }
}

TEST(WindowFit, NothingToFitGivesTheIdentity)
{
    EXPECT_TRUE(FitTransform({0, 0, 0, 768}, {1024, 768}).isIdentity());
    EXPECT_TRUE(FitTransform({0, 0, 1024, 768}, {0, 0}).isIdentity());
}

TEST(WindowFit, AWindowOpensAtTheDesignSizeShrunkToASmallerScreen)
{
    const QSize design(1024, 768);
    EXPECT_EQ(OpeningSize(design, {1920, 1050}), design);
    EXPECT_EQ(OpeningSize(design, {1024, 768}), design);
    EXPECT_EQ(OpeningSize(design, {800, 600}), QSize(800, 600));
    EXPECT_EQ(OpeningSize(design, {1366, 700}), QSize(933, 700));  // a laptop under its task bar
    EXPECT_EQ(OpeningSize(design, {100, 100}), platform::kSmallestWindow);
    EXPECT_EQ(OpeningSize(design, {}), design);  // no screen known
}

TEST(WindowFit, AFramedWindowThatOverhangsTheAreaIsShrunkAndCentredInIt)
{
    const QMargins titleBar(1, 24, 1, 1);
    const struct {
        QRect client;
        QMargins frame;
        QRect available;
        std::optional<QRect> fitted;
    } cases[] = {
        // A 1024 x 768 screen: the title bar would push the bottom off it.
        {{0, 0, 1024, 768}, titleBar, {0, 0, 1024, 768}, QRect(17, 24, 990, 743)},
        // Under a task bar on a laptop's screen, shrunk to the room left.
        {{171, 0, 1024, 768}, titleBar, {0, 0, 1366, 728}, QRect(214, 24, 937, 703)},
        // A second screen to the right: the area's own corner counts.
        {{1024, 0, 1024, 768}, titleBar, {1024, 0, 1024, 768}, QRect(1041, 24, 990, 743)},
        // Room enough, or no frame: left as it stands.
        {{448, 132, 1024, 768}, titleBar, {0, 0, 1920, 1050}, std::nullopt},
        {{0, 0, 1024, 768}, QMargins(), {0, 0, 1024, 768}, std::nullopt},
        {{0, 0, 1024, 768}, titleBar, {}, std::nullopt},  // no screen known
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.available.width() << "x" << c.available.height());
        const std::optional<QRect> fitted = platform::FittedClientArea(c.client, c.frame, c.available);
        EXPECT_EQ(fitted, c.fitted);
        if (fitted) {
            EXPECT_TRUE(c.available.contains(fitted->marginsAdded(c.frame))) << "the framed window inside the area";
            EXPECT_NEAR(double(fitted->width()) / fitted->height(), 1024.0 / 768, 0.01) << "the lesson's shape kept";
        }
    }
}

}  // namespace
