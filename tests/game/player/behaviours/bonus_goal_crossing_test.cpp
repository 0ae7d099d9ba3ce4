// The bonus runner at its top speed meets the bonus goal's finish line at every
// frame rate and phase: the physics sees the runner only where a fixed step finds
// it, so a line thinner than the runner's travel between two steps (plus its
// capsule) can be run through, and the bonus level then never ends.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"
#include "game/app/main/layers.h"
#include "game/game_types.h"
#include "game/player/behaviours/player_behaviour_bonus.h"
#include "game/track/goal/goal.h"

namespace {

class GoalCounter final : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().Layer() == Layers::GoalTrigger) ++entered;
  }
  int entered = 0;
};

struct Crossing {
  int framesPerSecond;
  int phase;  // of PHASES: how far into a frame's travel the runner starts
};

constexpr int PHASES = 12;

// A kinematic runner with the bonus runner's capsule, moved along +z at `speed`
// one frame at a time, from 8 units before the goal trigger to 4 past it.
int GoalEntries(const Crossing& crossing) {
  RegisterGameTypes();
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot("content");  // tests run in the source folder
  const engine::Ref<engine::SceneObject> goalSegment = resources.LoadTemplate("Segments/BonusGoal");
  const engine::Ref<engine::SceneObject> bonusRunner = resources.LoadTemplate("Player/BonusPlayer");
  if (!goalSegment || !bonusRunner) {
    ADD_FAILURE() << "the bonus goal or the bonus runner does not load";
    return -1;
  }
  engine::SceneObject& segment = runtime.Instantiate(*goalSegment);
  const Goal* goal = segment.GetComponentInChildren<Goal>(true);
  const engine::CapsuleCollider* capsuleTemplate = bonusRunner->GetComponentInChildren<engine::CapsuleCollider>(true);
  const PlayerBehaviourBonus* behaviour = bonusRunner->GetComponent<PlayerBehaviourBonus>();
  if (!goal || !goal->trigger || !capsuleTemplate || !behaviour) {
    ADD_FAILURE() << "no goal trigger, runner capsule or bonus behaviour";
    return -1;
  }
  const float speed = behaviour->MAX_SPEED;
  const engine::Vec3 line = goal->trigger->Owner().GetTransform().Position();

  engine::SceneObject& runner = runtime.CreateObject("runner");
  engine::Rigidbody& body = runner.AddComponent<engine::Rigidbody>();
  body.SetKinematic(true);
  GoalCounter& counter = runner.AddComponent<GoalCounter>();
  engine::SceneObject& capsuleObject = runtime.CreateChild(runner, "Capsule");
  capsuleObject.SetLayer(Layers::Player);
  engine::CapsuleCollider& capsule = capsuleObject.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(capsuleTemplate->Radius());
  capsule.SetHeight(capsuleTemplate->Height());
  capsule.SetCenter(capsuleTemplate->Center());

  const float frame = 1.0f / static_cast<float>(crossing.framesPerSecond);
  const float step = speed * frame;
  float z = line.z - 8.0f - step * static_cast<float>(crossing.phase) / PHASES;
  while (z < line.z + 4.0f) {
    runner.GetTransform().SetPosition({line.x, 0.0f, z});
    runtime.Frame(frame);
    z += step;
  }
  return counter.entered;
}

TEST(BonusGoalCrossingTest, TheRunnerAtTopSpeedEntersTheGoalOnceAtEveryFrameRateAndPhase) {
  for (const int framesPerSecond : {60, 30, 20}) {
    for (int phase = 0; phase < PHASES; ++phase) {
      SCOPED_TRACE(std::to_string(framesPerSecond) + " frames a second, phase " + std::to_string(phase));
      EXPECT_EQ(GoalEntries({framesPerSecond, phase}), 1);
    }
  }
}

}  // namespace
