// The shipped finish: the level tuning names the finish tracks, the island,
// the bill (the pickups' money bill), the marker and the effect; each track
// loads with what its driver needs and is ridden from boarding to the island,
// taking bills on the way, without an error line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/scoped_connection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/run_events/run_events.h"
#include "game/game_types.h"
#include "game/player/character/character_model_hooks.h"
#include "game/run/players/character_models.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/goal/win_vehicle_base.h"
#include "game/track/goal/win_vehicle_super_bike.h"
#include "game/track/island/island.h"
#include "game/track/pickups/money_pickup.h"
#include "tests/game/shipped_content_fixture.h"

namespace {

// Shares the loaded level tuning and an arrival counter between the checks on the tuning itself
// and the rides along each track.
class FinishContent : public game_test::ShippedContentFixture<> {
 public:
  FinishContent() {
    // The character models are provided before a test creates a track; the ride looks them up
    // through the runtime to count rig joints.
    ProvideCharacterModels(runtime);
    variables = resources.Load<Variables>("Tuning/Variables");
  }

  // Public because the test body takes its address as a FinishContent member; C++ would refuse
  // that for a protected member named through the base class.
  void OnArrived() { ++arrivals; }

  std::shared_ptr<Variables> variables;
  int arrivals = 0;
};

TEST_F(FinishContent, TheLevelTuningNamesThreeFinishTracksAndTheFinishTemplates) {
  ASSERT_NE(variables, nullptr);
  const LevelVars& level = variables->level;
  EXPECT_EQ(level.levelWins.size(), 3u);
  ASSERT_TRUE(level.island);
  const Island* island = level.island->GetComponent<Island>();
  ASSERT_NE(island, nullptr);
  EXPECT_TRUE(island->spawnOffset);
  EXPECT_TRUE(island->playerSpawn);
  ASSERT_TRUE(level.positiveCollectible);
  // A ride takes a bill by touching its trigger on this layer, so the layer, the pickup component
  // and the trigger flag must all be right on the template.
  EXPECT_EQ(level.positiveCollectible->Layer(), Layers::MoneyTrigger);
  EXPECT_NE(level.positiveCollectible->GetComponent<MoneyPickup>(), nullptr);
  const engine::Collider* billTrigger = level.positiveCollectible->GetComponent<engine::Collider>();
  ASSERT_NE(billTrigger, nullptr);
  EXPECT_TRUE(billTrigger->IsTrigger());
  EXPECT_TRUE(level.winCollectibleSpawner);
  EXPECT_TRUE(level.fxHelicopterEnter);
}

// The parameter is the index passed to LevelWinAt.
class ShippedFinishTrack : public FinishContent, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedFinishTrack, LoadsWithADriverAndIsRiddenToTheIsland) {
  ASSERT_NE(variables, nullptr);
  const engine::Ref<engine::SceneObject> trackTemplate = variables->level.LevelWinAt(GetParam());
  ASSERT_TRUE(trackTemplate);
  engine::SceneObject& track = runtime.Instantiate(*trackTemplate);
  const LevelWin* levelWin = track.GetComponent<LevelWin>();
  ASSERT_NE(levelWin, nullptr);
  ASSERT_NE(levelWin->Spline(), nullptr);
  PlayerLevelWin* driver = levelWin->PlayerLevelWin();
  ASSERT_NE(driver, nullptr);
  ASSERT_NE(driver->Follower(), nullptr);
  // The driver must follow the very spline its LevelWin lays the bills along, or the vehicle would
  // ride past them.
  EXPECT_EQ(driver->Follower()->Spline(), levelWin->Spline());
  ASSERT_NE(driver->Vehicle(), nullptr);
  EXPECT_EQ(driver->Owner().Layer(), Layers::PlayerWin);
  const engine::Rigidbody* body = driver->Owner().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_NE(driver->Owner().GetComponent<engine::Collider>(), nullptr);
  // The bone check applies just to a track whose vehicle is the super bike; on other tracks the
  // cast gives null and the block is skipped.
  if (const auto* bike = dynamic_cast<const WinVehicleSuperBike*>(driver->Vehicle())) {
    // One pose bone for every joint of the character rigs.
    for (const char* rig : {"Characters/Male", "Characters/Female"}) {
      const engine::Ref<engine::SceneObject> model = resources.LoadTemplate(rig);
      ASSERT_TRUE(model) << rig;
      const std::size_t joints = CharacterModels::Of(runtime).Bones(runtime.Instantiate(*model)).size();
      // Each rig is compared with both bone lists, so the two rigs must also have the same number
      // of joints as each other. Adding a joint to one rig means extending both lists.
      EXPECT_EQ(joints, bike->maleBones.size()) << rig;
      EXPECT_EQ(joints, bike->femaleBones.size()) << rig;
    }
  }

  // The cast makes the object pointer match the class that owns the method, since the test body
  // runs in a class derived from it. The connection lasts until the end of the test, so it covers
  // the whole ride.
  const engine::ScopedConnection arrived = RunEvents::Of(runtime).islandReached.Connect(
      engine::Listener<>::Bind(static_cast<FinishContent*>(this), &FinishContent::OnArrived));
  const std::shared_ptr<PelkoBase::FloatValue> earnings = resources.Load<PelkoBase::FloatValue>("Values/Earnings");
  ASSERT_NE(earnings, nullptr);
  // 180 frames at 60 per second are 3 s. The driver is activated after that, so the island and
  // bills are in place when the ride begins.
  runtime.RunFrames(180, 1.0 / 60.0);  // the island placed, the bills laid
  ASSERT_NE(levelWin->Island(), nullptr);
  EXPECT_FALSE(levelWin->HiddenBills().empty());
  // Earnings come from a loaded asset that may not start at zero, so the ride is judged by the
  // increase.
  const float before = earnings->Value();
  driver->Activate(1);
  // The cap of 1200 frames, or 20 s, keeps a vehicle that never arrives from hanging the test. The
  // loop can therefore end without an arrival, which is why HasArrived is checked again
  // afterwards.
  for (int frame = 0; frame < 60 * 20 && !driver->HasArrived(); ++frame) runtime.RunFrames(1, 1.0 / 60.0);
  EXPECT_TRUE(driver->HasArrived());
  EXPECT_GT(earnings->Value(), before) << "the vehicle takes revealed bills on its way";
  EXPECT_EQ(arrivals, 1);
  EXPECT_NE(driver->Celebrant(), nullptr);
}

// Indices 0 to 2 match the three finish tracks the tuning test requires; a fourth track needs a
// new value here to be ridden.
INSTANTIATE_TEST_SUITE_P(Tracks, ShippedFinishTrack, ::testing::Values(0, 1, 2),
                         [](const auto& caseInfo) { return "Track" + std::to_string(caseInfo.param); });

}  // namespace
