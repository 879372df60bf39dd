#pragma once
// A repeating timer on the runtime's clock. It fires about every Interval
// milliseconds while enabled; a late tick is not caught up.
#include "clock.h"
#include "component.h"

#include <functional>
#include <optional>

namespace platform {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    void SetOnTimer(TNotifyEvent handler);

    TNotifyEvent OnTimer;
    void Fire();

    // Asked only by a replay on a standing clock (Runtime::SkipWhatChangesNothing):
    // the earliest moment of the runtime's clock at which a beat could change
    // anything; beats before it may be passed over. Unset (or nothing): every
    // beat counts.
    std::function<std::optional<Nanoseconds>()> QuietUntil;

private:
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace platform
