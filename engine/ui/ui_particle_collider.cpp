#include "engine/ui/ui_particle_collider.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

UiRect UiParticleCollider::WorldRect() const {
  RectTransform* rect = GetComponent<RectTransform>();
  return rect ? rect->WorldRect() : UiRect{Vec2(GetTransform().Position()), Vec2(0.0f)};
}

void UiParticleCollider::ReportCollisions(UiParticleSystem& system, int collisions) {
  // A receiver may destroy components of this object; the ones gone by their turn are skipped.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : Owner().Components()) {
    if (dynamic_cast<UiParticleCollisionReceiver*>(component.get())) receivers.emplace_back(component.get());
  }
  for (const Ref<Component>& receiver : receivers) {
    if (receiver && receiver->IsAlive())
      dynamic_cast<UiParticleCollisionReceiver*>(receiver.Get())->OnUiParticleCollision(system, collisions);
  }
}

}  // namespace engine
