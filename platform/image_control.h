#pragma once
// A picture in a light frame, scaled to fit and centred.
#include "control.h"

#include <QImage>

namespace platform {

class TImageControl : public TControl {
public:
    explicit TImageControl(TComponent* owner);
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    void SetCanFocus(bool on) { canFocus_ = on; }
    void Paint(QPainter& painter) override;

private:
    QImage image_;
    bool canFocus_ = true;
};

}  // namespace platform
