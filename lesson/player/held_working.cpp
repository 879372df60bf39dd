#include "held_working.h"

#include "platform/float_animation.h"

#include <algorithm>

namespace tarnby {

// A component the held label owns, so the label's freeing frees it too.
class HeldWorking::Mark : public platform::TComponent {
public:
    Mark(platform::TLabel* label, HeldWorking& list) : TComponent(label), list_(&list) {}
    ~Mark() override
    {
        if (list_) list_->Forget(this);
    }
    void Detach() { list_ = nullptr; }

private:
    HeldWorking* list_;
};

HeldWorking::~HeldWorking() { Release(Give::AtOnce); }

void HeldWorking::Hold(const std::vector<platform::TLabel*>& labels)
{
    std::vector<Held> kept;
    for (const Held& h : held_)
        if (std::find(labels.begin(), labels.end(), h.label) != labels.end()) kept.push_back(h);
    std::erase_if(held_, [&](const Held& h) { return std::find(labels.begin(), labels.end(), h.label) != labels.end(); });
    Release(Give::Fading);
    held_ = std::move(kept);
    for (platform::TLabel* label : labels) {
        if (!label || std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.label == label; }))
            continue;
        held_.push_back({label, new Mark(label, *this), label->Visible(), label->Opacity()});
        label->SetVisible(true);
        label->SetOpacity(1.0);
    }
}

void HeldWorking::Release(Give how)
{
    std::vector<Held> held = std::move(held_);
    held_.clear();
    for (const Held& h : held) {
        h.mark->Detach();
        delete h.mark;
        if (how == Give::AtOnce || !h.wasVisible) {
            h.label->SetOpacity(h.opacity);
            h.label->SetVisible(h.wasVisible);
            continue;
        }
        // Owned by the label, so it goes with it; it frees nothing else when done.
        auto* fade = new platform::TFloatAnimation(h.label);
        fade->SetParent(h.label);
        fade->SetPropertyName(QStringLiteral("Opacity"));
        fade->SetStartFromCurrent(true);
        fade->SetStopValue(h.opacity);
        fade->SetDuration(kFadeSeconds);
        fade->SetEnabled(true);
    }
}

void HeldWorking::Forget(Mark* mark)
{
    std::erase_if(held_, [&](const Held& h) { return h.mark == mark; });
}

}  // namespace tarnby
