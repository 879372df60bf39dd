/*
 * Shows chosen labels in full over what the job table left, remembering each one's earlier
 * visibility and opacity. Hold gives back through Release what is no longer wanted, then takes on
 * the new labels. Release restores a label at once or lets its fade run again, provided
 * StillInTable confirms its entry.
 */
#include "held_working.h"

#include "timeline/uf_AnimationEffect.h"

#include <algorithm>

namespace tarnby {

using namespace uf_AnimationEffect;

bool HeldWorking::StillInTable(const Held& h)
{
    // The range test comes first, since it guards the array reads; jobs count from 1.
    return h.hideJob >= 1 && h.hideJob <= Animation_JobCounter &&
           Animation_JobType[h.hideJob] == Animation_JobType_isHideLabel &&
           Animation_JobParent[h.hideJob] == h.label && Animation_Hide[h.hideJob] == h.fade;
}

void HeldWorking::Hold(const std::vector<int>& hideJobs)
{
    const auto wanted = [&](const Held& h) {
        return std::find(hideJobs.begin(), hideJobs.end(), h.hideJob) != hideJobs.end() && StillInTable(h);
    };
    // Labels already held keep their first snapshot: taken again now, it would record the hold's
    // own full opacity as the state to give back.
    std::vector<Held> kept;
    std::copy_if(held_.begin(), held_.end(), std::back_inserter(kept), wanted);
    std::erase_if(held_, wanted);
    Release(Give::Fading);
    held_ = std::move(kept);
    for (int z : hideJobs) {
        if (z < 1 || z > Animation_JobCounter || Animation_JobType[z] != Animation_JobType_isHideLabel) continue;
        auto* label = dynamic_cast<platform::TLabel*>(Animation_JobParent[z]);
        if (!label || std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.hideJob == z; }))
            continue;
        held_.push_back({z, label, Animation_Hide[z], label->Visible(), label->Opacity()});
        if (Animation_Hide[z]) Animation_Hide[z]->SetEnabled(false);  // so that going on starts it again
        label->SetVisible(true);
        label->SetOpacity(1.0);
    }
}

void HeldWorking::Release(Give how)
{
    std::vector<Held> held = std::move(held_);
    held_.clear();
    for (const Held& h : held) {
        if (!StillInTable(h)) continue;  // the table has been made anew: nothing of it is held
        if (how == Give::Fading && h.fade && h.wasVisible) {
            h.fade->SetEnabled(true);  // from full to where the straight play left it
            continue;
        }
        h.label->SetOpacity(h.opacity);
        h.label->SetVisible(h.wasVisible);
        if (h.fade) h.fade->SetEnabled(true);  // enabled, as the job left it
        // Enabling may have restarted the fade, so it is taken straight to its end.
        if (h.fade && h.fade->Running()) h.fade->Advance(h.fade->EndsAt());
    }
}

}  // namespace tarnby
