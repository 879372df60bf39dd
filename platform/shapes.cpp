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

void TRectangle::PaintBox(QPainter& painter, double opacity) const
{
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

void TRectangle::Paint(QPainter& painter)
{
    PaintGlowFrame(painter);
    const double opacity = AbsoluteOpacity();
    if (opacity <= 0.0) return;
    // One opaque colour all over (no border of another colour): filling is
    // cheaper than keeping a copy, which for a window-sized background is a
    // 3 MB image drawn three times over before the first frame.
    const bool plainFill = (fill_ >> 24) == 0xFF && opacity >= 1.0 && (thickness_ <= 0 || stroke_ == fill_);
    if (plainFill) {
        pixels_ = PixelCache();  // nothing kept
        painter.fillRect(LocalRect(), ToQColor(fill_, 1.0));
        return;
    }
    constexpr double kSpill = 1;  // device pixels a smoothed edge may reach past the box
    pixels_.Draw(painter, LocalRect(), opacity, kSpill,
                 [this](QPainter& p, double o) { PaintBox(p, o); });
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
    constexpr double kSpill = 2;  // device pixels the smoothed edges and line ends may reach past the box
    face_.Draw(painter, LocalRect(), AbsoluteOpacity(), kSpill,
               [this](QPainter& p, double opacity) { PaintFace(p, opacity); });
}

}  // namespace platform
