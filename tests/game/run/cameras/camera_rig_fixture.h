/*
 * Gives camera tests a CameraRigWorld, which wires a CameraSystem by hand while its root object is
 * off and then switches the root on, so the system starts with its fields bound. Tables of member
 * pointers name the cameras and tie each to its target, and construction, OnCameras and
 * AllCamerasOn all walk them. CameraRig adds the gtest base for TEST_F; a test that needs a fresh
 * rig per case creates the world directly.
 */
#pragma once
// A camera rig built in code: every camera of a CameraSystem on its own object
// (a transposer following its target), the follow-mix camera with its two
// views, the four targets and the camera curves, under a brain that films it.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/mixing_camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "game/run/cameras/camera_system.h"

namespace cameras_test {

/// No runner, typed so that the runner-reading overloads are chosen.
inline constexpr const RunnerFraming* NO_RUNNER = nullptr;

using CameraField = engine::Ref<engine::VirtualCamera> CameraSystem::*;
using TargetField = engine::Ref<engine::SceneObject> CameraSystem::*;

// The names become object names and the strings in OnCameras. The order is also the one AllCams is
// checked against, so a new camera must take the same place in both. followMixCam is a PelkoMixCam
// and cannot be held by a CameraField, which is why it is handled apart below.
inline const std::pair<const char*, CameraField> CAMERA_FIELDS[] = {
    {"startCam", &CameraSystem::startCam},
    {"boardFollowCam", &CameraSystem::boardFollowCam},
    {"crashCam", &CameraSystem::crashCam},
    {"stackCam", &CameraSystem::stackCam},
    {"gameDoneCam", &CameraSystem::gameDoneCam},
    {"playerWinEnterCam", &CameraSystem::playerWinEnterCam},
    {"playerWinCam", &CameraSystem::playerWinCam},
    {"playerWinGameDoneCam", &CameraSystem::playerWinGameDoneCam},
    {"bonusFollowCam", &CameraSystem::bonusFollowCam},
    {"bonusGoalIdleCam", &CameraSystem::bonusGoalIdleCam},
    {"shopCam", &CameraSystem::shopCam},
};

/// Which camera follows which target.
inline TargetField FollowOf(const std::string& camera) {
  if (camera == "playerWinEnterCam" || camera == "playerWinCam" || camera == "playerWinGameDoneCam") {
    return &CameraSystem::playerWinTarget;
  }
  if (camera == "stackCam") return &CameraSystem::stackTarget;
  // The other seven cameras, such as startCam and shopCam, share this target.
  return &CameraSystem::followTarget;
}

struct CameraRigWorld {
  static constexpr double FRAME = 0.25;  // exact in binary

  CameraRigWorld() {
    engine::SceneObject& main = runtime.CreateObject("Main Camera");
    main.AddComponent<engine::Camera>();
    brain = &main.AddComponent<engine::CameraBrain>();

    engine::SceneObject& root = runtime.CreateObject("Rig");
    // The system reports unset fields when its object is switched on, so the root stays off until
    // everything below is bound.
    root.SetActive(false);
    system = &root.AddComponent<CameraSystem>();
    // Targets come before cameras: Shot stores the target reference in the camera's follow, and a
    // camera made earlier would get an empty one.
    for (const auto& [name, field] :
         {std::pair{"followTarget", &CameraSystem::followTarget}, std::pair{"boardLookAt", &CameraSystem::boardLookAt},
          std::pair{"stackTarget", &CameraSystem::stackTarget},
          std::pair{"playerWinTarget", &CameraSystem::playerWinTarget}}) {
      system->*field = engine::Ref<engine::SceneObject>(&runtime.CreateChild(root, name));
    }
    for (const auto& [name, field] : CAMERA_FIELDS) {
      system->*field = engine::Ref<engine::VirtualCamera>(&Shot(root, name, system->*FollowOf(name)));
    }
    engine::SceneObject& mix = runtime.CreateChild(root, "followMixCam");
    // The mixer sits on the same object as PelkoMixCam, which logs an error and does nothing
    // without one.
    mixing = &mix.AddComponent<engine::MixingCamera>();
    system->followMixCam = engine::Ref<PelkoMixCam>(&mix.AddComponent<PelkoMixCam>());
    // The order of creation matters: closeView is the mixer's child 0 and wideView child 1, the
    // indexes that tests pass to Weight and SetWeight.
    closeView = &Shot(mix, "closeView", system->followTarget);
    wideView = &Shot(mix, "wideView", system->followTarget);
    wideView->body.followOffset = {0.0f, 10.0f, -12.0f};

    system->variables = std::make_shared<Variables>();
    // Straight from mix 0 with no bills to 1 at 60 bills.
    constexpr float slope = 1.0f / 60.0f;
    // The tangents equal the slope between the two keys, which keeps the curve a line: 15 bills
    // give 0.25.
    system->variables->camera.stackHeightToFollowMix =
        engine::AnimationCurve({{0.0f, 0.0f, slope, slope}, {60.0f, 1.0f, slope, slope}});
    // Straight from 2 at height 0 to 12 at height 10, held outside.
    system->variables->camera.stackCountToFollowOffset =
        engine::AnimationCurve({{0.0f, 2.0f, 1.0f, 1.0f}, {10.0f, 12.0f, 1.0f, 1.0f}});
    root.SetActive(true);
  }

  // Puts a camera at a fixed offset from its target, whichever way the target faces. A target at
  // (40, 0, 300) gives a camera at (40, 5, 292). Damping is left as it is, so a test that needs it
  // sets it.
  engine::VirtualCamera& Shot(engine::SceneObject& parent, const std::string& name,
                              const engine::Ref<engine::SceneObject>& target) {
    engine::SceneObject& object = runtime.CreateChild(parent, name);
    auto& camera = object.AddComponent<engine::VirtualCamera>();
    camera.follow = target;
    camera.body.kind = engine::CameraBodyKind::Transposer;
    camera.body.binding = engine::TransposerBinding::WorldSpace;
    camera.body.followOffset = {0.0f, 5.0f, -8.0f};
    // Fog changes only cameras with a lens of their own.
    camera.useLens = true;
    return camera;
  }

  /// The names of the rig's cameras whose objects are on.
  std::set<std::string> OnCameras() const {
    std::set<std::string> on;
    for (const auto& [name, field] : CAMERA_FIELDS) {
      // ActiveSelf ignores the parent, so the answer stays the same while the whole rig is hidden.
      if ((system->*field)->Owner().ActiveSelf()) on.insert(name);
    }
    if (system->followMixCam->Owner().ActiveSelf()) on.insert("followMixCam");
    return on;
  }

  void AllCamerasOn() {
    for (const auto& [name, field] : CAMERA_FIELDS) (system->*field)->Owner().SetActive(true);
    system->followMixCam->Owner().SetActive(true);
  }

  void Frames(int count) { runtime.RunFrames(count, FRAME); }

  // Holds the objects that the pointers below refer to, so they are good only as long as this
  // world lives.
  engine::Runtime runtime;
  engine::CameraBrain* brain = nullptr;
  CameraSystem* system = nullptr;
  engine::MixingCamera* mixing = nullptr;
  engine::VirtualCamera* closeView = nullptr;
  engine::VirtualCamera* wideView = nullptr;
};

struct CameraRig : testing::Test, CameraRigWorld {};

}  // namespace cameras_test
