#pragma once
// A glow around its parent control. A label draws the glow as a halo that
// follows its letters (see TLabel); other controls get a soft frame. Several
// glows on one control are independent: each is switched on and off by itself.
#include "colors.h"
#include "component.h"

#include <QRectF>

class QPainter;

namespace platform {

class TControl;

class TGlowEffect : public TComponent {
public:
    static constexpr double kFrameMargin = 8.0;

    explicit TGlowEffect(TComponent* owner);
    ~TGlowEffect() override;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    TAlphaColor GlowColor() const { return color_; }
    void SetGlowColor(TAlphaColor c);
    // 0 = a tight halo, 1 = a wide soft one.
    double Softness() const { return softness_; }
    void SetSoftness(double s);
    double Opacity() const { return opacity_; }
    void SetOpacity(double o);

    void PaintFrame(QPainter& painter, const QRectF& rect, double controlOpacity) const;

private:
    void Changed();

    TControl* parent_ = nullptr;
    bool enabled_ = true;
    TAlphaColor color_ = TAlphaColors::Gold;
    double softness_ = 0.4;
    double opacity_ = 0.9;
};

}  // namespace platform
