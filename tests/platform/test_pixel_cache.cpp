// PixelCache: a drawing kept in device pixels gives the pixels drawing it
// directly gives, and is drawn again exactly when what it shows could differ.
#include "platform/pixel_cache.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::PixelCache;

// A translucent fill with a smoothed border and a diagonal, like the
// controls that use the cache.
void Drawing(QPainter& p, double opacity)
{
    p.fillRect(QRectF(0, 0, 40, 120), QColor(255, 220, 0, int(0.6 * opacity * 255)));
    p.setPen(QPen(QColor(0, 0, 200, int(opacity * 255)), 1.5));
    p.drawRect(QRectF(0.75, 0.75, 38.5, 118.5));
    p.drawLine(QPointF(0, 0), QPointF(40, 120));
}

// 200 x 200 logical pixels at a device pixel ratio (display scaling).
QImage Blank(double dpr = 1)
{
    const int side = int(std::lround(200 * dpr));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

struct Placement {
    double x, y, scale;
    double dpr = 1;
};

QImage ThroughCache(PixelCache& cache, Placement at, double opacity, int* paints = nullptr)
{
    QImage image = Blank(at.dpr);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.translate(at.x, at.y);
    p.scale(at.scale, at.scale);
    cache.Draw(p, QRectF(0, 0, 40, 120), opacity, 2, [paints](QPainter& q, double o) {
        if (paints) ++*paints;
        Drawing(q, o);
    });
    return image;
}

// Drawn straight into the device's pixels: on a scaled display, the display's
// ratio is one more scale of the painter (Qt's own drawing at a ratio may end a
// line a shade differently; the cache promises the device-pixel drawing).
QImage Directly(Placement at, double opacity)
{
    QImage image = Blank(at.dpr);
    image.setDevicePixelRatio(1);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(at.dpr, at.dpr);
    p.translate(at.x, at.y);
    p.scale(at.scale, at.scale);
    Drawing(p, opacity);
    return image;
}

TEST(PixelCache, GivesThePixelsOfDrawingDirectly)
{
    // The last ones on a scaled display: the device's own pixel ratio is part
    // of the placement, and the copy lands where direct drawing lands.
    for (const Placement at : {Placement{10, 20, 1}, Placement{10.3, 20.7, 1}, Placement{7.5, 3.25, 1.5},
                               Placement{5.6, 2.1, 1.4}, Placement{10, 20, 1, 1.25}, Placement{10.3, 20.7, 1, 1.5},
                               Placement{7.5, 3.25, 1, 2}, Placement{10, 20, 1.25, 1}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y << " x" << at.scale << " at ratio " << at.dpr);
        PixelCache cache;
        const QImage first = ThroughCache(cache, at, 0.8);
        // A faint edge may differ by a level of 255 where a clip rounds differently (two at a ratio).
        EXPECT_LE(LargestDifference(first, Directly(at, 0.8)), at.dpr == 1 ? 1 : 2);
        // The copy on the next frame is the same picture.
        EXPECT_EQ(ThroughCache(cache, at, 0.8), first);
    }
}

TEST(PixelCache, DrawsAgainExactlyWhenThePictureCouldDiffer)
{
    PixelCache cache;
    int paints = 0;
    ThroughCache(cache, {10, 20, 1}, 1, &paints);
    ThroughCache(cache, {10, 20, 1}, 1, &paints);
    EXPECT_EQ(paints, 1);  // unchanged: copied

    ThroughCache(cache, {10.5, 20, 1}, 1, &paints);  // a fraction of a pixel further
    EXPECT_EQ(paints, 2);
    ThroughCache(cache, {10.5, 20, 1}, 0.5, &paints);  // fading
    EXPECT_EQ(paints, 3);
    ThroughCache(cache, {10.5, 20, 2}, 0.5, &paints);  // a larger picture
    EXPECT_EQ(paints, 4);
    cache.Invalidate();  // the control's content changed
    const QImage after = ThroughCache(cache, {10.5, 20, 2}, 0.5, &paints);
    EXPECT_EQ(paints, 5);
    EXPECT_LE(LargestDifference(after, Directly({10.5, 20, 2}, 0.5)), 1);
}

// A window draws a control straight away in its first frame and keeps it as
// pixels from the second on; the frames agree to a level.
TEST(PixelCache, OnAWindowKeepsPixelsFromTheSecondDrawing)
{
    struct Window : QWidget {
        PixelCache cache;
        int paints = 0;
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.translate(10.3, 20.7);
            cache.Draw(p, QRectF(0, 0, 40, 120), 0.8, 2, [this](QPainter& q, double o) {
                ++paints;
                Drawing(q, o);
            });
        }
    } window;
    window.resize(200, 200);
    auto frame = [&window] {
        QImage image = Blank();
        window.render(&image);
        return image;
    };
    const QImage first = frame();
    EXPECT_EQ(window.paints, 1);
    const QImage second = frame();
    EXPECT_EQ(window.paints, 2);  // drawn into the copy
    EXPECT_LE(LargestDifference(first, second), 1);
    EXPECT_EQ(frame(), second);
    EXPECT_EQ(window.paints, 2);  // copied
}

TEST(PixelCache, TurnedOrTranslucentPaintersDrawDirectly)
{
    PixelCache cache;
    int paints = 0;
    for (int frame = 0; frame < 2; ++frame) {
        QImage image = Blank();
        QPainter p(&image);
        p.translate(100, 50);
        p.rotate(30);
        cache.Draw(p, QRectF(0, 0, 40, 120), 1, 2, [&paints](QPainter& q, double o) {
            ++paints;
            Drawing(q, o);
        });
    }
    EXPECT_EQ(paints, 2);
    {
        QImage image = Blank();
        QPainter p(&image);
        p.setOpacity(0.5);
        cache.Draw(p, QRectF(0, 0, 40, 120), 1, 2, [&paints](QPainter& q, double o) {
            ++paints;
            Drawing(q, o);
        });
    }
    EXPECT_EQ(paints, 3);
}

}  // namespace
