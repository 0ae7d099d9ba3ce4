#pragma once
// RenderEnvironment: the scene-wide look the renderer reads every frame: the
// sky, the ambient light and linear fog. Plain data; level code sets it.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/runtime.h"

namespace engine {

class RenderEnvironment final : public RuntimeService {
 public:
  explicit RenderEnvironment(Runtime&) {}
  static RenderEnvironment& Of(Runtime& runtime) { return runtime.Service<RenderEnvironment>(); }

  /// Drawn behind everything by cameras that clear to the sky: a SkyMaterial
  /// gives its gradient, another material its colour. nullptr: the camera's
  /// background colour.
  std::shared_ptr<Material> sky;
  Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};

  bool fogEnabled = false;
  Color fogColor{0.75f, 0.85f, 0.95f, 1.0f};
  float fogStart = 20.0f;  // distance from the camera at which fog begins
  float fogEnd = 120.0f;   // distance at which fog hides everything

  /// How much of the surface colour remains at distance (1 near, 0 fully fogged).
  /// 1 everywhere with fog off; with fogEnd at or before fogStart the fog starts
  /// at full strength at fogStart.
  float FogVisibility(float distance) const;
};

}  // namespace engine
