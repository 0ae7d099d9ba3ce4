#pragma once
// SceneEnvironment: lets a scene file author the render environment (sky,
// ambient light, linear fog). Enabling it writes its fields into the
// runtime's RenderEnvironment; later edits take effect through Apply.
// Disabling it leaves the environment as it is.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class SceneEnvironment final : public Component {
 public:
  static void Describe(TypeBuilder<SceneEnvironment>& t);

  void OnEnable() override { Apply(); }

  /// Writes the fields into the runtime's RenderEnvironment now.
  void Apply();

  /// None: cameras that clear to the sky show their background colour.
  std::shared_ptr<Material> sky;
  Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};
  bool fogEnabled = false;
  Color fogColor{0.75f, 0.85f, 0.95f, 1.0f};
  float fogStart = 20.0f;
  float fogEnd = 120.0f;
};

}  // namespace engine
