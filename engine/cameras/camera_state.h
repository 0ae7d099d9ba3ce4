#pragma once
// CameraState: what a virtual camera gives the camera it drives — a world pose
// and, when it has its own, a lens.

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace engine {

struct Lens {
  static void Describe(TypeBuilder<Lens>& t);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  bool operator==(const Lens&) const = default;
};

struct CameraState {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::optional<Lens> lens;  // none: the driven camera keeps its own lens
};

/// The lens at t between a (0) and b (1), each value blended linearly.
Lens BlendLenses(const Lens& a, const Lens& b, float t);

/// The state at t between a (0) and b (1): position linearly, rotation along the
/// shortest arc, lens linearly. A missing lens reads as missingLens when given,
/// else as the other state's lens; the result has a lens when either state has one.
CameraState BlendStates(const CameraState& a, const CameraState& b, float t,
                        const std::optional<Lens>& missingLens = std::nullopt);

}  // namespace engine
