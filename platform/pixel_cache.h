#pragma once
// A control's drawing kept as an image in the device's own pixels and copied
// pixel for pixel on later frames. Qt draws such a copy in one pass; a smoothed
// line, a large translucent fill or a scaled picture it splits over worker
// threads and waits for, which costs more than the drawing itself on every
// frame. The copy holds the control's fraction of a pixel, so it gives the
// pixels drawing directly gives (a faint edge may differ by one level of 255
// where the target's clip rounds it differently).
#include <QImage>
#include <QTransform>
#include <functional>

class QPoint;

class QPainter;
class QRectF;

namespace platform {

// Draws the image with its top-left pixel on the device pixel `at`, pixel for
// pixel, whatever the painter's transform, including the device's own scale
// (display scaling: a device pixel ratio other than 1).
void DrawAtDevicePixel(QPainter& painter, QPoint at, const QImage& image);

class PixelCache {
public:
    // Draws `paint` (in the control's units, at the given opacity) through the
    // image when the painter moves and scales but does not turn and paints
    // opaquely; otherwise paints directly. On a window the first drawing is
    // direct too: the image is made when the control is drawn again. The image
    // is drawn again when the control's place on the device, the opacity or
    // the drawing hints change, or after Invalidate. `spill` is how far, in
    // device pixels, smoothed edges may reach past the box.
    void Draw(QPainter& painter, const QRectF& localRect, double opacity, double spill,
              const std::function<void(QPainter&, double opacity)>& paint);

    // The drawing changed: the next Draw draws it again.
    void Invalidate() { stale_ = true; }

private:
    // Drawn again in place when stale rather than made anew, so that a lesson
    // of many questions does not churn through large allocations.
    QImage image_;
    QTransform toImage_;  // local coordinates to the image's pixels
    double opacity_ = 0;
    int hints_ = 0;
    bool stale_ = true;
    bool drawnOnce_ = false;  // on a window
};

}  // namespace platform
