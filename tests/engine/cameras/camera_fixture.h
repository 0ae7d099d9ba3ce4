#pragma once
// A runtime with a rendering camera driven by a brain, and helpers to place
// virtual cameras and targets.

#include <gtest/gtest.h>

#include <string>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/mixing_camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace camera_test {

/// One world per test case; tables build one per row.
struct CameraWorld {
  static constexpr double kFrame = 0.25;  // exact in binary

  CameraWorld() {
    engine::SceneObject& main = runtime.CreateObject("Main Camera");
    camera = &main.AddComponent<engine::Camera>();
    brain = &main.AddComponent<engine::CameraBrain>();
    brain->defaultBlend = {.style = engine::CameraBlendStyle::Linear, .duration = 1.0f, .customCurve = {}};
  }

  /// A virtual camera with no body or aim, posed at position.
  engine::VirtualCamera& Shot(const std::string& name, int priority, engine::Vec3 position,
                              engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = parent ? runtime.CreateChild(*parent, name) : runtime.CreateObject(name);
    object.GetTransform().SetPosition(position);
    engine::VirtualCamera& shot = object.AddComponent<engine::VirtualCamera>();
    shot.priority = priority;
    return shot;
  }
  engine::SceneObject& Target(const std::string& name, engine::Vec3 position) {
    engine::SceneObject& object = runtime.CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  void Frames(int count) { runtime.RunFrames(count, kFrame); }
  engine::Vec3 Shown() const { return brain->GetTransform().Position(); }
  std::string LiveName() const { return brain->ActiveCamera() ? brain->ActiveCamera()->Owner().Name() : "none"; }

  engine::Runtime runtime;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};

struct CameraFixture : testing::Test, CameraWorld {};

/// Two vectors equal within tolerance on every axis: EXPECT_TRUE(Near(a, b)).
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  const engine::Vec3 gap = glm::abs(actual - expected);
  if (gap.x <= tolerance && gap.y <= tolerance && gap.z <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace camera_test
