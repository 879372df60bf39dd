/*
 * Holds a glow's settings and its link to one parent control, and draws the soft frame. Setters
 * store a value and then tell the parent through Changed, which does nothing while there is no
 * parent.
 */
#include "glow_effect.h"

#include "control.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

TGlowEffect::TGlowEffect(TComponent* owner) : TComponent(owner) {}

// Detaches from the parent, which would otherwise still list a destroyed effect.
TGlowEffect::~TGlowEffect() { SetParent(nullptr); }

void TGlowEffect::SetParent(TControl* parent)
{
    if (parent == parent_) return;
    if (parent_) parent_->DetachEffect(this);
    parent_ = parent;
    if (parent_) parent_->AttachEffect(this);
}

void TGlowEffect::Changed()
{
    if (parent_) parent_->EffectChanged();
}

void TGlowEffect::SetEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    Changed();
}

void TGlowEffect::SetGlowColor(TAlphaColor c)
{
    if (c == color_) return;
    color_ = c;
    Changed();
}

void TGlowEffect::SetSoftness(double s)
{
    // std::clamp would let a NaN through, so non-finite values leave the old setting in place.
    if (!std::isfinite(s)) return;
    softness_ = std::clamp(s, 0.0, 1.0);
    Changed();
}

void TGlowEffect::SetOpacity(double o)
{
    if (!std::isfinite(o)) return;
    opacity_ = std::clamp(o, 0.0, 1.0);
    Changed();
}

void TGlowEffect::PaintFrame(QPainter& painter, const QRectF& rect, double controlOpacity) const
{
    // Concentric rounded frames, fading outwards: a cheap soft halo.
    const double alpha = opacity_ * controlOpacity;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const int rings = 4;
    for (int i = rings; i >= 1; --i) {
        // Outermost ring first: i = 4 grows the frame by 8 at 0.15 of alpha, i = 1 by 2 at 0.6.
        // Pens 3 wide, 2 apart, overlap without gaps.
        const double grow = kFrameMargin * i / rings;
        QPen pen(ToQColor(color_, alpha * (1.0 - (i - 1.0) / rings) * 0.6), kFrameMargin / rings + 1);
        painter.setPen(pen);
        painter.drawRoundedRect(rect.adjusted(-grow, -grow, grow, grow), 4 + grow, 4 + grow);
    }
    painter.restore();
}

}  // namespace platform
