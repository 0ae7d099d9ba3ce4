#pragma once
// Gift: the 3D gift box of the gift screens. Its renderers glow through their
// materials' "Illuminate" float while the box opens. Each renderer gets a
// material of its own at creation, so one box lighting up leaves every other
// user of the authored material as it is.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/tween/tween_handle.h"

class Gift final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Gift>& t);

  void Awake() override;
  /// highlight: each material's glow tweens to 1 over duration seconds; otherwise it is 0 at once.
  void Highlight(bool highlight, float duration);
  /// The glow of the first renderer's material (0 without renderers).
  float Illumination() const;

  std::vector<engine::Ref<engine::MeshRenderer>> renderers;

 private:
  void SetIllumination(float value);

  std::vector<engine::TweenHandle> tweens_;
};
