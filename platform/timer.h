#pragma once
// A repeating timer on the runtime's clock. It fires about every Interval
// milliseconds while enabled; a late tick is not caught up.
#include "component.h"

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

private:
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace platform
