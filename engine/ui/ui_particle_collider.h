#pragma once
// UiParticleCollider: the rectangle of a UI element (its RectTransform) that
// canvas particles aimed at it hit. Each hit is a collision event; the
// UiParticleCollisionReceiver components on the collider's object receive
// them, one call per particle system and frame with the number of hits.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiParticleSystem;

class UiParticleCollisionReceiver {
 public:
  virtual ~UiParticleCollisionReceiver() = default;
  virtual void OnUiParticleCollision(UiParticleSystem& system, int collisions) = 0;
};

class UiParticleCollider final : public Component {
 public:
  static void Describe(TypeBuilder<UiParticleCollider>& /*t*/) {}

  /// The hit rectangle in world x/y (screen pixels under a canvas).
  UiRect WorldRect() const;
  /// Tells the receivers on this object.
  void ReportCollisions(UiParticleSystem& system, int collisions);
};

}  // namespace engine
