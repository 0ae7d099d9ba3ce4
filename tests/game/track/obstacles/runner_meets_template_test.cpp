// The shipped obstacle and enemy templates against the real runner: the
// trigger the runner touches leads its contacts to the object, the object
// plays out and the runner's money and run follow.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "game/game_types.h"
#include "game/track/obstacles/obstacle_slot_machine.h"
#include "tests/game/player/player_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/shipped_content.h"

namespace {

// One meeting: the template's name, the layer its trigger is on and the effect on the runner. The
// name also completes the load path.
struct MeetCase {
  const char* name;
  int layer;
  float moneyChange;
  // For the slot machine this is 0.75 s until it pays plus 0.3 s until it lets go.
  double releasedAfter;  // seconds until the runner may steer again
  std::function<void(engine::SceneObject&)> prepare;
};
void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.name; }

class RunnerMeetsTemplate : public player_test::PlayerFixture, public ::testing::WithParamInterface<MeetCase> {
 protected:
  RunnerMeetsTemplate() {
    RegisterGameTypes();
    engine::Resources::Of(runtime).SetContentRoot(test_support::ShippedContentFolder());
    StartRunning();
    SetMoney(30.0f);
    runtime.RunFrames(30, player_test::FRAME);
  }

  // All trigger colliders on the given layer at or below the object, in hierarchy search order.
  // Solid colliders and other layers are skipped.
  std::vector<engine::Collider*> Triggers(engine::SceneObject& object, int layer) {
    std::vector<engine::Collider*> all;
    object.GetComponentsInChildren(all);
    std::vector<engine::Collider*> triggers;
    for (engine::Collider* collider : all) {
      if (collider->IsTrigger() && collider->Owner().Layer() == layer) triggers.push_back(collider);
    }
    return triggers;
  }
};

TEST_P(RunnerMeetsTemplate, TakesItsMoneyChangeAndRunsOn) {
  const MeetCase& c = GetParam();
  const engine::Ref<engine::SceneObject> fab =
      engine::Resources::Of(runtime).LoadTemplate("Track/Obstacles/" + std::string(c.name));
  ASSERT_TRUE(fab);
  engine::SceneObject& copy = runtime.Instantiate(*fab);
  // Runs before any frame, so the copy is already set up when its components start.
  c.prepare(copy);
  runtime.RunFrames(2, player_test::FRAME);
  const std::vector<engine::Collider*> triggers = Triggers(copy, c.layer);
  ASSERT_FALSE(triggers.empty());

  // The contact is reported by hand, so the test does not depend on physics bringing runner and
  // obstacle together.
  player->OnTriggerEnter(*triggers.front());
  EXPECT_TRUE(player->HasHitObstacle());
  EXPECT_FALSE(steering->InputAllowed());
  // One contact must switch off all of the object's triggers, not just the one touched.
  for (const engine::Collider* trigger : triggers) EXPECT_FALSE(trigger->Enabled()) << "met once only";

  // The cast drops any part of a frame; the two extra frames make up for it and step past the
  // release.
  runtime.RunFrames(static_cast<int>(c.releasedAfter / player_test::FRAME) + 2, player_test::FRAME);
  // Starting from 30, the cases end at 55, 20 and 10, so no loss reaches zero.
  EXPECT_FLOAT_EQ(Money(), 30.0f + c.moneyChange);
  EXPECT_TRUE(steering->InputAllowed());
  EXPECT_EQ(State(), GameState::Ingame);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, RunnerMeetsTemplate,
    ::testing::Values(MeetCase{"SlotMachine", Layers::ObstacleTrigger, 25.0f, 1.05,
                               [](engine::SceneObject& copy) {
                                 // With one value to draw, the gain is known in advance.
                                 copy.GetComponent<ObstacleSlotMachine>()->possibleValues = {25};
                               }},
                      MeetCase{"Surfboard", Layers::ObstacleTrigger, -10.0f, 0.8, [](engine::SceneObject&) {}},
                      MeetCase{"Enemy", Layers::EnemyTrigger, -20.0f, 0.8, [](engine::SceneObject&) {}}),
    test_support::PrintedName());

}  // namespace
