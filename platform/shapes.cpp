#include "shapes.h"

#include "fonts.h"

#include <QPainter>
#include <cmath>

namespace platform {

TRectangle::TRectangle(TComponent* owner) : TControl(owner) { SetSize(50, 50); }

void TRectangle::SetFillColor(TAlphaColor c)
{
    fill_ = c;
    Repaint();
}

void TRectangle::SetStrokeColor(TAlphaColor c)
{
    stroke_ = c;
    Repaint();
}

void TRectangle::SetStrokeThickness(double t)
{
    if (!std::isfinite(t)) return;
    thickness_ = t;
    Repaint();
}

void TRectangle::Paint(QPainter& painter)
{
    PaintGlowFrame(painter);
    const double opacity = AbsoluteOpacity();
    if (opacity <= 0.0) return;
    const QRectF r = LocalRect();
    painter.fillRect(r, ToQColor(fill_, opacity));
    if (thickness_ > 0) {
        // The stroke lies inside the box, as a border does.
        const double h = thickness_ / 2;
        painter.setPen(QPen(ToQColor(stroke_, opacity), thickness_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(h, h, -h, -h));
    }
}

TLine::TLine(TComponent* owner) : TControl(owner) { SetSize(50, 50); }

void TLine::SetStrokeColor(TAlphaColor c)
{
    stroke_ = c;
    Repaint();
}

void TLine::Paint(QPainter& painter)
{
    const double opacity = AbsoluteOpacity();
    painter.setPen(QPen(ToQColor(stroke_, opacity), 1.0));
    painter.drawLine(QPointF(0, 0), QPointF(Width(), Height()));
}

void TCanvas::DrawLine(TPointF from, TPointF to, double opacity)
{
    painter_.setPen(QPen(ToQColor(Stroke.Color, opacity * opacity_), Stroke.Thickness));
    painter_.drawLine(QPointF(from.X, from.Y), QPointF(to.X, to.Y));
}

TPanel::TPanel(TComponent* owner) : TControl(owner) { SetSize(120, 100); }

void TPanel::PaintFace(QPainter& painter, double opacity)
{
    const QRectF r = LocalRect();
    painter.fillRect(r, ToQColor(TAlphaColors::White, opacity));
    painter.setPen(QPen(ToQColor(TAlphaColors::LightGrey, opacity), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    if (OnPaint) {
        TCanvas canvas(painter, opacity);
        OnPaint(this, canvas, r);
    }
}

void TPanel::Paint(QPainter& painter)
{
    const double opacity = AbsoluteOpacity();
    const QTransform device = painter.deviceTransform();
    // A plain face is two fills; a painted one (the exercise-book grid: dozens
    // of thin smoothed lines) is drawn once and then copied, every frame. The
    // copy is drawn at whole pixels and holds the panel's fraction of a pixel,
    // so it gives the pixels drawing here gives (a faint line's edge may differ
    // by one level of 255, where the target's clip rounds it differently).
    if (!OnPaint || device.type() > QTransform::TxScale || painter.opacity() != 1.0) {
        face_ = {};  // drawn directly: nothing to keep
        PaintFace(painter, opacity);
        return;
    }
    constexpr double kSpill = 2;  // device pixels the smoothed edges and line ends may reach past the box
    const QRect pixels = device.mapRect(LocalRect()).adjusted(-kSpill, -kSpill, kSpill, kSpill).toAlignedRect();
    const QTransform toImage = device * QTransform::fromTranslate(-pixels.left(), -pixels.top());
    const int hints = int(painter.renderHints());
    if (face_.stale || face_.image.size() != pixels.size() || face_.toImage != toImage || face_.opacity != opacity ||
        face_.hints != hints) {
        if (face_.image.size() != pixels.size())
            face_.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (const QPaintDevice* target = painter.device(); target && target->logicalDpiY() > 0)
            SetImageDpi(face_.image, target->logicalDpiY());
        face_.image.fill(Qt::transparent);
        QPainter p(&face_.image);
        p.setRenderHints(painter.renderHints());
        p.setTransform(toImage);
        PaintFace(p, opacity);
        p.end();
        face_.toImage = toImage;
        face_.opacity = opacity;
        face_.hints = hints;
        face_.stale = false;
    }
    painter.save();
    painter.resetTransform();  // device pixels; the painter's clip stays as it was
    // Pixel for pixel, so smoothing changes nothing; with it on, Qt would take its
    // filtering path and hand the copy to worker threads on every frame.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(pixels.topLeft(), face_.image);
    painter.restore();
}

}  // namespace platform
