#pragma once
// Plain drawn controls: rectangles, lines and panels with a paint event.
#include "control.h"
#include "pixel_cache.h"

#include <QPointF>

namespace platform {

class TRectangle : public TControl {
public:
    explicit TRectangle(TComponent* owner);
    TAlphaColor FillColor() const { return fill_; }
    void SetFillColor(TAlphaColor c);
    TAlphaColor StrokeColor() const { return stroke_; }
    void SetStrokeColor(TAlphaColor c);
    double StrokeThickness() const { return thickness_; }
    void SetStrokeThickness(double t);
    void Paint(QPainter& painter) override;
    bool CutsExactly() const override { return !HasEnabledGlow(); }  // a fill or a pixel copy; a glow's frame is smoothed

protected:
    void ContentChanged() override { pixels_.Invalidate(); }

private:
    void PaintBox(QPainter& painter, double opacity) const;

    TAlphaColor fill_ = TAlphaColors::White;
    TAlphaColor stroke_ = TAlphaColors::Black;
    double thickness_ = 1.0;
    PixelCache pixels_;  // the fill and border as last drawn
};

// A line across its box from the top-left to the bottom-right corner.
class TLine : public TControl {
public:
    explicit TLine(TComponent* owner);
    TAlphaColor StrokeColor() const { return stroke_; }
    void SetStrokeColor(TAlphaColor c);
    void Paint(QPainter& painter) override;

private:
    TAlphaColor stroke_ = TAlphaColors::Black;
};

struct TPointF {
    double X = 0, Y = 0;
};

// What a paint handler draws with: a stroke and lines.
class TCanvas {
public:
    explicit TCanvas(QPainter& painter, double opacity) : painter_(painter), opacity_(opacity) {}
    struct TStroke {
        TAlphaColor Color = TAlphaColors::Black;
        double Thickness = 1.0;
    } Stroke;
    void DrawLine(TPointF from, TPointF to, double opacity);

private:
    QPainter& painter_;
    double opacity_;
};

using TPaintEvent = std::function<void(TObject* Sender, TCanvas& Canvas, const QRectF& ARect)>;

// A white panel with a light grey border; OnPaint draws over the face and
// under the panel's children, inside the panel's box. The face is kept as
// pixels and drawn again from them until Repaint is called (or the panel's
// size, opacity or scale on the device changes): a panel whose drawing depends
// on anything else calls Repaint when that changes.
class TPanel : public TControl {
public:
    explicit TPanel(TComponent* owner);
    TPaintEvent OnPaint;
    void Paint(QPainter& painter) override;
    bool CutsExactly() const override { return !HasEnabledGlow(); }  // a pixel copy; a glow's frame is smoothed

protected:
    void ContentChanged() override { face_.Invalidate(); }

private:
    void PaintFace(QPainter& painter, double opacity);

    PixelCache face_;  // the face and what OnPaint drew, as last drawn
};

}  // namespace platform
