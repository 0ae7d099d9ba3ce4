/*
 * Forwards a component's lookups to its owner and tells the runtime when a change of the enabled
 * flag alters what is active.
 */
#include "engine/scene/component.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Runtime& Component::GetRuntime() const { return owner_->GetRuntime(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or under an inactive object, just the flag changes and no hook is triggered.
  if (!owner_ || !IsAlive() || !awoken_ || !owner_->ActiveInHierarchy()) return;
  Runtime& runtime = owner_->GetRuntime();
  if (enabled) {
    runtime.EnableComponent(*this);
  } else if (inEnabledState_) {
    runtime.DisableComponent(*this);
  }
}

}  // namespace engine
