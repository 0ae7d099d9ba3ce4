/*
 * Loads the shipped obstacle templates and checks that they are wired the way the game code
 * expects. For each case the suite instantiates the template, runs a few frames, then walks from
 * the matching trigger colliders to the component a contact should find, and hands the copy to a
 * check for that kind's own references. Errors and warnings logged on the way also fail the case.
 * The island platform has no trigger lookup to prove, so it gets a separate test with its own
 * runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/assets/resources.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/runtime.h"
#include "game/app/main/layers.h"
#include "game/game_types.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "game/track/island/island_platform.h"
#include "game/track/obstacles/enemy.h"
#include "game/track/obstacles/gold_digger.h"
#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "game/track/obstacles/obstacle_slot_machine.h"
#include "game/track/obstacles/obstacle_surfboard.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

// True when each name is a parameter of type Trigger on the controller; a parameter of the same
// name but another type does not count. A missing animator or controller gives false, so callers
// can pass a lookup result unchecked.
bool HasTriggers(const engine::Animator* animator, std::initializer_list<const char*> names) {
  // The controller's own list: an animator on an inactive object has not bound it yet.
  if (!animator || !animator->controller) return false;
  const std::vector<engine::AnimatorParameter>& parameters = animator->controller->parameters;
  return std::all_of(names.begin(), names.end(), [&](const char* name) {
    return std::any_of(parameters.begin(), parameters.end(), [&](const engine::AnimatorParameter& p) {
      return p.name == name && p.type == engine::AnimatorParameterType::Trigger;
    });
  });
}

// How the runner's contacts find the object behind a trigger.
enum class Lookup { Above, OnParent };

// One shipped template: its name is both the test's printed name and the last part of the load
// path, so it must match the content exactly.
struct TemplateCase {
  const char* name;
  int triggerLayer;
  Lookup lookup;
  // The object the trigger must lead to, and what it must carry.
  std::function<const engine::Component*(engine::SceneObject&)> component;
  // Returns void, so an ASSERT inside it ends just this check and not the test that called it.
  std::function<void(engine::SceneObject&)> check;
};
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

// Follows a contact from the trigger to the component. Above starts at the trigger's own object
// and climbs to the root, so the nearest match wins; OnParent looks at the direct parent and
// nowhere else. Null means the contact would find nothing.
const engine::Component* FoundBy(const engine::Collider& trigger, Lookup lookup,
                                 const std::function<const engine::Component*(engine::SceneObject&)>& component) {
  // A trigger on the root has no parent, which counts as not found.
  if (lookup == Lookup::OnParent) return trigger.Owner().Parent() ? component(*trigger.Owner().Parent()) : nullptr;
  for (engine::SceneObject* object = &trigger.Owner(); object; object = object->Parent()) {
    if (const engine::Component* found = component(*object)) return found;
  }
  return nullptr;
}

class ObstacleContent : public game_test::ShippedContentFixture<::testing::TestWithParam<TemplateCase>> {};

TEST_P(ObstacleContent, LoadsAndItsTriggerLeadsTheRunnerToIt) {
  const TemplateCase& c = GetParam();
  const engine::Ref<engine::SceneObject> fab = resources.LoadTemplate("Track/Obstacles/" + std::string(c.name));
  ASSERT_TRUE(fab);
  engine::SceneObject& copy = runtime.Instantiate(*fab);
  // A few frames let the copy's start-up code run, so that anything it logs is counted below.
  runtime.RunFrames(3, 1.0 / 60.0);

  // Asked of the root alone: the component must sit on the template's top object, not on a child.
  const engine::Component* expected = c.component(copy);
  ASSERT_NE(expected, nullptr);
  std::vector<engine::Collider*> colliders;
  copy.GetComponentsInChildren(colliders);
  int triggers = 0;
  for (const engine::Collider* collider : colliders) {
    // Triggers on other layers and solid colliders may serve other purposes and are left out of
    // the lookup.
    if (!collider->IsTrigger() || collider->Owner().Layer() != c.triggerLayer) continue;
    ++triggers;
    // Compares addresses, so reaching another component of the same type nested lower in the
    // template fails as well.
    EXPECT_EQ(FoundBy(*collider, c.lookup, c.component), expected) << collider->Owner().Name();
  }
  // Without this the loop would pass on a template that has no matching trigger.
  EXPECT_GE(triggers, 1) << "a trigger on layer " << c.triggerLayer;
  c.check(copy);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

// Turns a component type into the lookup used by a case. The lambda spells out its return type so
// that the T pointer converts to the base Component pointer; an object without a T gives null.
template <class T>
std::function<const engine::Component*(engine::SceneObject&)> On() {
  return [](engine::SceneObject& object) -> const engine::Component* { return object.GetComponent<T>(); };
}

// Shared by the three enemy templates, which differ in the expected base animation. It checks the
// mover on the root, then the digger and its character models, then the capsule order.
void CheckEnemy(engine::SceneObject& copy, BaseAnimation walk) {
  const Enemy& enemy = *copy.GetComponent<Enemy>();
  EXPECT_EQ(enemy.baseAnimation, walk);
  const engine::Animator* mover = copy.GetComponent<engine::Animator>();
  ASSERT_NE(mover, nullptr);
  // The states are looked up on layer 0 by the hash of their names, so a state renamed in the
  // controller shows up here. The key of each entry is not needed.
  for (const auto& [_, state] : Enemy::ANIMATION_NAMES) EXPECT_TRUE(mover->HasState(0, engine::NameHash(state)));
  const GoldDigger* digger = enemy.goldDigger.Get();
  ASSERT_NE(digger, nullptr);
  // The digger needs at least two characters for there to be a choice between them.
  EXPECT_GE(digger->models.size(), 2u);
  ASSERT_TRUE(digger->model);
  EXPECT_TRUE(digger->encounterSfx);
  for (const engine::Ref<engine::Animator>& model : digger->models) {
    ASSERT_TRUE(model);
    EXPECT_TRUE(HasTriggers(model.Get(), {"walk", "wave", "encounter"}));
    // Both sides are booleans: the model the digger points at must be active and each of the
    // others inactive.
    EXPECT_EQ(model->Owner().ActiveSelf(), model == digger->model) << "only the chosen character shows";
  }
  std::vector<engine::CapsuleCollider*> capsules;
  copy.GetComponentsInChildren(capsules, true);
  ASSERT_FALSE(capsules.empty());
  // Order matters here: a capsule on another layer placed earlier in the hierarchy would become
  // the front one and fail this.
  EXPECT_EQ(capsules.front()->Owner().Layer(), Layers::EnemyTrigger) << "the first capsule decides the wave";
}

// The layer and the lookup belong together in each row: the two checkpoints sit on the trigger's
// direct parent, the rest may be any number of levels above it.
INSTANTIATE_TEST_SUITE_P(
    Templates, ObstacleContent,
    ::testing::Values(
        TemplateCase{"SlotMachine", Layers::ObstacleTrigger, Lookup::Above, On<ObstacleSlotMachine>(),
                     [](engine::SceneObject& copy) {
                       const auto& machine = *copy.GetComponent<ObstacleSlotMachine>();
                       EXPECT_FALSE(machine.possibleValues.empty());
                       ASSERT_TRUE(machine.collider);
                       // The collider the machine refers to must be on the layer that contacts
                       // arrive on, not just present.
                       EXPECT_EQ(machine.collider->Owner().Layer(), Layers::ObstacleTrigger);
                       EXPECT_TRUE(HasTriggers(machine.animator.Get(), {"win", "loose"}));
                       EXPECT_TRUE(machine.triggerSfx && machine.winSfx && machine.loseSfx);
                     }},
        TemplateCase{"Surfboard", Layers::ObstacleTrigger, Lookup::Above, On<ObstacleSurfboard>(),
                     [](engine::SceneObject& copy) {
                       const auto& board = *copy.GetComponent<ObstacleSurfboard>();
                       ASSERT_TRUE(board.model);
                       // The hit area is looked up through the model's owner, so a collider placed
                       // on the root or on a sibling does not pass.
                       const engine::Collider* hitArea = board.model->Owner().GetComponent<engine::Collider>();
                       ASSERT_NE(hitArea, nullptr) << "the board's collider sits on the board";
                       EXPECT_EQ(hitArea->Owner().Layer(), Layers::ObstacleTrigger);
                       ASSERT_TRUE(board.destroyParticle);
                       EXPECT_FALSE(board.destroyParticle->Owner().ActiveSelf()) << "splinters wait for the hit";
                       // The particle object starts inactive, so playing on awake is what starts
                       // the burst once the object is switched on.
                       EXPECT_TRUE(board.destroyParticle->playOnAwake);
                       // Hitting the board has to cost money; zero would fail too.
                       EXPECT_LT(board.value, 0);
                       EXPECT_TRUE(board.collisionSfx);
                     }},
        TemplateCase{"Enemy", Layers::EnemyTrigger, Lookup::Above, On<Enemy>(),
                     [](engine::SceneObject& copy) { CheckEnemy(copy, BaseAnimation::Idle); }},
        TemplateCase{"EnemyWalkCircle", Layers::EnemyTrigger, Lookup::Above, On<Enemy>(),
                     [](engine::SceneObject& copy) { CheckEnemy(copy, BaseAnimation::WalkCircle); }},
        TemplateCase{"EnemyWalkStraight", Layers::EnemyTrigger, Lookup::Above, On<Enemy>(),
                     [](engine::SceneObject& copy) { CheckEnemy(copy, BaseAnimation::WalkStraight); }},
        TemplateCase{"Checkpoint", Layers::CheckpointTrigger, Lookup::OnParent, On<Checkpoint>(),
                     [](engine::SceneObject& copy) {
                       EXPECT_TRUE(HasTriggers(copy.GetComponentInChildren<engine::Animator>(), {"check"}));
                       EXPECT_TRUE(copy.GetComponent<Checkpoint>()->triggerSfx);
                     }},
        TemplateCase{"CrashCheckpoint", Layers::CrashTrigger, Lookup::OnParent, On<CrashCheckpoint>(),
                     [](engine::SceneObject& copy) {
                       EXPECT_TRUE(HasTriggers(copy.GetComponent<engine::Animator>(), {"crash"}));
                       EXPECT_TRUE(copy.GetComponent<CrashCheckpoint>()->triggerSfx);
                     }},
        TemplateCase{"JumpPad", Layers::JumpPadTrigger, Lookup::Above, On<JumpPad>(),
                     [](engine::SceneObject& copy) {
                       const auto& pad = *copy.GetComponent<JumpPad>();
                       ASSERT_TRUE(pad.jumpEndMarker);
                       EXPECT_FALSE(pad.jumpEndMarker->ActiveSelf());
                       // A pad jumps by its field and ignores the marker, so the two can drift
                       // apart in the content. This holds the marker to the distance really
                       // jumped.
                       EXPECT_FLOAT_EQ(pad.jumpEndMarker->GetTransform().LocalPosition().z, pad.JumpDistance());
                       EXPECT_TRUE(HasTriggers(copy.GetComponentInChildren<engine::Animator>(), {"activate"}));
                       EXPECT_TRUE(pad.triggerSfx);
                     }},
        TemplateCase{"IslandJump", Layers::JumpIslandTrigger, Lookup::Above, On<IslandJump>(),
                     [](engine::SceneObject& copy) {
                       const auto& jump = *copy.GetComponent<IslandJump>();
                       ASSERT_TRUE(jump.jumpEndMarker);
                       EXPECT_FALSE(jump.jumpEndMarker->ActiveSelf());
                       // With a marker present the distance is the marker's local z, so this is a
                       // lower bound on where the marker was placed.
                       EXPECT_GT(jump.JumpDistance(), 6.0f);
                       EXPECT_TRUE(jump.triggerSfx);
                     }}),
    test_support::PrintedName());

// Does by hand what the parameterised suite gets from its fixture: the game types are registered
// and the content root is set before the template is loaded.
TEST(ObstacleContentPlatform, TheIslandPlatformHandsItsGroundToTheWorldsMaterial) {
  RegisterGameTypes();
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(test_support::ShippedContentFolder());
  const engine::Ref<engine::SceneObject> fab = resources.LoadTemplate("Track/Obstacles/IslandPlatform");
  ASSERT_TRUE(fab);
  engine::SceneObject& copy = runtime.Instantiate(*fab);
  const IslandPlatform* platform = copy.GetComponent<IslandPlatform>();
  ASSERT_NE(platform, nullptr);
  // Exactly one renderer is expected, and its owner is taken as the ground for the checks below.
  ASSERT_EQ(platform->renderers.size(), 1u);
  ASSERT_TRUE(platform->renderers.front());
  const engine::SceneObject& ground = platform->renderers.front()->Owner();
  EXPECT_TRUE(ground.HasTag("Island")) << "the runner's ground checks know the island by its tag";
  EXPECT_NE(ground.GetComponent<engine::Collider>(), nullptr);
}

}  // namespace
