#pragma once
// A column's working kept on the grid while step-by-step waits at the column's
// stop. A straight play fades the working as the column's result is written;
// a teacher who stops there stops to talk about that working, so while the
// lesson waits it stands in full, and when the lesson goes on it fades as the
// straight play faded it.
//
// Nothing is added to the grid or the job table: the held labels are shown
// over what the table left and given back to it, at once before a replay,
// through their own hide jobs' fades when the lesson plays on. A held label is
// only touched while its hide job still names it (a new question renumbers
// the table).
#include "platform/float_animation.h"
#include "platform/label.h"

#include <vector>

namespace tarnby {

class HeldWorking {
public:
    HeldWorking() = default;
    HeldWorking(const HeldWorking&) = delete;
    HeldWorking& operator=(const HeldWorking&) = delete;

    // Shows in full the labels these hide jobs fade; a label held before and
    // not now is given back with a fade.
    void Hold(const std::vector<int>& hideJobs);
    enum class Give { AtOnce, Fading };
    void Release(Give how);
    bool Holding() const { return !held_.empty(); }

private:
    struct Held {
        int hideJob;
        platform::TLabel* label;
        platform::TFloatAnimation* fade;
        bool wasVisible;
        double opacity;
    };
    // Whether the job table still holds this label and its fade at its hide job.
    static bool StillInTable(const Held& h);
    std::vector<Held> held_;
};

}  // namespace tarnby
