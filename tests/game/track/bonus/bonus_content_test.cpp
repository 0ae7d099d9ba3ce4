/*
 * Loads the shipped start gate and bonus goal through the fixture's Make and checks that their
 * parts are present and behave over simulated frames. The gate is opened by calling its trigger
 * method directly, and its meshes are measured in world space against the runner's view. The goal
 * is checked for its finish paths, then its overview camera is switched on by hand to watch one
 * shot replace the other. Named children are asserted non-null before use, so a missing one ends
 * the test there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "game/app/main/layers.h"
#include "game/game_types.h"
#include "game/track/bonus/bonus_goal.h"
#include "game/track/bonus/bonus_level_win.h"
#include "game/track/bonus/bonus_start_gate.h"
#include "tests/game/shipped_content_fixture.h"

namespace {

class BonusContent : public game_test::ShippedContentFixture<> {};

TEST_F(BonusContent, TheStartGateOpensItsArmsOnEnter) {
  engine::SceneObject& object = Make("Track/Bonus/BonusStartGate");
  BonusStartGate* gate = object.GetComponent<BonusStartGate>();
  ASSERT_NE(gate, nullptr);
  const engine::SceneObject* trigger = object.Find("BonusStartTrigger");
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->Layer(), Layers::BonusStartTrigger);
  EXPECT_TRUE(trigger->GetComponent<engine::BoxCollider>()->IsTrigger());
  const engine::SceneObject* arm = object.Find("LeftArm");
  ASSERT_NE(arm, nullptr);

  // The gate gets 30 frames without a trigger first; otherwise arms that swing open by themselves
  // would also satisfy the later check.
  runtime.RunFrames(30);
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().y, 0.0f, 1.0f) << "closed until entered";
  gate->Triggered();
  runtime.RunFrames(60);
  EXPECT_GT(std::abs(arm->GetTransform().LocalEulerAngles().y), 80.0f);
}

// The run camera rides about 7.5 up and 10 behind the runner: a part crossing the
// runner's lanes between its head and the camera's height would hide it once the
// runner has passed the gate.
TEST_F(BonusContent, NoPartOfTheStartGateCrossesTheRunnersLanesAboveItsHead) {
  constexpr float LANE_HALF_WIDTH = 2.5f, HEAD = 2.2f, CAMERA = 12.0f;
  engine::SceneObject& object = Make("Track/Bonus/BonusStartGate");
  std::vector<engine::MeshRenderer*> renderers;
  object.GetComponentsInChildren(renderers, true);
  ASSERT_FALSE(renderers.empty());
  for (const engine::MeshRenderer* renderer : renderers) {
    ASSERT_TRUE(renderer->mesh);
    // The box starts inverted, so the first vertex sets both corners. Vertices are moved to world
    // space before they are compared, because turning a finished local box would give looser
    // bounds.
    engine::Vec3 low(1e9f), high(-1e9f);
    const engine::Mat4& toWorld = renderer->GetTransform().LocalToWorld();
    for (const engine::Vec3& position : renderer->mesh->GetMesh()->positions) {
      const engine::Vec3 world(toWorld * engine::Vec4(position, 1.0f));
      low = glm::min(low, world);
      high = glm::max(high, world);
    }
    // Two ranges overlap when each starts before the other ends. A beam with x from -4 to 4 and y
    // from 5 to 6 meets both conditions and fails; a post starting at x 2.6 stands beside the
    // lanes, and a beam starting at y 13 lies above the camera. The box spans the whole mesh, so
    // an arch built as one mesh fails even with a clear opening.
    const bool overLanes = low.x < LANE_HALF_WIDTH && high.x > -LANE_HALF_WIDTH;
    const bool inSight = high.y > HEAD && low.y < CAMERA;
    EXPECT_FALSE(overLanes && inSight) << renderer->Owner().Name();
  }
}

TEST_F(BonusContent, TheGoalHasThreeFinishPathsAndAnOverviewThatGoesThroughItsShots) {
  engine::SceneObject& object = Make("Track/Bonus/BonusGoal");
  BonusGoal* goal = object.GetComponent<BonusGoal>();
  ASSERT_NE(goal, nullptr);
  EXPECT_TRUE(goal->bonusGoalProgress);
  ASSERT_EQ(goal->BonusLevelWins().size(), 3u);
  for (const engine::Ref<BonusLevelWin>& path : goal->BonusLevelWins()) {
    ASSERT_TRUE(path);
    ASSERT_NE(path->Spline(), nullptr) << path->Owner().Name();
    EXPECT_GT(path->Spline()->CalculateLength(), 5.0) << path->Owner().Name();
  }

  ASSERT_TRUE(goal->overviewCam);
  EXPECT_FALSE(goal->overviewCam->ActiveSelf());
  const engine::SceneObject* first = goal->overviewCam->Find("Shot1");
  const engine::SceneObject* second = goal->overviewCam->Find("Shot2");
  ASSERT_TRUE(first && second);
  goal->overviewCam->SetActive(true);
  // Six frames are 0.1 s, when the first shot must be up. With the 72 that follow, 78 frames have
  // run, and the second shot must have replaced it.
  runtime.RunFrames(6);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
  runtime.RunFrames(72);  // 1.3 s
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
}

}  // namespace
