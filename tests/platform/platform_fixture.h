#pragma once
// A form on virtual time, and helpers for looking at rendered pixels.
#include "platform/platform.h"
#include "platform/virtual_time.h"

#include <QGraphicsItem>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace platform_test {

// The virtual time is declared first so the runtime outlives every component.
class FormFixture : public ::testing::Test {
protected:
    FormFixture() : app(vt.runtime()), form(new platform::TForm(&app)) { form->SetClientSize(200, 120); }

    platform::Runtime& runtime() { return vt.runtime(); }

    platform::VirtualTime vt;
    platform::TApplication app;
    platform::TForm* form;
};

inline int Darkness(QRgb c) { return 255 - qGray(c); }

// Pixels in the rectangle (clipped to the image) that satisfy the predicate.
template <class Pred>
int CountPixels(const QImage& image, const QRect& area, Pred pred)
{
    const QRect r = area.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pred(image.pixel(x, y))) ++n;
    return n;
}

// Pixels outside the rectangle that satisfy the predicate.
template <class Pred>
int CountPixelsOutside(const QImage& image, const QRect& area, Pred pred)
{
    return CountPixels(image, image.rect(), pred) - CountPixels(image, area, pred);
}

inline bool IsDark(QRgb c) { return qGray(c) < 160; }
inline bool IsNotWhite(QRgb c) { return qRed(c) < 250 || qGreen(c) < 250 || qBlue(c) < 250; }

// Total ink of an image: the sum of darkness over every pixel.
inline long long Ink(const QImage& image)
{
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += Darkness(image.pixel(x, y));
    return sum;
}

// The smallest rectangle holding every pixel that satisfies the predicate.
template <class Pred>
QRect BoundingBox(const QImage& image, Pred pred)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pred(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The darkness-weighted centre of the ink.
inline QPointF InkCentre(const QImage& image)
{
    double sx = 0, sy = 0, sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int d = Darkness(image.pixel(x, y));
            sx += d * (x + 0.5);
            sy += d * (y + 0.5);
            sum += d;
        }
    return sum > 0 ? QPointF(sx / sum, sy / sum) : QPointF(-1, -1);
}

}  // namespace platform_test
