/*
 * Moves one property of the parent control between two values by the clock. Start fixes the first
 * value and the time and registers with the runtime; Advance then writes values until the time is
 * up, and Stop unregisters. Enabled and running are separate: a finished animation stays enabled.
 */
#include "float_animation.h"

#include "runtime.h"

#include <cmath>

namespace platform {

TFloatAnimation::TFloatAnimation(TComponent* owner) : TComponent(owner) {}

TFloatAnimation::~TFloatAnimation()
{
    Stop();
    SetParent(nullptr);
}

void TFloatAnimation::SetParent(TControl* parent)
{
    if (parent == parent_) return;
    // Stopped before the parent changes; the new parent does not start it again, even while it is
    // enabled.
    Stop();
    if (parent_) parent_->DetachAnimation(this);
    parent_ = parent;
    if (parent_) parent_->AttachAnimation(this);
}

void TFloatAnimation::SetPropertyName(const QString& name)
{
    propertyName_ = name;
    property_ = PropertyFromName(name);
}

void TFloatAnimation::SetEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    if (on)
        Start();
    else
        Stop();
}

void TFloatAnimation::Start()
{
    if (!parent_ || !parent_->Visible() || property_ == TAnimatedProperty::None) return;
    from_ = startFromCurrent_ ? parent_->GetAnimated(property_) : startValue_;
    // NaN and negative durations are treated as none at all.
    if (!(duration_ >= kMinimumDuration) || !std::isfinite(duration_)) {
        Apply(stopValue_);
        return;
    }
    running_ = true;
    startedAt_ = runtime().Elapsed();
    length_ = FromSeconds(duration_);
    Apply(from_);
    runtime().AnimationStarted(this);
}

void TFloatAnimation::Stop()
{
    if (!running_) return;
    running_ = false;
    runtime().AnimationStopped(this);
}

void TFloatAnimation::Advance(Nanoseconds now)
{
    if (!running_) return;
    const Nanoseconds passed = now - startedAt_;
    if (passed >= length_) {
        // Stopping first means the animation no longer counts as running when the control receives
        // the last value.
        Stop();
        Apply(stopValue_);
        return;
    }
    const double t = static_cast<double>(passed) / static_cast<double>(length_);
    // From 10 to 30 over 200 ms, 50 ms in: t is 0.25 and the value 15.
    Apply(from_ + (stopValue_ - from_) * t);
}

void TFloatAnimation::Apply(double value)
{
    if (parent_) parent_->SetAnimated(property_, value);
}

}  // namespace platform
