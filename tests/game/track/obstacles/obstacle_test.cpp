/*
 * Plays the slot machine and the surfboard through a hit and checks what happens at which moment.
 * OnHit receives two handlers, one for the prize and one for the end, and HandlerRecord notes
 * their calls. The slot machine pays after 0.75 s and lets go 0.3 s later; the surfboard pays at
 * once and lets go after 0.8 s. Time moves only through Run, so the tests stop one frame short of
 * a moment and then step over it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/track/obstacles/obstacle_slot_machine.h"
#include "game/track/obstacles/obstacle_surfboard.h"
#include "tests/game/track/track_object_fixture.h"
#include "tests/support/case_names.h"

namespace {

using track_test::TrackObjectFixture;

struct Prize {
  int value = 0;
  std::string id;
  bool operator==(const Prize&) const = default;
};

// What an obstacle handed to the runner's handlers, and when.
struct HandlerRecord {
  std::vector<Prize> prizes;
  int doneCalls = 0;

  // The returned handlers keep a pointer to this record, so it must outlive the obstacle's pending
  // callbacks and must not be moved or copied meanwhile.
  ObstacleBase::GivePrize GivePrize() {
    return [this](int value, const std::string& id) { prizes.push_back({value, id}); };
  }
  ObstacleBase::Done Done() {
    return [this] { ++doneCalls; };
  }
};

// A machine with both result triggers, all three sounds and a collider on a child object, as a hit
// needs them. The list of possible values is left to each test.
class SlotMachineFixture : public TrackObjectFixture {
 protected:
  SlotMachineFixture() {
    machine.triggerSfx = Sound("slot_trigger");
    machine.winSfx = Sound("slot_win");
    machine.loseSfx = Sound("slot_lose");
    machine.animator = &TriggerAnimator(root, {"win", "loose"});
    engine::SceneObject& hitArea = runtime.CreateChild(root, "Trigger");
    machine.collider = &hitArea.AddComponent<engine::BoxCollider>();
  }

  // The order of these members matters: machine is added to root, and both exist before the
  // constructor body fills them in.
  engine::SceneObject& root = runtime.CreateObject("SlotMachine");
  ObstacleSlotMachine& machine = root.AddComponent<ObstacleSlotMachine>();
  HandlerRecord handlers;
};

struct SlotCase {
  const char* name;
  int drawn;
  const char* trigger;
  const char* otherTrigger;
  bool winSound;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SlotMachineTimeline : public SlotMachineFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotMachineTimeline, ShowsItsDrawAtOnceThenPaysAndSoundsThenLetsGo) {
  const SlotCase& c = GetParam();
  // A single possible value makes the random draw certain.
  machine.possibleValues = {c.drawn};
  machine.OnHit(handlers.GivePrize(), handlers.Done());

  EXPECT_TRUE(Playing(machine.triggerSfx));
  EXPECT_FALSE(machine.collider->Enabled()) << "a slot machine is played once";
  EXPECT_TRUE(machine.animator->GetBool(c.trigger));
  EXPECT_FALSE(machine.animator->GetBool(c.otherTrigger));
  EXPECT_EQ(machine.value, c.drawn);

  // Stops one frame before 0.75 s, so that the next single frame is the one that pays.
  Run(0.75 - FRAME);
  EXPECT_TRUE(handlers.prizes.empty()) << "the reels still spin";
  EXPECT_FALSE(Playing(machine.winSfx));
  EXPECT_FALSE(Playing(machine.loseSfx));
  Run(FRAME);
  // The prize carries the name of the object along with the value.
  EXPECT_EQ(handlers.prizes, (std::vector<Prize>{{c.drawn, "SlotMachine"}}));
  EXPECT_EQ(Playing(machine.winSfx), c.winSound);
  EXPECT_EQ(Playing(machine.loseSfx), !c.winSound);
  EXPECT_EQ(handlers.doneCalls, 0);

  Run(0.3 - FRAME);
  EXPECT_EQ(handlers.doneCalls, 0);
  Run(2 * FRAME);  // 0.3 s ends inside this step
  EXPECT_EQ(handlers.doneCalls, 1);
  // A further second shows that neither handler is called again.
  Run(1.0);
  EXPECT_EQ(handlers.prizes.size(), 1u);
  EXPECT_EQ(handlers.doneCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, SlotMachineTimeline,
                         ::testing::Values(SlotCase{"Gain", 25, "win", "loose", true},
                                           // Nothing won still looks like a win but sounds like a loss.
                                           SlotCase{"Zero", 0, "win", "loose", false},
                                           SlotCase{"Loss", -10, "loose", "win", false}),
                         test_support::PrintedName());

// Thirty hits follow each other with no frames between, since the value is drawn inside OnHit. The
// list is filled anew each time, so every draw has the same three values to pick from.
TEST_F(SlotMachineFixture, DealsOnlyValuesItWasGiven) {
  const std::vector<int> values{-20, 5, 40};
  for (int hit = 0; hit < 30; ++hit) {
    machine.possibleValues = values;
    machine.OnHit(handlers.GivePrize(), handlers.Done());
    EXPECT_NE(std::find(values.begin(), values.end(), machine.value), values.end()) << machine.value;
  }
}

TEST_F(SlotMachineFixture, WithNoValuesDealsItsOwnValue) {
  machine.value = -3;
  machine.OnHit(handlers.GivePrize(), handlers.Done());
  // Just past the whole course of 0.75 + 0.3 = 1.05 s.
  Run(1.1);
  EXPECT_EQ(handlers.prizes, (std::vector<Prize>{{-3, "SlotMachine"}}));
}

// A board whose model and collider share one child, with the splinters on another. The particle
// system is set to play on awake but sits on an inactive object, so it stays still until the hit
// switches that object on.
class SurfboardFixture : public TrackObjectFixture {
 protected:
  SurfboardFixture() {
    board.value = -10;
    board.collisionSfx = Sound("surfboard_crack");
    board.model = &boardObject.AddComponent<engine::MeshRenderer>();
    boardCollider = &boardObject.AddComponent<engine::BoxCollider>();
    splinters.SetActive(false);
    particle = &splinters.AddComponent<engine::ParticleSystem>();
    particle->playOnAwake = true;
    board.destroyParticle = particle;
  }

  // Declared before the components and children that are made from it; the two pointers are filled
  // in the constructor body.
  engine::SceneObject& root = runtime.CreateObject("Surfboard");
  ObstacleSurfboard& board = root.AddComponent<ObstacleSurfboard>();
  engine::SceneObject& boardObject = runtime.CreateChild(root, "Board");
  engine::SceneObject& splinters = runtime.CreateChild(root, "Splinters");
  engine::BoxCollider* boardCollider = nullptr;
  engine::ParticleSystem* particle = nullptr;
  HandlerRecord handlers;
};

TEST_F(SurfboardFixture, BreaksAndPaysAtOnceThenLetsGoAfterItsDelay) {
  board.OnHit(handlers.GivePrize(), handlers.Done());

  EXPECT_TRUE(Playing(board.collisionSfx));
  EXPECT_FALSE(board.model->Enabled());
  EXPECT_FALSE(boardCollider->Enabled());
  EXPECT_TRUE(splinters.ActiveSelf());
  EXPECT_TRUE(particle->IsPlaying());
  EXPECT_EQ(handlers.prizes, (std::vector<Prize>{{-10, "Surfboard"}}));

  Run(0.8 - FRAME);
  EXPECT_EQ(handlers.doneCalls, 0);
  Run(2 * FRAME);  // 0.8 s ends inside this step
  EXPECT_EQ(handlers.doneCalls, 1);
}

// Obstacles with several references left unset, such as the animator, the collider and the
// splinters, to be hit with empty handlers.
class ObstaclesWithoutHandlers : public TrackObjectFixture {
 protected:
  ObstacleSlotMachine& SlotMachine() {
    engine::SceneObject& root = runtime.CreateObject("SlotMachine");
    auto& machine = root.AddComponent<ObstacleSlotMachine>();
    machine.possibleValues = {5};
    machine.winSfx = Sound("slot_win");
    return machine;
  }
  ObstacleSurfboard& Surfboard() {
    engine::SceneObject& root = runtime.CreateObject("Surfboard");
    auto& board = root.AddComponent<ObstacleSurfboard>();
    board.model = &runtime.CreateChild(root, "Board").AddComponent<engine::MeshRenderer>();
    return board;
  }
};

TEST_F(ObstaclesWithoutHandlers, PlayOutToTheirEnd) {
  ObstacleSlotMachine& machine = SlotMachine();
  ObstacleSurfboard& board = Surfboard();
  machine.OnHit({}, {});
  board.OnHit({}, {});
  // Reaches the moment the slot machine would pay. Its value of 5 is a gain, hence the win sound.
  Run(0.75);
  EXPECT_TRUE(Playing(machine.winSfx)) << "the prize sound plays with no prize handler";
  EXPECT_FALSE(board.model->Enabled());
  // Carries both obstacles past their end, where the empty done handler comes due.
  Run(1.0);
}

}  // namespace
