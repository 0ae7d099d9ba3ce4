#pragma once
// MoneyPlayer: one bill of the money pile. Holds the spring state of its sway
// and the renderer the pile switches off while it draws merged meshes.

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class MoneyPlayer final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MoneyPlayer>& t) {
    t.Field<&MoneyPlayer::meshRenderer>("meshRenderer");
    t.Field<&MoneyPlayer::PositionVelocity>("PositionVelocity").RuntimeOnly();
  }

  /// The bill's own renderer (mesh and material); none: the bill draws nothing of its own.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float PositionVelocity = 0.0f;
};
