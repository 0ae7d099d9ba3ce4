// Enter, stay and exit delivery: a table of scenarios, each a short script on a
// small track, with the exact sequence of enters and exits it must produce.

#include <functional>
#include <utility>

#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec3;
using physics_test::ContactLog;
using physics_test::ContactProbe;

// Scripts get this fixture by reference and are lambdas outside the class, so its members are
// public. The two pointers stay null until Runner() and Gate() are called; RunForward() and
// GateCollider() use them unchecked, so a script has to build the object first.
class PhysicsContactsTest : public physics_test::PhysicsFixture {
 public:
  engine::SceneObject* runner = nullptr;
  engine::SceneObject* gate = nullptr;

  /// A kinematic capsule (radius 0.5, height 2) standing on the ground at z.
  ContactProbe& Runner(float z) {
    runner = &Object("runner", Vec3(0.0f, 1.0f, z));
    Body(*runner, true);
    runner->AddComponent<engine::CapsuleCollider>();
    return Probe(*runner);
  }
  /// A static box (2 x 2 x 0.5) across the track at z = 0.
  ContactProbe& Gate(bool trigger = true) {
    gate = &Object("gate", Vec3(0.0f, 1.0f, 0.0f));
    // The size is the full extent: faces lie at z = -0.25 and 0.25. With the runner's radius of
    // 0.5, the two overlap while the runner's centre is between z = -0.75 and 0.75.
    Box(*gate, Vec3(2.0f, 2.0f, 0.5f), trigger);
    return Probe(*gate);
  }
  // Moves and steps in turn, so physics sees each position on the way. One big move could jump the
  // gate: 24 frames of 0.25 cover 6 units, from z = -3 to 3, which leaves the runner clear on the
  // far side.
  void RunForward(int frames, float perFrame = 0.25f) {
    for (int i = 0; i < frames; ++i) {
      runner->GetTransform().Translate(Vec3(0.0f, 0.0f, perFrame), true);
      Frames(1);
    }
  }
  engine::Collider& GateCollider() { return *gate->GetComponent<engine::Collider>(); }
};

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
struct ContactScenario {
  const char* name;
  std::function<void(PhysicsContactsTest&)> script;
  ContactLog expected;
};

// Order matters in the comparison: both enters precede both exits, and within a pair the object a
// script builds first is told first. Keep this above the table, which copies it during start-up
// initialization.
const ContactLog kThroughGate = {"runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)",
                                 "runner.OnTriggerExit(gate)", "gate.OnTriggerExit(runner)"};

const ContactScenario kScenarios[] = {
    {"KinematicRunnerThroughStaticTrigger",
     [](PhysicsContactsTest& t) {
       t.Runner(-3.0f);
       t.Gate();
       t.RunForward(24);
     },
     kThroughGate},
    {"TriggerOnTheRunnerThroughSolidGate",
     [](PhysicsContactsTest& t) {
       t.Runner(-3.0f);
       // One trigger in the pair is enough, whichever side has it, so a solid gate gives the same
       // log as a trigger gate.
       t.runner->GetComponent<engine::Collider>()->SetTrigger(true);
       t.Gate(false);
       t.RunForward(24);
     },
     kThroughGate},
    {"DynamicBallFallsOntoStaticFloorAndRests",
     [](PhysicsContactsTest& t) {
       engine::SceneObject& floor = t.Object("floor", Vec3(0.0f, -0.5f, 0.0f));
       t.Box(floor, Vec3(10.0f, 1.0f, 10.0f));
       t.Probe(floor);
       engine::SceneObject& ball = t.Object("ball", Vec3(0.0f, 2.0f, 0.0f));
       t.Body(ball, false);
       t.Sphere(ball, 0.5f);
       t.Probe(ball);
       // The ball's underside starts 1.5 above the floor's top at y = 0. The run goes on well
       // after the landing, so a bounce or a lost contact would add lines to the log.
       t.Frames(150);
     },
     {"floor.OnCollisionEnter(ball)", "ball.OnCollisionEnter(floor)"}},
    {"TriggerSwitchedOffWhileOverlappingExitsAtOnceAndEntersWhenBack",
     [](PhysicsContactsTest& t) {
       t.Runner(0.0f);
       t.Gate();
       t.Frames(2);
       // The expected log has the exits before the marker, so SetEnabled(false) has to deliver
       // them itself rather than leave them to the next step.
       t.GateCollider().SetEnabled(false);
       t.log.push_back("switched off");
       t.Frames(2);
       t.GateCollider().SetEnabled(true);
       t.Frames(2);
     },
     {"runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)", "runner.OnTriggerExit(gate)",
      "gate.OnTriggerExit(runner)", "switched off", "runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)"}},
    {"ObjectDeactivatedWhileOverlappingExitsTheOtherSideOnly",
     [](PhysicsContactsTest& t) {
       t.Runner(0.0f);
       t.Gate();
       t.Frames(2);
       // The gate's own probe is inactive by then and hears nothing; the runner's exit still comes
       // before the marker, within the SetActive call.
       t.gate->SetActive(false);
       t.log.push_back("deactivated");
       t.Frames(2);
     },
     {"runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)", "runner.OnTriggerExit(gate)", "deactivated"}},
    {"ObjectDestroyedWhileOverlappingExitsOnce",
     [](PhysicsContactsTest& t) {
       t.Runner(0.0f);
       t.Gate();
       t.Frames(2);
       t.runtime.Destroy(*t.gate);
       // Extra frames would reveal a second exit once the destroyed gate is really gone.
       t.Frames(3);
     },
     {"runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)", "runner.OnTriggerExit(gate)"}},
    {"PickupDestroyedInsideItsEnterExitsOnce",
     [](PhysicsContactsTest& t) {
       t.Runner(-3.0f);
       // The gate destroys itself in its own enter. The probe logs before it calls onEnter, so
       // that line is kept, but the gate gets no exit.
       t.Gate().onEnter = [&t](engine::Collider&) { t.runtime.Destroy(*t.gate); };
       t.RunForward(24);
     },
     {"runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)", "runner.OnTriggerExit(gate)"}},
    {"TriggerSwitchedOffInsideTheEnterExitsAfterTheEnters",
     [](PhysicsContactsTest& t) {
       // The runner is told first and switches the gate off before the gate has had its enter.
       // That enter is still delivered, and both exits wait until after it, unlike a switch-off
       // outside a callback.
       t.Runner(-3.0f).onEnter = [](engine::Collider& other) { other.SetEnabled(false); };
       t.Gate();
       t.RunForward(24);
     },
     kThroughGate},
    {"IgnoredLayerPairNeverMeets",
     [](PhysicsContactsTest& t) {
       t.world.IgnoreLayerCollision(8, 9);
       t.Runner(-3.0f);
       t.runner->SetLayer(8);
       t.Gate();
       t.gate->SetLayer(9);
       t.RunForward(24);
     },
     {}},
    {"LayerPairSwitchedOffWhileOverlappingExits",
     [](PhysicsContactsTest& t) {
       t.Runner(0.0f);
       t.runner->SetLayer(8);
       t.Gate();
       t.gate->SetLayer(9);
       t.Frames(2);
       // The pair is already in contact here, so the new rule has to end that contact with exits,
       // not just block future enters.
       t.world.IgnoreLayerCollision(8, 9);
       t.Frames(2);
     },
     kThroughGate},
    {"ObjectMovedToAnIgnoredLayerWhileOverlappingExits",
     [](PhysicsContactsTest& t) {
       t.world.IgnoreLayerCollision(8, 9);
       t.Runner(0.0f);
       t.runner->SetLayer(8);
       t.Gate();
       // These frames let the contact begin while the gate is still on its initial layer;
       // otherwise there would be nothing to exit.
       t.Frames(2);
       t.gate->SetLayer(9);
       t.Frames(2);
     },
     kThroughGate},
    {"BodyPartOnAnIgnoredLayerDoesNotMeet",
     [](PhysicsContactsTest& t) {
       t.world.IgnoreLayerCollision(9, 10);
       t.Gate();
       t.gate->SetLayer(10);
       t.Runner(-3.0f);
       engine::SceneObject& hat = t.Object("hat", Vec3(0.0f, 1.0f, -3.0f), t.runner);
       hat.SetLayer(9);
       t.Box(hat, Vec3(0.5f));
       // The gate spans x = -1 to 1 and the shifted capsule 4.5 to 5.5, so the hat's box is the
       // one part that crosses. An empty log then shows that the hat's own layer decides, not that
       // of the runner, which owns the body.
       t.runner->GetComponent<engine::Collider>()->SetCenter(Vec3(5.0f, 0.0f, 0.0f));  // the capsule passes beside
       t.RunForward(24);
     },
     {}},
    {"StaticCollidersNeverMeet",
     [](PhysicsContactsTest& t) {
       t.Gate();
       engine::SceneObject& wall = t.Object("wall", Vec3(0.0f, 1.0f, 0.0f));
       // Wall and gate overlap and one is a trigger, but neither has a body, so no contact is
       // made.
       t.Box(wall, Vec3(1.0f), false);
       t.Probe(wall);
       t.Frames(3);
     },
     {}},
    {"ABodysOwnCollidersNeverMeet",
     [](PhysicsContactsTest& t) {
       t.Runner(0.0f);
       engine::SceneObject& sensor = t.Object("sensor", Vec3(0.0f, 1.0f, 0.0f), t.runner);
       // The sphere surrounds the capsule, but the sensor has no body of its own: both colliders
       // belong to the runner's body.
       t.Sphere(sensor, 1.0f, true);
       t.Probe(sensor);
       t.Frames(3);
     },
     {}},
    {"TriggerOnAChildReportsToTheChildAndTheBodysObject",
     [](PhysicsContactsTest& t) {
       t.Gate(false);
       t.Runner(-3.0f);
       // Leaves the sensor as the body's one active collider. The gate then gets a single enter
       // that names the sensor, while the sensor and the runner are both told about the gate.
       t.runner->GetComponent<engine::Collider>()->SetEnabled(false);
       engine::SceneObject& sensor = t.Object("sensor", Vec3(0.0f, 1.0f, -3.0f), t.runner);
       t.Sphere(sensor, 0.5f, true);
       t.Probe(sensor);
       t.RunForward(24);
     },
     {"gate.OnTriggerEnter(sensor)", "sensor.OnTriggerEnter(gate)", "runner.OnTriggerEnter(gate)",
      "gate.OnTriggerExit(sensor)", "sensor.OnTriggerExit(gate)", "runner.OnTriggerExit(gate)"}},
    {"TriggerFlagChangedWhileTouchingSwitchesTheKindOfContact",
     [](PhysicsContactsTest& t) {
       t.Runner(0.0f);
       t.Gate();
       t.Frames(2);
       // A contact can't change kind in place: both trigger exits come first, then both collision
       // enters.
       t.GateCollider().SetTrigger(false);
       t.Frames(2);
     },
     {"runner.OnTriggerEnter(gate)", "gate.OnTriggerEnter(runner)", "runner.OnTriggerExit(gate)",
      "gate.OnTriggerExit(runner)", "runner.OnCollisionEnter(gate)", "gate.OnCollisionEnter(runner)"}},
};

class PhysicsContactScenarioTest : public PhysicsContactsTest, public testing::WithParamInterface<ContactScenario> {};

TEST_P(PhysicsContactScenarioTest, DeliversEachEnterAndExitOnce) {
  GetParam().script(*this);
  // Comparing the whole log catches missing, repeated and reordered calls alike.
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PhysicsContactScenarioTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<ContactScenario>& caseInfo) { return caseInfo.param.name; });

TEST_F(PhysicsContactsTest, LayerMatrixRefusesLayersOutsideTheRange) {
  world.IgnoreLayerCollision(3, 4);
  // The expectation has to be set before the call that logs the error.
  test_support::ExpectErrorLog("layer 3 or 32 is outside 0..31");
  world.IgnoreLayerCollision(3, 32, false);
  // The refused call asked to stop ignoring, so this checks that it left the earlier setting
  // alone. The setting also reads the same with the layers swapped.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(3, 4));
  EXPECT_TRUE(world.GetIgnoreLayerCollision(4, 3));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 3));
}

TEST_F(PhysicsContactsTest, StayComesEveryStepBetweenEnterAndExit) {
  ContactProbe& probe = Runner(0.0f);
  Gate();
  Frames(5);
  // The first of the five steps brings the enter, the other four a stay each.
  EXPECT_EQ(probe.stays, 4);
  GateCollider().SetEnabled(false);
  Frames(3);
  EXPECT_EQ(probe.stays, 4);
}

// Resting, rolling and sliding bodies hover around zero separation; their contact
// with the floor must not flicker out and back in.
TEST_F(PhysicsContactsTest, BodiesRollingAndSlidingOnTheFloorStayInContact) {
  engine::SceneObject& floor = Object("floor", Vec3(0.0f, -0.5f, 0.0f));
  Box(floor, Vec3(100.0f, 1.0f, 100.0f));
  Probe(floor);
  for (int i = 0; i < 6; ++i) {
    // Spheres and boxes alternate, 3 apart, with sideways speeds that grow with x so they drift
    // away from one another. Start heights of 0.52, 1.52 and 2.52 mix near-resting starts with
    // real drops.
    engine::SceneObject& crate = Object("crate" + std::to_string(i), Vec3(3.0f * i, 0.52f + (i % 3), 0.0f));
    if (i % 2) {
      Box(crate, Vec3(1.0f));
    } else {
      Sphere(crate, 0.5f);
    }
    Body(crate, false).SetVelocity(Vec3(0.3f * i, 0.0f, 2.0f));
    Probe(crate);
  }
  Frames(600);
  // Six bodies times two sides gives 12 enters. The count alone could hide an exit, so the loop
  // checks each line too.
  EXPECT_EQ(log.size(), 12u);
  for (const std::string& line : log) EXPECT_NE(line.find("OnCollisionEnter"), std::string::npos) << line;
}

TEST_F(PhysicsContactsTest, CollisionTellsTheOtherSideItsBodyPointsAndRelativeVelocity) {
  engine::SceneObject& floor = Object("floor", Vec3(0.0f, -0.5f, 0.0f));
  Box(floor, Vec3(10.0f, 1.0f, 10.0f));
  ContactProbe& floorProbe = Probe(floor);
  engine::SceneObject& ball = Object("ball", Vec3(0.0f, 2.0f, 0.0f));
  engine::Rigidbody& body = Body(ball, false);
  Sphere(ball, 0.5f);
  ContactProbe& ballProbe = Probe(ball);
  Frames(60);

  ASSERT_FALSE(ballProbe.collisions.empty());
  // The probe stores enters and stays in one list; the first entry is the enter.
  const engine::Collision& hit = ballProbe.collisions.front();
  EXPECT_EQ(hit.collider, floor.GetComponent<engine::Collider>());
  // The floor has a collider but no Rigidbody.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_GT(hit.relativeVelocity.y, 1.0f);  // the floor rises towards the falling ball
  ASSERT_FALSE(ballProbe.firstContacts.empty());
  EXPECT_NEAR(ballProbe.firstContacts.front().normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
  EXPECT_NEAR(ballProbe.firstContacts.front().point.y, 0.0f, 0.1f);

  ASSERT_FALSE(floorProbe.collisions.empty());
  EXPECT_EQ(floorProbe.collisions.front().rigidbody, &body);
  // The floor gets the same impact with the signs turned: velocity is the other side's relative to
  // the receiver, and the normal points towards the receiver.
  EXPECT_LT(floorProbe.collisions.front().relativeVelocity.y, -1.0f);
  ASSERT_FALSE(floorProbe.firstContacts.empty());
  EXPECT_NEAR(floorProbe.firstContacts.front().normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsContactsTest, ColliderEnabledInsideACallbackJoinsAfterTheDelivery) {
  bool spawned = false;
  Runner(-3.0f).onEnter = [this, &spawned](engine::Collider&) {
    // The spawned box touches the runner too and calls this again. Without the flag, each new box
    // would spawn another.
    if (std::exchange(spawned, true)) return;
    engine::SceneObject& object = Object("spawned", runner->GetTransform().Position());
    Box(object, Vec3(1.0f), true);
    Probe(object);
    // Still two, runner and gate: the new collider has not joined while contacts are being
    // delivered.
    const auto stats = world.GetStats();
    log.push_back("objects in world: " + std::to_string(stats.objects));
  };
  Gate();
  RunForward(12);
  // Guards the indexing below. Expected order: runner's enter, the count, gate's enter, then the
  // runner's and the spawned box's enters.
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[1], "objects in world: 2");
  EXPECT_EQ(log[3], "runner.OnTriggerEnter(spawned)");
}

TEST_F(PhysicsContactsTest, ReceiverDestroyedByAnEarlierReceiverIsSkipped) {
  ContactProbe& runnerProbe = Runner(0.0f);
  Gate();
  // The gate dies before its turn, so its enter is dropped, whereas a gate that is merely disabled
  // still gets one.
  runnerProbe.onEnter = [this](engine::Collider&) { runtime.Destroy(*gate); };
  Frames(2);
  EXPECT_EQ(log, (ContactLog{"runner.OnTriggerEnter(gate)", "runner.OnTriggerExit(gate)"}));
}

}  // namespace
