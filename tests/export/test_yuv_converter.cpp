// The video's colour conversion converts again only around the areas it is
// told changed, and must give the very bytes a whole conversion gives.
#include "export/yuv_converter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <cstring>

namespace tarnby::testing {
namespace {

using exporting::YuvConverter;

QImage Noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// The first row (of the plane) where two frames differ, or -1.
int FirstDifferentRow(const AVFrame& a, const AVFrame& b, int plane)
{
    const int rows = plane == 0 ? a.height : (a.height + 1) / 2;
    const int bytes = plane == 0 ? a.width : (a.width + 1) / 2;
    for (int y = 0; y < rows; ++y)
        if (std::memcmp(a.data[plane] + y * a.linesize[plane], b.data[plane] + y * b.linesize[plane], bytes) != 0)
            return y;
    return -1;
}

// Each case changes a rectangle of a noisy picture (noise gives every row
// its own chroma, so a band converted without its neighbours shows) and
// converts the result after the first picture; a fresh converter converts
// the changed picture whole.
TEST(YuvConverter, AnAreaConvertedAgainEqualsTheWholePictureConverted)
{
    const QSize size(320, 480);
    struct Case {
        const char* name;
        QRect changed;
        QRect alsoChanged;  // a second place, or none
    };
    const Case cases[] = {
        {"one pixel in the middle", {100, 117, 1, 1}},
        {"one pixel at an odd place", {201, 303, 1, 1}},
        {"the left edge and, far below, the right", {0, 100, 1, 3}, {319, 400, 1, 3}},
        {"one row at a band's edge", {0, 16, 320, 1}},
        {"the top row", {5, 0, 10, 1}},
        {"the bottom row", {300, 479, 20, 1}},
        {"a block over two bands", {40, 30, 60, 20}},
        {"a row at the top and one at the bottom", {0, 3, 320, 1}, {0, 470, 320, 1}},
        {"everything", {0, 0, 320, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = Noise(size, 1);
        QImage after = before.copy();
        {
            QPainter painter(&after);
            painter.drawImage(c.changed.topLeft(), Noise(c.changed.size(), 2));
            if (!c.alsoChanged.isNull()) painter.drawImage(c.alsoChanged.topLeft(), Noise(c.alsoChanged.size(), 3));
        }
        YuvConverter banded(size);
        banded.Convert(before);
        const long long pixelsBefore = banded.PixelsConverted();
        const AVFrame* result = banded.Convert(after, QRegion(c.changed) + QRegion(c.alsoChanged));
        YuvConverter whole(size);
        const AVFrame* expected = whole.Convert(after);
        for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(FirstDifferentRow(*result, *expected, plane), -1) << plane;
        // Small changes convert an area each, not the picture between them.
        if (c.changed.height() < 30 && c.changed.width() < 30) {
            EXPECT_LT(banded.PixelsConverted() - pixelsBefore, size.width() * size.height() / 4);
        }
    }
}

TEST(YuvConverter, NothingChangedConvertsNothingAndAChangeOverTheEdgeStaysInside)
{
    const QSize size(64, 48);
    const QImage picture = Noise(size, 3);
    YuvConverter converter(size);
    converter.Convert(picture, QRegion());  // the first is converted whole, whatever is said
    EXPECT_EQ(converter.PixelsConverted(), 64 * 48);
    converter.Convert(picture, QRegion());  // a still moment: the same pixels again
    EXPECT_EQ(converter.PixelsConverted(), 64 * 48);

    // A change told as reaching past the picture's corner.
    QImage after = picture.copy();
    {
        QPainter painter(&after);
        painter.drawImage(QPoint(50, 40), Noise(QSize(14, 8), 4));
    }
    const AVFrame* result = converter.Convert(after, QRegion(50, 40, 30, 30));
    YuvConverter whole(size);
    const AVFrame* expected = whole.Convert(after);
    for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(FirstDifferentRow(*result, *expected, plane), -1) << plane;
}

}  // namespace
}  // namespace tarnby::testing
