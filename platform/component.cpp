/*
 * Keeps each component listed with its owner from construction to destruction, so either of the
 * two may be deleted first.
 */
#include "component.h"

#include <algorithm>

namespace platform {

TComponent::TComponent(TComponent* owner) : runtime_(owner->runtime()), owner_(owner)
{
    owner_->components_.push_back(this);
}

TComponent::TComponent(Runtime& runtime) : runtime_(runtime) {}

TComponent::~TComponent()
{
    // Done while components_ still exists, since each child's destructor erases itself from it.
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents()
{
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;  // its destructor removes it from components_
    }
}

}  // namespace platform
