#pragma once
// MixingCamera: a shot mixed from the virtual cameras on its direct child
// objects, each with a weight. It updates its children itself; they are not
// candidates for the brain while the mixing camera is active.

#include <cstddef>
#include <vector>

#include "engine/cameras/virtual_camera_base.h"
#include "engine/scene/reflection.h"

namespace engine {

class MixingCamera final : public VirtualCameraBase {
 public:
  static void Describe(TypeBuilder<MixingCamera>& t);

  /// The camera of each direct child object that has one, in sibling order,
  /// inactive ones included (indices stay put when a child is switched off).
  std::vector<VirtualCameraBase*> ChildCameras() const;

  /// The weight of child camera `index`; 0 for an index without one.
  float Weight(std::size_t index) const;
  /// Negative and non-finite weights are stored as 0.
  void SetWeight(std::size_t index, float weight);

  /// Also sets it on every child camera.
  void SetPreviousStateValid(bool valid) override;

  /// Weights by child index. Positions and lenses mix by weight over the active
  /// children; when their weights add up to 0 the first active child is used.
  std::vector<float> weights;

 protected:
  CameraState ComputeState(Vec3 worldUp, float deltaTime) override;

 private:
  std::vector<VirtualCameraBase*> mixed_;  // scratch of ComputeState: steady frames allocate nothing
};

}  // namespace engine
