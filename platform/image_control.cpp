/*
 * Draws an image centred at its own proportions, over any glow frame; the scaled pixels go through
 * a cache, which calls PaintPicture to draw them.
 */
#include "image_control.h"

#include <QPainter>

namespace platform {

TImageControl::TImageControl(TComponent* owner) : TControl(owner) { SetSize(50, 50); }

void TImageControl::SetImage(const QImage& image)
{
    image_ = image;
    Repaint();
}

void TImageControl::PaintPicture(QPainter& painter, double opacity) const
{
    const QRectF box = LocalRect().adjusted(2, 2, -2, -2);
    // In a 50 by 50 control the box is 46 by 46: a 100 by 50 image becomes 46 by 23, 11.5 below
    // the box's top.
    QSizeF fitted = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                        fitted.width(), fitted.height());
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
    painter.restore();
}

void TImageControl::Paint(QPainter& painter)
{
    PaintGlowFrame(painter);
    const double opacity = AbsoluteOpacity();
    // Tested after the glow frame, so a control without an image still shows its glow.
    if (opacity <= 0.0 || image_.isNull()) return;
    // Scaled smoothly once for the device, then copied.
    pixels_.Draw(painter, LocalRect(), opacity, 0, [this](QPainter& p, double o) { PaintPicture(p, o); });
}

}  // namespace platform
