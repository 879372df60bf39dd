#pragma once
// A picture in a light frame, scaled to fit and centred.
#include "control.h"
#include "pixel_cache.h"

#include <QImage>

namespace platform {

class TImageControl : public TControl {
public:
    explicit TImageControl(TComponent* owner);
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    void Paint(QPainter& painter) override;
    bool CutsExactly() const override { return !HasEnabledGlow(); }  // a pixel copy; a glow's frame is smoothed

protected:
    void ContentChanged() override { pixels_.Invalidate(); }

private:
    void PaintPicture(QPainter& painter, double opacity) const;

    QImage image_;
    PixelCache pixels_;  // the picture scaled to the device, as last drawn
};

}  // namespace platform
