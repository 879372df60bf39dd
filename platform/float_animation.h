#pragma once
// A linear animation of one named property of its parent control. Its value is
// a function of the time since it started, so a late frame never slows it.
//
// Enabling starts it at once; disabling stops it where it is. It never starts
// while its parent is hidden, and because setting Enabled to the value it already
// has changes nothing, enabling it again later has no effect either. A duration
// below 1 ms jumps straight to StopValue. It never loops.
#include "clock.h"
#include "component.h"
#include "control.h"

namespace platform {

class TFloatAnimation : public TComponent {
public:
    static constexpr double kMinimumDuration = 0.001;

    explicit TFloatAnimation(TComponent* owner);
    ~TFloatAnimation() override;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);

    const QString& PropertyName() const { return propertyName_; }
    void SetPropertyName(const QString& name);
    double StartValue() const { return startValue_; }
    void SetStartValue(double v) { startValue_ = v; }
    double StopValue() const { return stopValue_; }
    void SetStopValue(double v) { stopValue_ = v; }
    bool StartFromCurrent() const { return startFromCurrent_; }
    void SetStartFromCurrent(bool on) { startFromCurrent_ = on; }
    double Duration() const { return duration_; }
    void SetDuration(double seconds) { duration_ = seconds; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Running() const { return running_; }
    // While running: the moment its duration is over (the first frame at or
    // after it writes the stop value and finishes it).
    Nanoseconds EndsAt() const { return startedAt_ + length_; }

    // Writes the value for the given time; finishes when the duration is over.
    void Advance(Nanoseconds now);
    void DetachFromRuntime() { running_ = false; }

private:
    void Start();
    void Stop();
    void Apply(double value);

    TControl* parent_ = nullptr;
    QString propertyName_;
    TAnimatedProperty property_ = TAnimatedProperty::None;
    double startValue_ = 0, stopValue_ = 0, duration_ = 0.2;
    bool startFromCurrent_ = false;
    bool enabled_ = false;
    bool running_ = false;
    double from_ = 0;
    Nanoseconds startedAt_ = 0;
    Nanoseconds length_ = 0;
};

}  // namespace platform
