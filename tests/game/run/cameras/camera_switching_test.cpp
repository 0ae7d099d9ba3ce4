/*
 * Checks which cameras a CameraSystem has on after each run event and which ones it resets. The
 * first test plays whole runs as tables of steps, where a step starts from whatever the step
 * before left on. The other tests look at blending, resets, the damped hand-over to the ride
 * camera, hiding the rig and a rig with nothing bound. Steps made with Raise go through RunEvents
 * and so also prove that the rig listens; the others call its handlers directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera_system.h"
#include "game/framework/run_events/run_events.h"
#include "game/run/worlds/world_data.h"
#include "tests/game/run/cameras/camera_rig_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using cameras_test::CameraRig;
using cameras_test::NO_RUNNER;
using Cameras = std::set<std::string>;

// The set in on is complete: it is compared for equality, so a camera that wrongly stays on fails
// the step just like one that is missing. The event text only labels a failure.
struct Step {
  const char* event;
  std::function<void(CameraSystem&)> act;
  Cameras on;
};

// Both arguments are null, which the handler has to accept; the switching does not depend on them.
void LevelSetUp(CameraSystem& rig) { rig.OnLevelSetUp(nullptr, nullptr); }

/// The rig hears these run events itself.
template <auto EVENT, class... Args>
std::function<void(CameraSystem&)> Raise(Args... args) {
  // The arguments are copied into the lambda because the step runs long after the table is built.
  // The events are looked up through the rig's own runtime, so one scenario cannot reach the rig
  // of another.
  return [args...](CameraSystem& rig) { (RunEvents::Of(rig.GetRuntime()).*EVENT).Invoke(args...); };
}

// Each scenario plays on a fresh rig with every camera on, so its set-up row
// shows what the set-up switches off.
TEST(CameraSwitching, EachRunSwitchesTheCamerasRowByRow) {
  const auto shopClosed = [](CameraSystem& c) { c.OnShopClosed(); };
  const auto goalEntered = [](CameraSystem& c) { c.OnGoalEntered(NO_RUNNER, nullptr); };
  // From the first Ingame on, the run's follow camera stays on and the crash, goal and win cameras
  // join it, so the end of a crash only has to switch crashCam off. The board camera differs: it
  // replaces followMixCam until the stock is completed. Game done picks its camera by what came
  // before: playerWinGameDoneCam after a ride, gameDoneCam straight from the goal. Set-up does not
  // touch shopCam, so it shows in a first row, where all cameras were on, but not in the next
  // level's, where the shop had been closed.
  const struct {
    const char* name;
    std::vector<Step> steps;
  } scenarios[] = {
      {"a run with the win vehicle ride",
       {
           {"level set-up leaves the shop camera alone", LevelSetUp, {"startCam", "shopCam"}},
           {"shop closed", shopClosed, {"startCam"}},
           {"shop opened", [](CameraSystem& c) { c.OnShopOpened(); }, {"shopCam"}},
           {"shop closed again", shopClosed, {"startCam"}},
           {"first Ingame", [](CameraSystem& c) { c.OnIngameStarted(false); }, {"followMixCam"}},
           {"stock picked", [](CameraSystem& c) { c.OnStockPicked({}); }, {"boardFollowCam"}},
           {"stock completed", [](CameraSystem& c) { c.OnStockCompleted(); }, {"followMixCam"}},
           {"crash started", Raise<&RunEvents::crashStarted>(), {"followMixCam", "crashCam"}},
           {"crash ended", Raise<&RunEvents::crashEnded>(), {"followMixCam"}},
           {"goal entered", goalEntered, {"followMixCam", "stackCam"}},
           {"vehicle reached", Raise<&RunEvents::vehicleReached>(4), {"followMixCam", "playerWinEnterCam"}},
           {"vehicle started", [](CameraSystem& c) { c.OnLevelVehicleStarted(); }, {"followMixCam", "playerWinCam"}},
           {"game done after the ride",
            [](CameraSystem& c) { c.OnGameDone(); },
            {"followMixCam", "playerWinGameDoneCam"}},
           {"next level set-up", LevelSetUp, {"startCam"}},
       }},
      {"game done at the goal steps ends on the game-done camera",
       {
           {"set-up", LevelSetUp, {"startCam", "shopCam"}},
           {"shop closed", shopClosed, {"startCam"}},
           {"first Ingame", [](CameraSystem& c) { c.OnIngameStarted(false); }, {"followMixCam"}},
           {"goal entered", goalEntered, {"followMixCam", "stackCam"}},
           {"game done without a ride", [](CameraSystem& c) { c.OnGameDone(); }, {"followMixCam", "gameDoneCam"}},
       }},
      {"a bonus level runs on the bonus follow camera and walks back to it",
       {
           {"set-up", LevelSetUp, {"startCam", "shopCam"}},
           {"shop closed", shopClosed, {"startCam"}},
           {"first Ingame on a bonus level", [](CameraSystem& c) { c.OnIngameStarted(true); }, {"bonusFollowCam"}},
           {"goal entered", goalEntered, {"bonusFollowCam", "stackCam"}},
           {"game done", [](CameraSystem& c) { c.OnGameDone(); }, {"bonusFollowCam", "gameDoneCam"}},
           {"bonus goal camera", Raise<&RunEvents::bonusGoalCam>(), {"bonusFollowCam", "bonusGoalIdleCam"}},
           {"bonus goal walk", Raise<&RunEvents::bonusGoalWalkCam>(), {"bonusFollowCam"}},
       }},
  };
  for (const auto& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    // A world of its own per scenario, so no camera or ride state carries over from the one
    // before.
    cameras_test::CameraRigWorld world;
    world.AllCamerasOn();
    for (const Step& step : scenario.steps) {
      SCOPED_TRACE(step.event);
      step.act(*world.system);
      EXPECT_EQ(world.OnCameras(), step.on);
    }
  }
}

TEST_F(CameraRig, BlendToLeavesOnlyTheGivenCameraOn) {
  AllCamerasOn();
  system->BlendTo(system->CrashCam());
  EXPECT_EQ(OnCameras(), Cameras{"crashCam"});
  // Null matches no camera, so the one that was on goes off too and none is left.
  system->BlendTo(nullptr);
  EXPECT_EQ(OnCameras(), Cameras{});
}

// The vectors are compared element by element, so two swapped cameras fail as surely as a missing
// one. The follow-mix camera is not part of the list.
TEST_F(CameraRig, AllCamsHoldsTheElevenRunCamerasInOrder) {
  std::vector<engine::VirtualCamera*> expected;
  for (const auto& [name, field] : cameras_test::CAMERA_FIELDS) expected.push_back((system->*field).Get());
  std::vector<engine::VirtualCamera*> all;
  for (const auto& camera : system->AllCams()) all.push_back(camera.Get());
  EXPECT_EQ(all, expected);
}

TEST_F(CameraRig, TheStockPickPointsTheBoardCameraAtTheBoard) {
  StockPick pick;
  pick.boardLookAt = {3.0f, 4.0f, 50.0f};
  system->OnStockPicked(pick);
  EXPECT_EQ(system->BoardLookAt()->Position(), pick.boardLookAt);
}

// "Reset" means the camera jumps to its targets at its next update: its
// previous state is no longer valid. Every camera has a valid one after a frame.
TEST_F(CameraRig, EventsResetTheCamerasThatMustJump) {
  struct Case {
    const char* event;
    std::function<void(CameraSystem&)> act;
    // Also a complete list: a camera that is not named must keep its valid state. The empty list
    // for a crash start means that the crash camera is not made to jump.
    std::vector<const char*> reset;
  };
  const Case cases[] = {
      {"set-up (all but the shop camera)",
       LevelSetUp,
       {"startCam", "boardFollowCam", "crashCam", "stackCam", "gameDoneCam", "playerWinEnterCam", "playerWinCam",
        "playerWinGameDoneCam", "bonusFollowCam", "bonusGoalIdleCam", "closeView", "wideView"}},
      {"goal entered", [](CameraSystem& c) { c.OnGoalEntered(NO_RUNNER, nullptr); }, {"stackCam"}},
      {"vehicle reached", [](CameraSystem& c) { c.OnLevelVehicleReached(); }, {"playerWinEnterCam"}},
      {"revive", [](CameraSystem& c) { c.OnRevive(); }, {"crashCam", "closeView", "wideView"}},
      {"crash started", [](CameraSystem& c) { c.OnCrashStarted(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    cameras_test::CameraRigWorld world;
    world.AllCamerasOn();
    world.mixing->SetWeight(1, 1.0f);  // both views take part
    world.Frames(1);
    // The states are read right after the event, with no frame between, because the next update
    // would make them valid again and hide the reset.
    c.act(*world.system);
    std::set<std::string> reset;
    for (const auto& [name, field] : cameras_test::CAMERA_FIELDS) {
      if (!(world.system->*field)->PreviousStateIsValid()) reset.insert(name);
    }
    // The two views are not in CAMERA_FIELDS, so they are checked apart under their object names.
    for (const engine::VirtualCamera* view : {world.closeView, world.wideView}) {
      if (!view->PreviousStateIsValid()) reset.insert(view->Owner().Name());
    }
    EXPECT_EQ(reset, std::set<std::string>(c.reset.begin(), c.reset.end()));
  }
}

// The ride camera goes on with a valid previous state, so it damps in from
// where the view was: the entry camera's pose. Its own last pose is stale (the
// set-up reset it and it has never filmed since, so it sits at the origin):
// damping from that would swing the view in from across the world.
TEST_F(CameraRig, TheRideCameraDampsInFromTheEntryCameraNotFromAStalePose) {
  engine::VirtualCamera& ride = *system->PlayerWinCam();
  // Without damping the camera would reach its target in a single frame, and the upper bound at
  // the end would fail.
  ride.body.damping = {2.0f, 2.0f, 2.0f};
  system->OnLevelSetUp(nullptr, nullptr);
  Frames(1);
  system->PlayerWinTarget()->SetPosition({40.0f, 0.0f, 300.0f});
  system->OnLevelVehicleReached();
  Frames(1);
  // The target at (40, 0, 300) plus the offset (0, 5, -8). The entry camera was just reset and has
  // no damping set, so one frame takes it all the way. The bounds below start from this pose,
  // hence the ASSERT.
  ASSERT_EQ(system->PlayerWinEnterCam()->State().position, engine::Vec3(40.0f, 5.0f, 292.0f));

  // Only z changes, so x and y must already match after one frame. The ride camera's goal is 320 -
  // 8 = 312, and z has to lie between 292 and that.
  system->PlayerWinTarget()->SetPosition({40.0f, 0.0f, 320.0f});
  system->OnLevelVehicleStarted();
  // Read before the next frame, since an update makes the state valid whatever the event did.
  EXPECT_TRUE(ride.PreviousStateIsValid());
  Frames(1);
  const engine::Vec3 at = ride.State().position;
  EXPECT_FLOAT_EQ(at.x, 40.0f);
  EXPECT_FLOAT_EQ(at.y, 5.0f);
  EXPECT_GT(at.z, 292.0f);  // on its way from the entry camera's pose...
  EXPECT_LT(at.z, 312.0f);  // ...not yet at its target
}

TEST_F(CameraRig, HidingTheRigKeepsWhichCamerasAreOn) {
  system->OnLevelSetUp(nullptr, nullptr);
  system->OnIngameStarted(false);
  system->SetRigVisible(false);
  EXPECT_FALSE(system->Owner().ActiveSelf());
  Frames(1);
  // With the root off no camera can be live, although followMixCam itself is still switched on.
  EXPECT_EQ(engine::VirtualCameraSystem::Of(runtime).ChooseLive(), nullptr);
  system->SetRigVisible(true);
  // shopCam is here because set-up leaves it alone and no shop event came to close it.
  EXPECT_EQ(OnCameras(), Cameras({"followMixCam", "shopCam"}));
}

// A rig whose template binds nothing says so, field by field, and every event
// still runs without touching a missing camera or target.
TEST(CameraSystemUnbound, NamesEachMissingFieldAndSkipsItInEveryEvent) {
  // Built without the fixture, which would bind every field.
  engine::Runtime runtime;
  engine::SceneObject& root = runtime.CreateObject("Rig");
  root.SetActive(false);
  CameraSystem& system = root.AddComponent<CameraSystem>();
  // The expected errors are announced before the root is switched on, since that is when the
  // system checks its fields. The list holds the twelve cameras, the four targets and the
  // variables.
  for (const char* field :
       {"startCam", "followMixCam", "boardFollowCam", "crashCam", "stackCam", "gameDoneCam", "playerWinEnterCam",
        "playerWinCam", "playerWinGameDoneCam", "bonusFollowCam", "bonusGoalIdleCam", "shopCam", "followTarget",
        "boardLookAt", "stackTarget", "playerWinTarget", "variables"}) {
    test_support::ExpectErrorLog(std::string(field) + " is not set");
  }
  root.SetActive(true);
  // The list keeps its eleven entries even when they are empty, so code that loops over it has to
  // check each one before use.
  EXPECT_EQ(system.AllCams().size(), 11u);

  // A real runner instead of null, so that the handlers have framing to work with and meet the
  // missing targets.
  RunnerFraming runner;
  system.OnLevelSetUp(nullptr, nullptr);
  system.OnIngameStarted(false);
  system.OnIngameStarted(true);
  system.OnStockPicked({});
  system.OnStockCompleted();
  system.OnCrashStarted();
  system.OnCrashEnded();
  system.OnGoalEntered(&runner, nullptr);
  system.UpdateTargets(&runner, nullptr);
  system.OnLevelVehicleReached();
  system.OnLevelVehicleStarted();
  system.OnGameDone();
  system.OnBonusGoalCam();
  system.OnBonusGoalWalkCam();
  system.OnRevive();
  system.OnShopOpened();
  system.OnShopClosed();
  system.BlendTo(nullptr);
  // A foggy world with the switch on takes ApplyFog past its conditions to the empty camera
  // entries.
  WorldData foggy;
  foggy.useFog = true;
  system.ApplyFog(&foggy, true);
  runtime.RunFrames(1, 0.25);
  EXPECT_EQ(system.StartCam(), nullptr);
}

}  // namespace
