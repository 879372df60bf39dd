#pragma once
// A column's working kept on the grid while step-by-step waits at the column's
// stop. A straight play fades the working as the column's result is written;
// a teacher who stops there stops to talk about that working, so while the
// lesson waits it stands in full, and when the lesson goes on it fades.
//
// Nothing of the job table changes: the held labels are shown over what the
// table left, and given back to it (at once before a replay, with a short fade
// when the lesson plays on). A held label that is freed meanwhile (the grid
// cleared) is simply forgotten.
#include "platform/label.h"

#include <vector>

namespace tarnby {

class HeldWorking {
public:
    HeldWorking() = default;
    ~HeldWorking();
    HeldWorking(const HeldWorking&) = delete;
    HeldWorking& operator=(const HeldWorking&) = delete;

    // Shows these labels in full (those not already held), with a fade given
    // back for each label that was held before and is not now.
    void Hold(const std::vector<platform::TLabel*>& labels);
    enum class Give { AtOnce, Fading };
    void Release(Give how);
    bool Holding() const { return !held_.empty(); }

    // How long the working takes to fade once the lesson goes on.
    static constexpr double kFadeSeconds = 0.6;

private:
    class Mark;
    struct Held {
        platform::TLabel* label;
        Mark* mark;  // owned by the label: tells this list when the label is freed
        bool wasVisible;
        double opacity;
    };
    void Forget(Mark* mark);
    std::vector<Held> held_;
};

}  // namespace tarnby
