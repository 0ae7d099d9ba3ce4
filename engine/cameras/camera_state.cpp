/*
 * Interpolates lenses and whole camera states by a weight t, filling in a lens that one side
 * lacks.
 */
#include "engine/cameras/camera_state.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

void Lens::Describe(TypeBuilder<Lens>& t) {
  t.Field<&Lens::fieldOfView>("fieldOfView").Range(0.01, 179.9);
  t.Field<&Lens::nearClip>("nearClip");
  t.Field<&Lens::farClip>("farClip");
}

Lens BlendLenses(const Lens& a, const Lens& b, float t) {
  return {glm::mix(a.fieldOfView, b.fieldOfView, t), glm::mix(a.nearClip, b.nearClip, t),
          glm::mix(a.farClip, b.farClip, t)};
}

CameraState BlendStates(const CameraState& a, const CameraState& b, float t, const std::optional<Lens>& missingLens) {
  CameraState out;
  out.position = glm::mix(a.position, b.position, t);
  out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
  if (a.lens || b.lens) {
    // value_or evaluates its argument even when missingLens is set; the enclosing test makes that
    // dereference valid. If only a has a lens, with field of view 40, a missingLens of 60 gives 50
    // at t 0.5; without missingLens it stays 40.
    const Lens from = a.lens ? *a.lens : missingLens.value_or(*b.lens);
    const Lens to = b.lens ? *b.lens : missingLens.value_or(*a.lens);
    out.lens = BlendLenses(from, to, t);
  }
  return out;
}

}  // namespace engine
