// Fitting a form's design into a window of any size: one scale, centred, and
// the size a window opens at on a small screen.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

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

}  // namespace
