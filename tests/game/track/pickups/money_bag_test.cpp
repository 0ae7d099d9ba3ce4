/*
 * Kicks money bags along a track built in code and checks their speed, the bills they spill and
 * what they do to each other. A kick comes in through OnTriggerEnter with the runner's collider
 * and sets the bag's velocity; distance covered over ground then turns into bills, placed under
 * the track object, until the last one ends the bag with a burst. Contacts between bags come in
 * through OnCollisionEnter. Most tests call these two methods by hand to fix the moment and the
 * partner, while the last one leaves the bag-to-bag contact to physics.
 */
#include "game/track/pickups/money_bag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/layers.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace pickups_test {
namespace {

// Guards against NaN and infinity, which a normalised zero vector would bring in.
bool Finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(engine::Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Compares by the distance between the two points, so the tolerance covers all axes together. A
// NaN also fails, since no comparison with it is true.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::length(actual - expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", " << expected.y
      << ", " << expected.z << ")";
}

// Bags on a track holder over floor boxes on the Default layer, a runner body
// (Player layer) placed by a spline follower, and the tuning's bill and burst
// templates ("Bill", "BagBurst").
class Bags : public ::testing::Test {
 protected:
  Bags() {
    track = &runtime.CreateObject("Track");
    // The templates get distinct names because the tests later find the spawned copies by name.
    variables->moneyBag.moneyFab =
        engine::Ref<engine::SceneObject>(&runtime.CreateObject("Bill", &runtime.Templates()));
    variables->moneyBag.fxBagHide =
        engine::Ref<engine::SceneObject>(&runtime.CreateObject("BagBurst", &runtime.Templates()));
  }

  /// A floor box whose top is at y = top, from z = fromZ to toZ, 10 wide.
  void Floor(float fromZ, float toZ, float top = 0.0f) {
    // The box is 1 thick, so its centre lies 0.5 below the top. Floor(10, 200, -0.2) gives a
    // centre at y = -0.7 and z = 105 with a length of 190.
    engine::SceneObject& floor = runtime.CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, top - 0.5f, 0.5f * (fromZ + toZ)});
    floor.AddComponent<engine::BoxCollider>().SetSize({10.0f, 1.0f, toZ - fromZ});
  }

  /// A bag whose sack (radius 0.5) is centred at `center`.
  MoneyBag& MakeBag(engine::Vec3 center, bool gravity = true) {
    engine::SceneObject& object = runtime.CreateChild(*track, "Bag");
    // Inactive while it is put together, so that the bag wakes with its body, trigger and tuning
    // already in place.
    object.SetActive(false);
    object.SetLayer(Layers::DefaultNotPlayer);
    object.GetTransform().SetPosition(center);
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(gravity);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    // The kick trigger is a child because it needs a layer of its own. At radius 0.9 it reaches
    // 0.4 beyond the sack, so a runner is noticed before touching it.
    engine::SceneObject& kick = runtime.CreateChild(object, "KickTrigger");
    kick.SetLayer(Layers::MoneyBagTrigger);
    engine::SphereCollider& trigger = kick.AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.9f);
    MoneyBag& bag = object.AddComponent<MoneyBag>();
    bag.variables = variables;
    bag.trigger = engine::Ref<engine::SphereCollider>(&trigger);
    object.SetActive(true);
    return bag;
  }

  /// The runner's capsule, the runner placed on a straight spline through `at` along `forward`.
  /// Tests keep it clear of the bags' kick triggers and call the kicks themselves.
  engine::Collider& Runner(engine::Vec3 at, engine::Vec3 forward) {
    engine::SplineComputer& spline = runtime.CreateObject("RunnerSpline").AddComponent<engine::SplineComputer>();
    spline.SetType(engine::SplineType::Linear);
    // The spline runs 10 units to either side of `at`, which puts the point at 50 percent exactly
    // there. `forward` must have length 1 for those distances to hold.
    spline.SetPoints({{.position = at - forward * 10.0f}, {.position = at + forward * 10.0f}});
    engine::SceneObject& runner = runtime.CreateObject("Runner");
    runner.SetLayer(Layers::Player);
    engine::Rigidbody& body = runner.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the runner stays where the follower puts it.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    runner.AddComponent<RecordingPlayer>();
    engine::SplineFollower& follower = runner.AddComponent<engine::SplineFollower>();
    // The follower gives the place and direction but does not travel along the spline.
    follower.SetFollow(false);
    follower.SetSpline(&spline);
    follower.SetPercent(0.5);
    engine::CapsuleCollider& capsule = runner.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.4f);
    return capsule;
  }

  // Lets new objects start and take their places before a test acts on them.
  void Settle() { runtime.RunFrames(3, FRAME); }

  static engine::Rigidbody& Body(const MoneyBag& bag) { return *bag.GetComponent<engine::Rigidbody>(); }

  // Looks at the track's direct children, which is where the bags put what they spawn. The bags
  // themselves are there too, under the name "Bag".
  std::vector<engine::SceneObject*> Spawned(const std::string& name) const {
    std::vector<engine::SceneObject*> found;
    for (const auto& child : track->Children()) {
      if (child->Name() == name) found.push_back(child.get());
    }
    return found;
  }

  std::size_t HapticCount() { return haptics.Played().size(); }

  // Declared first because haptics is built from it, and therefore also destroyed after it.
  engine::Runtime runtime;
  game_test::RecordingHaptics haptics{runtime};
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
  engine::SceneObject* track = nullptr;
};

// The direction is the runner's way plus the unit vector to the bag, normalised and level. From
// behind and left these are (0, 0, 1) and (0.707, 0, 0.707), whose sum (0.707, 0, 1.707)
// normalises to about (0.383, 0, 0.924). On the slope both point downwards, yet the kick must come
// out flat.
TEST_F(Bags, AKickSendsTheBagBetweenTheRunnersWayAndTheBagAtFullForce) {
  const engine::Vec3 bagAt{0.0f, 0.5f, 0.0f};
  const float diagonal = 1.0f / std::sqrt(2.0f);
  struct Case {
    const char* name;
    engine::Vec3 runnerAt;
    engine::Vec3 forward;
    engine::Vec3 direction;
  };
  const Case cases[] = {
      {"from straight behind", {0.0f, 0.5f, -3.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
      {"from behind and left",
       {-3.0f, 0.5f, -3.0f},
       {0.0f, 0.0f, 1.0f},
       glm::normalize(engine::Vec3(diagonal, 0.0f, 1.0f + diagonal))},
      {"from above on a slope",
       {0.0f, 3.5f, -3.0f},
       glm::normalize(engine::Vec3(0.0f, -1.0f, 1.0f)),
       {0.0f, 0.0f, 1.0f}},
      {"running along x", {-3.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No gravity, so the velocity read after the kick is the kick alone.
    MoneyBag& bag = MakeBag(bagAt, false);
    engine::Collider& runner = Runner(c.runnerAt, c.forward);
    Settle();
    bag.OnTriggerEnter(runner);
    ExpectNear(Body(bag).Velocity(), c.direction * bag.FORCE);
    EXPECT_TRUE(bag.Activated());
    // Each case clears its bag and runner and runs a frame, so that the next pair does not meet
    // leftovers.
    runtime.Destroy(bag.Owner());
    runtime.Destroy(runner.Owner());
    runtime.RunFrames(1, FRAME);
  }
  // The haptics record is shared by all cases, so one pulse per kick adds up to the number of
  // cases.
  EXPECT_EQ(HapticCount(), std::size(cases));
}

TEST_F(Bags, ARunnerFacingTheBagBehindItDoesNotKickIt) {
  // Its way and the way to the bag cancel out: no direction to kick along.
  MoneyBag& bag = MakeBag({0.0f, 0.5f, 0.0f}, false);
  // At z = 3 and facing +z, the runner's way is (0, 0, 1) and the way to the bag at the origin is
  // (0, 0, -1).
  engine::Collider& runner = Runner({0.0f, 0.5f, 3.0f}, {0.0f, 0.0f, 1.0f});
  Settle();
  bag.OnTriggerEnter(runner);
  EXPECT_EQ(Body(bag).Velocity(), engine::Vec3(0.0f));
  EXPECT_FALSE(bag.Activated());
  EXPECT_EQ(HapticCount(), 0u);
  EXPECT_EQ(MoneyBag::KickDirection({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}), engine::Vec3(0.0f));
  // All zero input must give a zero vector and not NaN, which would not compare equal.
  EXPECT_EQ(MoneyBag::KickDirection({}, {}, {}), engine::Vec3(0.0f));
}

TEST_F(Bags, OnlyTheRunnerKicksAndNotTwiceWithinTheGuard) {
  MoneyBag& bag = MakeBag({0.0f, 0.5f, 0.0f}, false);
  engine::Collider& runner = Runner({0.0f, 0.5f, -3.0f}, {0.0f, 0.0f, 1.0f});
  // The crate has a body but no player component, and the wall has no body at all: two different
  // ways for the search for a runner to come up empty.
  engine::SceneObject& crate = runtime.CreateObject("Crate");
  crate.GetTransform().SetPosition({5.0f, 0.5f, 0.0f});
  crate.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  engine::BoxCollider& crateBox = crate.AddComponent<engine::BoxCollider>();
  engine::SceneObject& wall = runtime.CreateObject("Wall");
  wall.GetTransform().SetPosition({-5.0f, 0.5f, 0.0f});
  engine::BoxCollider& wallBox = wall.AddComponent<engine::BoxCollider>();
  Settle();

  bag.OnTriggerEnter(crateBox);
  bag.OnTriggerEnter(wallBox);
  EXPECT_FALSE(bag.Activated()) << "a body without a runner and a static collider do not kick";

  bag.OnTriggerEnter(runner);
  EXPECT_EQ(HapticCount(), 1u);
  runtime.RunFrames(6, FRAME);  // 0.1 s
  bag.OnTriggerEnter(runner);
  EXPECT_EQ(HapticCount(), 1u) << "a second kick within 0.2 s is ignored";
  // Now 13 frames after the first kick, about 0.22 s, but just 7 after the ignored one. The kick
  // counts, so an ignored attempt does not start the guard again.
  runtime.RunFrames(7, FRAME);  // past 0.2 s
  bag.OnTriggerEnter(runner);
  EXPECT_EQ(HapticCount(), 2u);
}

TEST_F(Bags, AKickedBagSpillsExactlyItsBillsOnTheGroundAndBurstsWithTheLast) {
  Floor(-5.0f, 200.0f);
  MoneyBag& bag = MakeBag({0.0f, 0.5f, 0.0f});
  engine::Collider& runner = Runner({0.0f, 0.5f, -3.0f}, {0.0f, 0.0f, 1.0f});
  Settle();
  bag.OnTriggerEnter(runner);
  bool checkedHalfway = false;
  // Ends when the bag switches itself off; the limit of 600 frames keeps a bag that never empties
  // from hanging the test.
  for (int frame = 0; frame < 600 && bag.Owner().ActiveSelf(); ++frame) {
    runtime.RunFrames(1, FRAME);
    // The count stays at 4 for several frames, so the flag limits the check to the first of them
    // and also proves that it ran.
    if (bag.SpawnCount() == 4 && !checkedHalfway) {
      // The target falls evenly with the bills: 1 - 0.3 * 4 / 8 = 0.85 halfway and 0.7 after all
      // eight.
      EXPECT_FLOAT_EQ(bag.ScaleTarget(), 0.85f);
      checkedHalfway = true;
    }
  }
  EXPECT_TRUE(checkedHalfway);
  EXPECT_FALSE(bag.Owner().ActiveSelf()) << "the bag goes with its eighth bill";
  EXPECT_EQ(bag.SpawnCount(), bag.MAX_SPAWN);
  EXPECT_FLOAT_EQ(bag.ScaleTarget(), 0.7f);
  EXPECT_LT(bag.GetTransform().LocalScale().x, 1.0f) << "it shrank as it emptied";

  const std::vector<engine::SceneObject*> bills = Spawned("Bill");
  ASSERT_EQ(bills.size(), 8u);
  // Low enough for the first bill, which then needs to lie beyond z = 0.4.
  float lastZ = -1.0f;
  for (const engine::SceneObject* bill : bills) {
    const engine::Transform& pose = bill->GetTransform();
    EXPECT_NEAR(pose.Position().y, 0.0f, 0.01f) << "on the floor under the bag";
    // The limit is 1.4 rather than 1.5 to allow for a bag that passes the mark between two frames.
    // Bills are expected in the order they were laid.
    EXPECT_GT(pose.Position().z, lastZ + 1.4f) << "one bill every 1.5 units rolled";
    lastZ = pose.Position().z;
    // The bill faces the way the bag rolls.
    ExpectNear(pose.Rotation() * engine::kForward, {0.0f, 0.0f, 1.0f}, 0.05f);
  }
  EXPECT_EQ(Spawned("BagBurst").size(), 1u);
}

TEST_F(Bags, ABagOverNoGroundSpillsNothingUntilItRollsOverGroundAgain) {
  // The sack's lowest point is at y = 0, which leaves a gap of 0.2 above this floor. With gravity
  // off as well, the bag keeps the speed of its kick.
  Floor(10.0f, 200.0f, -0.2f);  // clear of the sack: nothing slows it
  MoneyBag& bag = MakeBag({0.0f, 0.5f, 0.0f}, false);
  engine::Collider& runner = Runner({0.0f, 0.5f, -3.0f}, {0.0f, 0.0f, 1.0f});
  Settle();
  bag.OnTriggerEnter(runner);
  while (bag.GetTransform().Position().z < 9.5f) runtime.RunFrames(1, FRAME);
  // More than nine units have gone by, enough for six bills at one per 1.5 units, yet none were
  // laid over the gap.
  EXPECT_EQ(bag.SpawnCount(), 0);
  EXPECT_TRUE(Spawned("Bill").empty());
  runtime.RunFrames(10, FRAME);
  EXPECT_GE(bag.SpawnCount(), 1);
  // Distance covered over the gap must not lead to bills being placed back there.
  for (const engine::SceneObject* bill : Spawned("Bill")) EXPECT_GE(bill->GetTransform().Position().z, 10.0f);
}

TEST_F(Bags, ABagAtRestThatSpillsLaysItsBillUnturned) {
  Floor(-5.0f, 20.0f);
  MoneyBag& bag = MakeBag({0.0f, 0.7f, 0.0f}, false);
  Settle();
  // The jump of 2 units is more than the 1.5 needed for one bill and less than the 3 needed for
  // two. The bag was never kicked, so distance alone makes it spill.
  bag.GetTransform().SetPosition({2.0f, 0.7f, 0.0f});  // moved, not rolling
  runtime.RunFrames(2, FRAME);
  ASSERT_EQ(bag.SpawnCount(), 1);
  const engine::Quat rotation = Spawned("Bill").at(0)->GetTransform().Rotation();
  EXPECT_TRUE(Finite(rotation));
  // With no velocity there is no direction to turn the bill to, so it gets the identity rotation;
  // w comes first in this constructor.
  EXPECT_EQ(rotation, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(Bags, ARollingBagSetsARestingOneRollingAndSlowsOnARollingOne) {
  struct Case {
    const char* name;
    bool otherActivated;
    int otherLayer;
    engine::Vec3 otherVelocity;
    engine::Vec3 otherAfter;
    engine::Vec3 thisAfter;
  };
  // A bag not yet activated keeps the direction of its own velocity and is raised from 2 to 30.
  // Standing still it has no direction, so it stays at zero. If the other is already activated it
  // keeps its 2, and this bag drops from 10 to 5.
  const Case cases[] = {
      {"a resting bag rolls on",
       false,
       Layers::DefaultNotPlayer,
       {0.0f, 0.0f, 2.0f},
       {0.0f, 0.0f, 30.0f},
       {0.0f, 0.0f, 10.0f}},
      {"a bag standing still stays so",
       false,
       Layers::DefaultNotPlayer,
       {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 10.0f}},
      {"a rolling bag halves this one",
       true,
       Layers::DefaultNotPlayer,
       {0.0f, 0.0f, 2.0f},
       {0.0f, 0.0f, 2.0f},
       {0.0f, 0.0f, 5.0f}},
      {"not a bag's layer", false, Layers::Default, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 10.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoneyBag& rolling = MakeBag({0.0f, 0.5f, 0.0f}, false);
    // Five units apart, so the sacks do not touch and the contact passed in by hand is the only
    // one.
    MoneyBag& other = MakeBag({0.0f, 0.5f, 5.0f}, false);
    engine::Collider& runner = Runner({0.0f, 0.5f, -20.0f}, {0.0f, 0.0f, 1.0f});
    Settle();
    // The kick comes before the velocities are set, because it would overwrite them.
    if (c.otherActivated) other.OnTriggerEnter(runner);
    other.Owner().SetLayer(c.otherLayer);
    Body(other).SetVelocity(c.otherVelocity);
    Body(rolling).SetVelocity({0.0f, 0.0f, 10.0f});

    // Just the collider and the body are filled in; the rest of the contact keeps its defaults.
    engine::Collision hit;
    hit.collider = other.GetComponent<engine::SphereCollider>();
    hit.rigidbody = &Body(other);
    rolling.OnCollisionEnter(hit);
    ExpectNear(Body(other).Velocity(), c.otherAfter);
    ExpectNear(Body(rolling).Velocity(), c.thisAfter);
    EXPECT_TRUE(Finite(Body(other).Velocity()));
    // The bag standing still also counts as activated after the contact, even though its velocity
    // stays zero.
    EXPECT_EQ(other.Activated(), c.otherActivated || c.otherLayer == Layers::DefaultNotPlayer);
    for (engine::SceneObject* object : {&rolling.Owner(), &other.Owner(), &runner.Owner()}) runtime.Destroy(*object);
    runtime.RunFrames(1, FRAME);
  }
}

TEST_F(Bags, AKickedBagRollingIntoARestingOneSetsItRolling) {
  Floor(-5.0f, 60.0f);
  MoneyBag& kicked = MakeBag({0.0f, 0.5f, 0.0f});
  // The sacks are 3 apart with radius 0.5 each, so they meet once the kicked bag has rolled about
  // 2 units.
  MoneyBag& resting = MakeBag({0.0f, 0.5f, 3.0f});
  engine::Collider& runner = Runner({0.0f, 0.5f, -3.0f}, {0.0f, 0.0f, 1.0f});
  Settle();
  kicked.OnTriggerEnter(runner);
  runtime.RunFrames(20, FRAME);
  EXPECT_TRUE(resting.Activated());
  // It started at z = 3, so it must have been carried more than one unit.
  EXPECT_GT(resting.GetTransform().Position().z, 4.0f);
}

}  // namespace
}  // namespace pickups_test
