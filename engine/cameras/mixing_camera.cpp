/*
 * Updates the active child cameras and folds their states into one by a running weighted mean.
 * Weights belong to positions in the list of children that have a camera, so inactive children
 * keep their slot but are neither updated nor mixed.
 */
#include "engine/cameras/mixing_camera.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

void MixingCamera::Describe(TypeBuilder<MixingCamera>& t) {
  t.Base<VirtualCameraBase>();
  t.Field<&MixingCamera::weights>("weights");
}

namespace {

void GatherChildCameras(const SceneObject& owner, std::vector<VirtualCameraBase*>& out) {
  out.clear();
  for (const auto& child : owner.Children()) {
    if (VirtualCameraBase* camera = child->GetComponent<VirtualCameraBase>()) out.push_back(camera);
  }
}

}  // namespace

std::vector<VirtualCameraBase*> MixingCamera::ChildCameras() const {
  std::vector<VirtualCameraBase*> children;
  GatherChildCameras(Owner(), children);
  return children;
}

float MixingCamera::Weight(std::size_t index) const {
  if (index >= weights.size()) return 0.0f;
  const float weight = weights[index];
  // The weights field is public and reflected, so values can arrive without passing SetWeight and
  // are filtered again here.
  return std::isfinite(weight) && weight > 0.0f ? weight : 0.0f;
}

void MixingCamera::SetWeight(std::size_t index, float weight) {
  // Growing fills the gap with zeros: index 3 on an empty list stores three zeros before it.
  if (index >= weights.size()) weights.resize(index + 1, 0.0f);
  weights[index] = std::isfinite(weight) && weight > 0.0f ? weight : 0.0f;
}

void MixingCamera::SetPreviousStateValid(bool valid) {
  VirtualCameraBase::SetPreviousStateValid(valid);
  for (VirtualCameraBase* child : ChildCameras()) child->SetPreviousStateValid(valid);
}

CameraState MixingCamera::ComputeState(Vec3 worldUp, float deltaTime) {
  GatherChildCameras(Owner(), mixed_);
  const std::vector<VirtualCameraBase*>& children = mixed_;
  const VirtualCameraBase* first = nullptr;
  CameraState mixed;
  float total = 0.0f;
  Lens lens;
  float lensTotal = 0.0f;  // lenses mix over the children that have one
  for (std::size_t i = 0; i < children.size(); ++i) {
    VirtualCameraBase& child = *children[i];
    if (!child.IsActiveAndEnabled()) continue;
    // Runs before the weight test, so a child at weight 0 keeps its damping going and can still
    // serve as the fallback.
    child.UpdateState(worldUp, deltaTime);
    if (!first) first = &child;
    const float weight = Weight(i);
    if (weight <= 0.0f) continue;
    // A running weighted mean: each child pulls the mix by its share of the weight so far.
    const CameraState& state = child.State();
    // Weights 1, 1, 2 blend by 1/2 and then 2/4, which leaves shares of 1/4, 1/4 and 1/2.
    mixed = total == 0.0f ? state : BlendStates(mixed, state, weight / (total + weight));
    total += weight;
    if (state.lens) {
      lens = lensTotal == 0.0f ? *state.lens : BlendLenses(lens, *state.lens, weight / (lensTotal + weight));
      lensTotal += weight;
    }
  }
  if (total > 0.0f) {
    // BlendStates fills a missing lens from the other state, so a child without one would skew the
    // mix; the separate mean replaces it.
    mixed.lens = lensTotal > 0.0f ? std::optional<Lens>(lens) : std::nullopt;
    return mixed;
  }
  if (first) return first->State();
  return {GetTransform().Position(), GetTransform().Rotation(), std::nullopt};
}

}  // namespace engine
