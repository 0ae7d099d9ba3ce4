/*
 * Checks the authored camera rigs as content: their bindings, their framing, which camera each run
 * event makes live, and the blends between cameras. The fixture sets up a main camera with a brain
 * and loads the rig collection; each test then instantiates rigs from it into the same runtime.
 * Some tests read the instance's cameras directly, while others send it run events or ask the
 * brain for blends by camera name. The brain gets those blends from a rig, so a rig must be
 * instantiated before they are asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/mixing_camera.h"
#include "engine/cameras/virtual_camera_system.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "game/game_types.h"
#include "game/run/cameras/camera_system.h"
#include "game/run/cameras/camera_system_collection.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr const RunnerFraming* NO_RUNNER = nullptr;

// The authored rigs, instantiated the way the run mode does, under a brain.
struct CameraContent : public game_test::ShippedContentFixture<> {
  // A constructor cannot use ASSERT macros, so a failed load shows up only as a null collection,
  // which is why the tests assert it first.
  CameraContent() {
    engine::SceneObject& main = runtime.CreateObject("Main Camera");
    main.AddComponent<engine::Camera>();
    brain = &main.AddComponent<engine::CameraBrain>();
    collection = resources.Load<CameraSystemCollection>("Cameras/CameraSystemCollection");
  }

  // An empty reference gives null, so callers assert the result before use. Each call adds another
  // instance to the runtime, and earlier ones stay there beside it.
  CameraSystem* Instantiate(const engine::Ref<engine::SceneObject>& rig) {
    if (!rig) return nullptr;
    return runtime.Instantiate(*rig).GetComponent<CameraSystem>();
  }

  // Gives the name of the object that holds the chosen camera. With no camera chosen it gives
  // "none", so a failed check prints a readable name and nothing null is followed.
  std::string Live() {
    const engine::VirtualCameraBase* live = engine::VirtualCameraSystem::Of(runtime).ChooseLive();
    return live ? live->Owner().Name() : "none";
  }

  engine::CameraBrain* brain = nullptr;
  std::shared_ptr<CameraSystemCollection> collection;
};

// Walks up the parents starting from the object itself, so the root counts as inside. A null
// object gives false, which turns an unbound reference into a failed check and not a crash.
bool Inside(const engine::SceneObject* object, const engine::SceneObject& root) {
  for (; object; object = object->Parent()) {
    if (object == &root) return true;
  }
  return false;
}

TEST_F(CameraContent, BothRigsLoadWithEveryCameraAndTargetBoundInsideTheInstance) {
  ASSERT_TRUE(collection);
  for (const auto& rig : {collection->Standard(), collection->Closer()}) {
    ASSERT_TRUE(rig);
    SCOPED_TRACE(rig->Name());
    CameraSystem* system = Instantiate(rig);
    ASSERT_TRUE(system);
    const engine::SceneObject& root = system->Owner();

    // These eleven and the two views of the mixing camera added below make thirteen cameras that
    // go through the same checks.
    ASSERT_EQ(system->AllCams().size(), 11u);
    std::vector<const engine::VirtualCamera*> cameras;
    for (const auto& camera : system->AllCams()) {
      ASSERT_TRUE(camera);
      cameras.push_back(camera.Get());
    }
    ASSERT_TRUE(system->FollowMixCam());
    const engine::MixingCamera* mixing = system->FollowMixCam()->GetComponent<engine::MixingCamera>();
    ASSERT_TRUE(mixing);
    ASSERT_EQ(mixing->ChildCameras().size(), 2u) << "a low close view and a high wide view";
    for (const engine::VirtualCameraBase* view : mixing->ChildCameras()) {
      // The cast gives null for a child that is not a plain virtual camera; the assertion at the
      // top of the next loop catches it.
      cameras.push_back(dynamic_cast<const engine::VirtualCamera*>(view));
    }
    for (const engine::VirtualCamera* camera : cameras) {
      ASSERT_TRUE(camera);
      SCOPED_TRACE(camera->Owner().Name());
      // The root is this instance's own object, so a reference that still points into the loaded
      // rig, or into another instance, fails here.
      EXPECT_TRUE(Inside(camera->follow.Get(), root));
      EXPECT_TRUE(Inside(camera->lookAt.Get(), root));
      EXPECT_TRUE(camera->useLens);
      EXPECT_GE(camera->lens.fieldOfView, 55.0f);
      EXPECT_LE(camera->lens.fieldOfView, 65.0f);
    }
    for (const engine::Transform* target :
         {system->FollowTarget(), system->BoardLookAt(), system->StackTarget(), system->PlayerWinTarget()}) {
      ASSERT_TRUE(target);
      EXPECT_TRUE(Inside(&target->Owner(), root));
    }
    // Being inside the rig is not enough for these three: each must be bound to its own particular
    // target.
    EXPECT_EQ(system->StackCam()->follow.Get(), &system->StackTarget()->Owner());
    EXPECT_EQ(system->BoardFollowCam()->lookAt.Get(), &system->BoardLookAt()->Owner());
    EXPECT_EQ(system->PlayerWinCam()->follow.Get(), &system->PlayerWinTarget()->Owner());
    EXPECT_TRUE(system->variables);
    EXPECT_TRUE(brain->customBlends) << "the rig hands its blends to the brain";
  }
  // Counted after the loop, so one check covers the loading and instantiating of both rigs.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(CameraContent, TheCloserRigSitsNearerAndLower) {
  ASSERT_TRUE(collection);
  CameraSystem* standard = Instantiate(collection->Standard());
  CameraSystem* closer = Instantiate(collection->Closer());
  ASSERT_TRUE(standard && closer);
  const auto views = [](const CameraSystem& system) {
    return system.FollowMixCam()->GetComponent<engine::MixingCamera>()->ChildCameras();
  };
  for (std::size_t i = 0; i < 2; ++i) {
    // Views are compared by index, so both rigs must list their children in the same order. A
    // child of another camera type makes the reference cast throw, which fails the test.
    const auto& near = dynamic_cast<const engine::VirtualCamera&>(*views(*closer)[i]).body.followOffset;
    const auto& far = dynamic_cast<const engine::VirtualCamera&>(*views(*standard)[i]).body.followOffset;
    EXPECT_LT(near.y, far.y);
    // The offset is measured from the follow target, so its length is the camera's distance from
    // that target.
    EXPECT_LT(glm::length(near), glm::length(far));
  }
}

// The run views seen on a portrait phone: the runner stands in the lower third
// and the track runs on ahead of it, well up into the image.
TEST_F(CameraContent, TheRunViewsKeepTheRunnerInTheLowerThirdAndTheTrackAhead) {
  ASSERT_TRUE(collection);
  // A camera without a brain, posed by hand for each view, so no blend or priority affects the
  // projection.
  engine::Camera& lens = runtime.CreateObject("Lens").AddComponent<engine::Camera>();
  lens.SetPixelSize({1080, 2340});
  const engine::Vec3 runner{0.0f, 0.9f, 0.0f};
  const engine::Vec3 trackAhead{0.0f, 0.0f, 30.0f};
  for (const auto& rig : {collection->Standard(), collection->Closer()}) {
    SCOPED_TRACE(rig->Name());
    CameraSystem* system = Instantiate(rig);
    ASSERT_TRUE(system);
    const auto mixed = system->FollowMixCam()->GetComponent<engine::MixingCamera>()->ChildCameras();
    // With the two mixed views this makes four per rig. The mixed views are framed one by one, not
    // as the blend between them.
    std::vector<const engine::VirtualCamera*> views = {system->StartCam(), system->BonusFollowCam()};
    for (const engine::VirtualCameraBase* view : mixed)
      views.push_back(dynamic_cast<const engine::VirtualCamera*>(view));
    for (const engine::VirtualCamera* view : views) {
      ASSERT_TRUE(view && view->lookAt);
      SCOPED_TRACE(view->Owner().Name());
      // The rig stands at the origin facing +z, as the follow target does at a straight track's start.
      const engine::Vec3 position = view->body.followOffset;
      lens.GetTransform().SetPose(position, engine::LookRotation(view->lookAt->GetTransform().Position() - position));
      // Each view has its own lens, so the field of view must be set before the points are
      // projected.
      lens.fieldOfView = view->lens.fieldOfView;
      const engine::Vec3 onScreen = lens.WorldToViewportPoint(runner);
      // Viewport height runs from 0 at the bottom to 1 at the top: a runner at 0.25 passes, one at
      // 0.4 stands too high.
      EXPECT_GT(onScreen.y, 0.12f);
      EXPECT_LT(onScreen.y, 1.0f / 3.0f);
      const engine::Vec3 ahead = lens.WorldToViewportPoint(trackAhead);
      EXPECT_GT(ahead.y, 0.45f);
      EXPECT_LT(ahead.y, 0.9f) << "the horizon leaves room for the sky";
    }
  }
}

// After each run event the camera it switched on is the one the brain films:
// the priorities let a later event's camera win over the ones still on under it.
TEST_F(CameraContent, EachEventsCameraGoesLive) {
  ASSERT_TRUE(collection);
  struct Step {
    const char* event;
    std::function<void(CameraSystem&)> act;
    const char* live;
  };
  // The order of the rows matters, as each event acts on the state the earlier ones left. Closing
  // the shop expects startCam because the set-up switched it on before. "Game done" expects
  // playerWinGameDoneCam after the vehicle steps, but the bonus run, which has none, expects
  // gameDoneCam.
  const Step normal[] = {
      {"set-up", [](CameraSystem& c) { c.OnLevelSetUp(nullptr, nullptr); }, "startCam"},
      {"shop opened", [](CameraSystem& c) { c.OnShopOpened(); }, "shopCam"},
      {"shop closed", [](CameraSystem& c) { c.OnShopClosed(); }, "startCam"},
      {"first Ingame", [](CameraSystem& c) { c.OnIngameStarted(false); }, "followMixCam"},
      {"stock picked", [](CameraSystem& c) { c.OnStockPicked({}); }, "boardFollowCam"},
      {"stock completed", [](CameraSystem& c) { c.OnStockCompleted(); }, "followMixCam"},
      {"crash started", [](CameraSystem& c) { c.OnCrashStarted(); }, "crashCam"},
      {"crash ended", [](CameraSystem& c) { c.OnCrashEnded(); }, "followMixCam"},
      {"goal entered", [](CameraSystem& c) { c.OnGoalEntered(NO_RUNNER, nullptr); }, "stackCam"},
      {"vehicle reached", [](CameraSystem& c) { c.OnLevelVehicleReached(); }, "playerWinEnterCam"},
      {"vehicle started", [](CameraSystem& c) { c.OnLevelVehicleStarted(); }, "playerWinCam"},
      {"game done", [](CameraSystem& c) { c.OnGameDone(); }, "playerWinGameDoneCam"},
      {"next set-up", [](CameraSystem& c) { c.OnLevelSetUp(nullptr, nullptr); }, "startCam"},
      {"bonus Ingame", [](CameraSystem& c) { c.OnIngameStarted(true); }, "bonusFollowCam"},
      {"bonus goal", [](CameraSystem& c) { c.OnGoalEntered(NO_RUNNER, nullptr); }, "stackCam"},
      {"bonus game done", [](CameraSystem& c) { c.OnGameDone(); }, "gameDoneCam"},
      {"bonus goal camera", [](CameraSystem& c) { c.OnBonusGoalCam(); }, "bonusGoalIdleCam"},
      {"bonus goal walk", [](CameraSystem& c) { c.OnBonusGoalWalkCam(); }, "bonusFollowCam"},
  };
  for (const auto& rig : {collection->Standard(), collection->Closer()}) {
    SCOPED_TRACE(rig->Name());
    CameraSystem* system = Instantiate(rig);
    ASSERT_TRUE(system);
    for (const Step& step : normal) {
      SCOPED_TRACE(step.event);
      step.act(*system);
      // One frame is enough, because Live() reads which camera is chosen and does not wait for the
      // blend towards it to finish.
      runtime.RunFrames(1, 0.1);
      EXPECT_EQ(Live(), step.live);
    }
    // Both rigs use the same camera names, so Live() could not tell a camera left on in this rig
    // from one in the next.
    system->SetRigVisible(false);  // the next rig films alone
  }
}

TEST_F(CameraContent, ACrashCutsInAndTheRunBlendsBack) {
  ASSERT_TRUE(collection);
  // The instance itself is not used afterwards; it is made so that the brain receives the rig's
  // blends.
  ASSERT_TRUE(Instantiate(collection->Standard()));
  EXPECT_TRUE(brain->BlendFor("followMixCam", "crashCam").IsCut());
  // Blends are looked up by direction, so the cut into the crash says nothing about the way back,
  // which is checked separately.
  const engine::CameraBlend back = brain->BlendFor("crashCam", "followMixCam");
  EXPECT_FALSE(back.IsCut());
  EXPECT_EQ(back.style, engine::CameraBlendStyle::EaseInOut);
  for (const auto& [from, to] : {std::pair{"startCam", "followMixCam"}, std::pair{"followMixCam", "stackCam"},
                                 std::pair{"playerWinEnterCam", "playerWinCam"}}) {
    const engine::CameraBlend blend = brain->BlendFor(from, to);
    EXPECT_EQ(blend.style, engine::CameraBlendStyle::EaseInOut) << from << " to " << to;
    // Both ends are allowed: a blend of exactly 0.5 or 1.0 passes.
    EXPECT_GE(blend.duration, 0.5f) << from << " to " << to;
    EXPECT_LE(blend.duration, 1.0f) << from << " to " << to;
  }
}

}  // namespace
