/*
 * Tests an enemy built by hand like its templates: when it waves, how it starts its walk, what an
 * encounter does, and which character its gold digger shows. The fixture assembles the enemy on an
 * inactive root, so a test can still change fields before Activate switches it on. Frames are then
 * stepped by hand, and the results are read from the movement animator on the root and from the
 * animator of the chosen character.
 */
#include "game/track/obstacles/enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/anim/name_hash.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/app/main/layers.h"
#include "game/run/levels/level_base.h"
#include "game/track/obstacles/gold_digger.h"
#include "tests/game/track/track_object_fixture.h"
#include "tests/support/case_names.h"

namespace {

using track_test::TrackObjectFixture;

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// factor 2. The absolute value treats q and -q as the same rotation, and the cap at 1 keeps a
// rounding error from making acos return NaN. Turns 20 degrees apart give a dot of about 0.985 and
// come back as 20.
float DegreesBetween(engine::Quat a, engine::Quat b) {
  const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
  return glm::degrees(2.0f * std::acos(dot));
}

// A unit vector on the ground, measured from +z towards +x: 0 gives (0, 0, 1) and 90 gives (1, 0,
// 0).
engine::Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0.0f, std::cos(glm::radians(degrees))}; }

// An enemy built as the templates build it: the movement animator on the root,
// a Mover child with the gold digger and its characters, and a capsule hit area.
class EnemyFixture : public TrackObjectFixture {
 protected:
  static constexpr int MODEL_COUNT = 3;

  explicit EnemyFixture(BaseAnimation walk = BaseAnimation::Idle) {
    // Off before any component is added, so nothing starts while the fields below are still unset.
    root.SetActive(false);
    mover = &root.AddComponent<engine::Animator>();
    // The state names are the ones the walk cases expect the enemy to play.
    mover->SetController(StatesController({"Idle", "moveCircle", "moveBounce"}));

    engine::SceneObject& moverObject = runtime.CreateChild(root, "Mover");
    engine::SceneObject& digger = runtime.CreateChild(moverObject, "GoldDigger");
    goldDigger = &digger.AddComponent<GoldDigger>();
    goldDigger->encounterSfx = Sound("encounter");
    for (int i = 0; i < MODEL_COUNT; ++i) {
      engine::SceneObject& model = runtime.CreateChild(digger, "Model");
      goldDigger->models.emplace_back(&TriggerAnimator(model, {"walk", "wave", "encounter"}));
    }
    engine::SceneObject& hit = runtime.CreateChild(moverObject, "Hit");
    hit.SetLayer(Layers::EnemyTrigger);
    hitArea = &hit.AddComponent<engine::CapsuleCollider>();
    hitArea->SetTrigger(true);

    enemy = &root.AddComponent<Enemy>();
    enemy->baseAnimation = walk;
    enemy->goldDigger = goldDigger;
  }

  void Activate() { root.SetActive(true); }

  /// A runner's collider on the Player layer, `distance` units in front of the enemy.
  void RunnerAt(float distance) {
    engine::SceneObject& runner = runtime.CreateObject("Runner");
    runner.SetLayer(Layers::Player);
    runner.GetTransform().SetPosition({0.0f, 1.0f, distance});
    runner.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
  }

  // The fixture fills the list of models but does not choose one, so call this only after
  // Activate.
  engine::Animator& Model() const { return *goldDigger->model; }

  // Member initializers run before the constructor's body, which is why the body can already use
  // the root.
  engine::SceneObject& root = runtime.CreateObject("Enemy");
  engine::Animator* mover = nullptr;
  GoldDigger* goldDigger = nullptr;
  engine::CapsuleCollider* hitArea = nullptr;
  Enemy* enemy = nullptr;
};

struct WaveCase {
  const char* name;
  BaseAnimation walk;
  float runnerDistance;
  bool encounteredFirst;
  bool waves;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class EnemyWave : public ::testing::WithParamInterface<WaveCase>, public EnemyFixture {
 protected:
  // GetParam is static, so it can be read while the bases are still being built.
  EnemyWave() : EnemyFixture(GetParam().walk) {}
};

TEST_P(EnemyWave, WavesOnlyWhenIdleAndTheRunnerIsWithinReach) {
  const WaveCase& c = GetParam();
  Activate();
  runtime.RunFrames(2, FRAME);
  // The encounter comes before the runner exists, so a wave seen later could only have started
  // after it.
  if (c.encounteredFirst) enemy->Triggered(-engine::kForward);
  RunnerAt(c.runnerDistance);
  runtime.RunFrames(3, FRAME);
  EXPECT_EQ(enemy->Activated(), c.waves);
  EXPECT_EQ(Model().GetBool("wave"), c.waves);
}

// The reach lies between the idle rows at 24 and 30. The walking rows put the runner at 0.5, so
// distance cannot be what keeps those enemies from waving.
INSTANTIATE_TEST_SUITE_P(
    Runners, EnemyWave,
    ::testing::Values(WaveCase{"IdleNear", BaseAnimation::Idle, 10.0f, false, true},
                      WaveCase{"IdleAtTheEdge", BaseAnimation::Idle, 24.0f, false, true},
                      WaveCase{"IdleOutOfReach", BaseAnimation::Idle, 30.0f, false, false},
                      WaveCase{"IdleAfterTheEncounter", BaseAnimation::Idle, 10.0f, true, false},
                      WaveCase{"WalkingInCirclesRightBeside", BaseAnimation::WalkCircle, 0.5f, false, false},
                      WaveCase{"WalkingAcrossRightBeside", BaseAnimation::WalkStraight, 0.5f, false, false}),
    test_support::PrintedName());

struct WalkCase {
  const char* name;
  BaseAnimation walk;
  const char* state;  // the movement animator's state; null: it stays idle
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class EnemyWalk : public ::testing::WithParamInterface<WalkCase>, public EnemyFixture {
 protected:
  EnemyWalk() : EnemyFixture(GetParam().walk) {}
};

TEST_P(EnemyWalk, StartsItsWalkAtItsOffsetAndSpeed) {
  const WalkCase& c = GetParam();
  // Both fields are set while the root is still inactive, so they are in place when the enemy
  // starts.
  enemy->normalizedAnimatonOffset = 0.25f;
  enemy->speed = 2.0f;
  Activate();
  runtime.RunFrames(1, FRAME);

  // Checked before the idle case returns, so it covers enemies that stay put as well.
  EXPECT_FLOAT_EQ(mover->speed, 2.0f) << "the speed holds for every enemy";
  const engine::AnimatorStateInfo state = mover->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName(c.state ? c.state : "Idle"));
  EXPECT_EQ(Model().GetBool("walk"), c.state != nullptr);
  if (!c.state) return;
  // The tolerance leaves room for the progress made in the one frame already run.
  EXPECT_NEAR(state.normalizedTime, 0.25f, 0.05f) << "one frame into the walk";
  EXPECT_FLOAT_EQ(Model().speed, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Walks, EnemyWalk,
                         ::testing::Values(WalkCase{"Idle", BaseAnimation::Idle, nullptr},
                                           WalkCase{"WalkCircle", BaseAnimation::WalkCircle, "moveCircle"},
                                           WalkCase{"WalkStraight", BaseAnimation::WalkStraight, "moveBounce"}),
                         test_support::PrintedName());

class EnemyEncounter : public EnemyFixture {
 protected:
  EnemyEncounter() : EnemyFixture(BaseAnimation::WalkCircle) {
    // Anything but 1, so that the encounter's return to normal speed can be seen.
    enemy->speed = 2.0f;
    root.GetTransform().SetRotation(engine::EulerDegrees({0.0f, 170.0f, 0.0f}));
    Activate();
    runtime.RunFrames(2, FRAME);
  }
};

TEST_F(EnemyEncounter, StopsPlaysItsEncounterAndTurnsTheShortWayToTheRunner) {
  // The starting pose is kept because the swing is measured from it, not from the target.
  const engine::Quat start = goldDigger->GetTransform().Rotation();
  const engine::Vec3 lookDir = Heading(-170.0f);  // 20 degrees round through 180, 340 the long way
  enemy->Triggered(lookDir);

  EXPECT_FALSE(hitArea->Enabled());
  EXPECT_FALSE(mover->Enabled()) << "its movement stops where it is";
  EXPECT_TRUE(Model().GetBool("encounter"));
  // Down from the walk's 2, so the encounter plays at its normal pace.
  EXPECT_FLOAT_EQ(Model().speed, 1.0f);
  EXPECT_TRUE(Playing(goldDigger->encounterSfx));

  float widest = 0.0f;
  // Goes frame by frame to catch the widest swing. The final pose alone could not tell the short
  // way from the long one, as both end at the same heading.
  for (double t = 0.0; t < Enemy::TURN_SECONDS; t += FRAME) {
    runtime.RunFrames(1, FRAME);
    widest = std::max(widest, DegreesBetween(start, goldDigger->GetTransform().Rotation()));
  }
  // The long way round would pass through poses up to 180 degrees from the start, far over this
  // limit.
  EXPECT_LT(widest, 60.0f) << "an elastic overshoot of the 20-degree turn, never the long way round";
  EXPECT_LT(DegreesBetween(goldDigger->GetTransform().Rotation(), engine::LookRotation(lookDir)), 0.5f);
}

TEST_F(EnemyEncounter, AZeroDirectionLeavesItFacingAsItWas) {
  const engine::Quat start = goldDigger->GetTransform().Rotation();
  // A zero vector has no heading to turn to, yet the encounter itself must still play.
  enemy->Triggered(engine::Vec3{0.0f});
  Run(1.0);
  EXPECT_TRUE(Model().GetBool("encounter"));
  EXPECT_LT(DegreesBetween(start, goldDigger->GetTransform().Rotation()), 1e-3f);
}

struct ModelCase {
  int index;
  int chosen;
};
void PrintTo(const ModelCase& c, std::ostream* os) { *os << "Index" << c.index; }

class GoldDiggerModel : public ::testing::WithParamInterface<ModelCase>, public EnemyFixture {};

TEST_P(GoldDiggerModel, WrapsTheIndexRoundItsCharacters) {
  Activate();
  // Called directly, so the wrapping is tested without a level.
  goldDigger->OnModelChanged(GetParam().index);
  EXPECT_EQ(goldDigger->model.Get(), goldDigger->models[GetParam().chosen].Get());
  for (int i = 0; i < MODEL_COUNT; ++i) {
    // Exactly one character may be active, so the one shown before has to be switched off.
    EXPECT_EQ(goldDigger->models[i]->Owner().ActiveSelf(), i == GetParam().chosen) << "model " << i;
  }
}

// With 3 characters, 7 wraps to 1 and -1 to 2. The negative row matters because -1 % 3 is -1 in
// C++, which is no valid index.
INSTANTIATE_TEST_SUITE_P(Indices, GoldDiggerModel,
                         ::testing::Values(ModelCase{0, 0}, ModelCase{2, 2}, ModelCase{3, 0}, ModelCase{7, 1},
                                           ModelCase{-1, 2}),
                         test_support::PrintedName());

TEST_F(EnemyFixture, TheGoldDiggerTakesItsLevelsCharacterAtCreation) {
  engine::SceneObject& levelObject = runtime.CreateObject("Level");
  // The level stays off until its build is set and the enemy hangs under it.
  levelObject.SetActive(false);
  levelObject.AddComponent<LevelBase>().SetBuild({.goldDiggerModelIndex = 4});
  root.GetTransform().SetParent(&levelObject.GetTransform());
  // Sets the root's own flag while its parent is still off, so switching on the level brings up
  // both together, with the model index already in place.
  Activate();
  levelObject.SetActive(true);
  EXPECT_EQ(goldDigger->model.Get(), goldDigger->models[1].Get()) << "4 wraps to 1 of 3";
}

}  // namespace
