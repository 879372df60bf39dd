#include "pixel_cache.h"

#include "fonts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPoint>

namespace platform {

void PixelCache::Draw(QPainter& painter, const QRectF& localRect, double opacity, double spill,
                      const std::function<void(QPainter&, double)>& paint)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || painter.opacity() != 1.0) {
        image_ = QImage();  // drawn directly: nothing to keep
        stale_ = true;
        paint(painter, opacity);
        return;
    }
    // A window's first frame draws every control once. Drawn straight to the
    // window then, a control is kept as pixels from its second drawing (an
    // animation or a hover over it), so one drawn once holds no image. Images
    // (export, snapshots) keep it from the first: each of their frames must be
    // the picture drawn whole to the level, and a copy may differ by one.
    if (!drawnOnce_ && painter.device() && painter.device()->devType() == QInternal::Widget) {
        drawnOnce_ = true;
        paint(painter, opacity);
        return;
    }
    const QRect pixels = device.mapRect(localRect).adjusted(-spill, -spill, spill, spill).toAlignedRect();
    if (pixels.isEmpty()) return;
    const QTransform toImage = device * QTransform::fromTranslate(-pixels.left(), -pixels.top());
    const int hints = int(painter.renderHints());
    if (stale_ || image_.size() != pixels.size() || toImage_ != toImage || opacity_ != opacity || hints_ != hints) {
        if (image_.size() != pixels.size()) image_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (const QPaintDevice* target = painter.device(); target && target->logicalDpiY() > 0)
            SetImageDpi(image_, target->logicalDpiY());
        image_.fill(Qt::transparent);
        QPainter p(&image_);
        p.setRenderHints(painter.renderHints());
        p.setTransform(toImage);
        paint(p, opacity);
        p.end();
        toImage_ = toImage;
        opacity_ = opacity;
        hints_ = hints;
        stale_ = false;
    }
    DrawAtDevicePixel(painter, pixels.topLeft(), image_);
}

void DrawAtDevicePixel(QPainter& painter, QPoint at, const QImage& image)
{
    painter.save();
    // After a reset the painter still scales by the device's pixel ratio (and
    // moves by a widget's offset in its window); undo that too, so the image
    // lands on device pixels. The painter's clip stays as it was.
    painter.resetTransform();
    if (const QTransform residual = painter.deviceTransform(); !residual.isIdentity())
        painter.setWorldTransform(residual.inverted());
    // Pixel for pixel: smoothing would change nothing but Qt's path.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, image);
    painter.restore();
}

}  // namespace platform
