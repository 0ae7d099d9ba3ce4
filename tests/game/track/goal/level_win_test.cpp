/*
 * Checks how a LevelWin prepares a finish track and reveals its bills, using the small track from
 * the fixture. After Wake, it places the island at the spline's end and lays hidden pairs of bills
 * along a sideways wave; ShowCollectibles then sweeps a spawner object forward and switches the
 * bills on behind it. The tests change templates, tuning or remote settings before Wake, because
 * the track reads them as it starts. Expected positions and counts follow from the spline length,
 * the one-unit spacing and the five units kept free at the end.
 */
#include "game/track/goal/level_win.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config.h"
#include "tests/game/track/goal/finish_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using finish_test::FinishTrack;

constexpr float NEAR = 1e-3f;

/// Bill pairs are laid 0.5 s after the first frame, over 2 s.
constexpr double LAID_SECONDS = 3.0;

struct LayCase {
  const char* name;
  float length;
  std::vector<float> pairs;  // distances of the pairs along the spline
};

// Both ends are included, so Range(3, 24) gives 22 values. Whole numbers of this size are exact in
// float, so repeated addition does not miss the last one.
std::vector<float> Range(float first, float last) {
  std::vector<float> out;
  for (float z = first; z <= last; z += 1.0f) out.push_back(z);
  return out;
}

class BillLaying : public FinishTrack, public ::testing::WithParamInterface<LayCase> {};

TEST_P(BillLaying, PairsLieEveryUnitFromThreeStrictlyBelowFiveBeforeTheEndHiddenAndAlongTheWave) {
  const LayCase& c = GetParam();
  Build(c.length);
  Wake();
  RunSeconds(LAID_SECONDS);

  const std::vector<engine::Ref<engine::SceneObject>>& bills = levelWin->HiddenBills();
  // Each distance carries two bills, stored next to each other: index 2 * i is the left one and 2
  // * i + 1 the right one.
  ASSERT_EQ(bills.size(), 2 * c.pairs.size());
  for (std::size_t i = 0; i < c.pairs.size(); ++i) {
    const float z = c.pairs[i];
    const float wave = levelWin->WaveOffset(z);
    for (int side = 0; side < 2; ++side) {
      const engine::SceneObject* bill = bills[2 * i + static_cast<std::size_t>(side)].Get();
      ASSERT_NE(bill, nullptr);
      EXPECT_FALSE(bill->ActiveSelf()) << "laid hidden";
      EXPECT_EQ(bill->Parent(), &track);
      // The wave moves the middle of the pair, and each bill lies 0.6 to its side. At z 8 the wave
      // is about 1.77, so the bills lie at x 1.17 and 2.37. The height of 1 is the pickupY set by
      // the fixture.
      const engine::Vec3 expected{wave + (side == 0 ? -0.6f : 0.6f), 1.0f, z};
      EXPECT_NEAR(glm::distance(bill->GetTransform().Position(), expected), 0.0f, NEAR) << "pair at " << z;
    }
  }
}

// The limit is the length minus 5, and a pair must lie strictly below it. Length 30 gives 25, so
// the last pair is at 24; 28.5 gives 23.5, so it is at 23. Length 8 gives 3, which already
// excludes the first pair.
INSTANTIATE_TEST_SUITE_P(Cases, BillLaying,
                         ::testing::Values(LayCase{"Long", 30.0f, Range(3, 24)},
                                           LayCase{"EndBetweenSteps", 28.5f, Range(3, 23)},
                                           // The end falls on a step: that step lays nothing.
                                           LayCase{"EndOnAStep", 9.0f, {3.0f}}, LayCase{"NoRoomForAPair", 8.0f, {}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The offsets fit 2.5 * sin(pi * (z - 3) / 20). At z 8 the angle is 45 degrees, which gives 2.5 *
// sqrt(0.5); past z 23 the wave swings to the other side and reaches -2.5 at z 33.
TEST_F(FinishTrack, TheWaveStartsAtZeroPeaksAtTwoAndAHalfAndReturnsAfterTwentyUnits) {
  Build(30.0f);
  const struct {
    float z;
    float offset;
  } cases[] = {{3.0f, 0.0f}, {8.0f, 2.5f * std::sqrt(0.5f)}, {13.0f, 2.5f}, {23.0f, 0.0f}, {33.0f, -2.5f}};
  for (const auto& c : cases) EXPECT_NEAR(levelWin->WaveOffset(c.z), c.offset, 1e-4f) << "at " << c.z;
}

TEST_F(FinishTrack, TheRevealShowsTheBillsInLayingOrderTwoPerStepAndNoneBeyondTheSweep) {
  Build(30.0f);
  Wake();
  RunSeconds(LAID_SECONDS);
  // This is a copy, because the reveal empties the track's own list while the test still needs the
  // original order.
  const std::vector<engine::Ref<engine::SceneObject>> laid = levelWin->HiddenBills();
  ASSERT_EQ(laid.size(), 44u);

  levelWin->ShowCollectibles();
  std::size_t lastShown = 0;
  for (int frame = 0; frame < 90; ++frame) {
    runtime.RunFrames(1, finish_test::STEP);
    ASSERT_NE(levelWin->SpawnerVisual(), nullptr);
    const float sweep = levelWin->SpawnerVisual()->GetTransform().Position().z;
    // Counts the unbroken run of visible bills from the front of the list. The loop after it then
    // demands that nothing beyond that run is visible, which together proves the laying order.
    std::size_t shown = 0;
    while (shown < laid.size() && laid[shown]->ActiveSelf()) ++shown;
    for (std::size_t i = shown; i < laid.size(); ++i) ASSERT_FALSE(laid[i]->ActiveSelf()) << "out of order at " << i;
    EXPECT_EQ(shown % 2, 0u) << "whole pairs only";
    EXPECT_GE(shown, lastShown);
    if (shown > 0) {
      // Checking the last visible bill is enough, since distances never decrease along the list.
      EXPECT_LT(laid[shown - 1]->GetTransform().Position().z, sweep) << "ahead of the sweep";
    }
    lastShown = shown;
  }
  EXPECT_EQ(lastShown, laid.size());
  EXPECT_TRUE(levelWin->HiddenBills().empty());
  EXPECT_EQ(levelWin->SpawnerVisual()->Parent(), &track);
  // With length 30 the sweep stops at 30 - 5 = 25, one unit past the last pair at 24, so that pair
  // too ends up behind it.
  EXPECT_NEAR(levelWin->SpawnerVisual()->GetTransform().Position().z, 25.0f, NEAR) << "the sweep ends at the last step";
}

TEST_F(FinishTrack, ARevealWhileTheBillsAreStillBeingLaidLaysThemAllOnceAndShowsThem) {
  Build(30.0f);
  Wake();
  RunSeconds(0.2);  // before the laying starts
  levelWin->ShowCollectibles();
  // The early reveal lays the bills within the call itself: no frame has run since, yet 22 pairs
  // are already listed.
  EXPECT_EQ(levelWin->HiddenBills().size(), 44u);
  // This runs well past the time when the regular laying would have happened. Had it still taken
  // place, the count below would be 88.
  RunSeconds(LAID_SECONDS);

  int bills = 0;
  for (const auto& child : track.Children()) {
    if (child->Name() != "Bill") continue;
    ++bills;
    EXPECT_TRUE(child->ActiveSelf());
  }
  EXPECT_EQ(bills, 44) << "no pair laid twice";
}

TEST_F(FinishTrack, ABillGoneBeforeTheRevealIsSkipped) {
  Build(12.0f);  // pairs at 3..6
  Wake();
  RunSeconds(LAID_SECONDS);
  const std::vector<engine::Ref<engine::SceneObject>> laid = levelWin->HiddenBills();
  ASSERT_EQ(laid.size(), 8u);
  // Length 12 leaves pairs at 3, 4, 5 and 6, and index 1 is the right bill of the first pair.
  // Removing one so early in the order shows that the sweep carries on past the gap.
  runtime.Destroy(*laid[1]);
  levelWin->ShowCollectibles();
  RunSeconds(1.2);
  for (std::size_t i = 0; i < laid.size(); ++i) {
    if (i != 1) {
      EXPECT_TRUE(laid[i]->ActiveSelf()) << i;
    }
  }
}

TEST_F(FinishTrack, TheIslandStandsAtTheSplineEndTurnedAndShiftedByItsScaledSpawnOffset) {
  // The yaw of 90 degrees turns the track's +z to world +x, so the end of the spline lies at x 10
  // + 20 = 30, and the scaled offset of 14 brings the island to 44.
  track.GetTransform().SetPose({10.0f, 2.0f, 0.0f}, engine::EulerDegrees({0.0f, 90.0f, 0.0f}));
  engine::SceneObject& islandTemplate = *variables->level.island;
  islandTemplate.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  // This turn adds to the track's yaw, 90 + 30 = 120 degrees, but does not bend the shift, which
  // still runs straight along the track.
  islandTemplate.GetComponent<Island>()->spawnOffset->GetTransform().SetLocalRotation(
      engine::EulerDegrees({0.0f, 30.0f, 0.0f}));
  Build(20.0f);
  Wake();
  runtime.RunFrames(2, finish_test::STEP);

  const Island* island = levelWin->Island();
  ASSERT_NE(island, nullptr);
  EXPECT_EQ(island->Owner().Parent(), &track);
  // The end lies 20 along the track's +z, which faces world +x; the offset 7 * scale 2 as much again.
  EXPECT_NEAR(glm::distance(island->GetTransform().Position(), engine::Vec3(44.0f, 2.0f, 0.0f)), 0.0f, NEAR);
  const engine::Quat expected = engine::EulerDegrees({0.0f, 120.0f, 0.0f});
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(island->GetTransform().Rotation(), expected)), 1.0f, 1e-4f);
}

struct RiseCase {
  const char* name;
  bool fourSteps;
  float rise;
};

class FourStepsRise : public FinishTrack, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(FourStepsRise, TheTrackEndAndItsGeometryRiseByTheOffsetBeforeTheIslandIsPlaced) {
  const RiseCase& c = GetParam();
  if (!RemoteConfig::DEVELOPMENT_BUILD) GTEST_SKIP() << "the four-step goal is a development setting";
  // The order matters: the source value is set first, OnLoaded then runs on the config, and the
  // track wakes last, when the setting is in place.
  ASSERT_TRUE(engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_USE_FOUR_EOL_STAIRS", c.fourSteps}}));
  auto config = std::make_shared<RemoteConfig>();
  config->developmentRun = true;
  config->OnLoaded();
  Build(20.0f);
  engine::SceneObject& landing = runtime.CreateChild(track, "LandingGeometry");
  landing.GetTransform().SetLocalPosition({0.0f, 0.0f, 20.0f});
  levelWin->geometryToMoveWhenFourSteps = {&landing};
  Wake();
  runtime.RunFrames(2, finish_test::STEP);

  const engine::Vec3 end{0.0f, c.rise, 20.0f};
  EXPECT_NEAR(glm::distance(levelWin->Spline()->PointWorldPosition(1), end), 0.0f, NEAR);
  // The previous check reads the control point; this one reads the evaluated curve, which would
  // still end at the old height if the spline had not been rebuilt after the point moved.
  EXPECT_NEAR(glm::distance(levelWin->Spline()->EvaluatePosition(1.0), end), 0.0f, NEAR) << "rebuilt";
  EXPECT_NEAR(glm::distance(landing.GetTransform().Position(), end), 0.0f, NEAR);
  ASSERT_NE(levelWin->Island(), nullptr);
  // An island placed before the rise would still stand at height 0 in the four-step case.
  EXPECT_NEAR(levelWin->Island()->GetTransform().Position().y, c.rise, NEAR);
}

INSTANTIATE_TEST_SUITE_P(Cases, FourStepsRise,
                         ::testing::Values(RiseCase{"FourSteps", true, 3.0f}, RiseCase{"ThreeSteps", false, 0.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FinishTrack, WithoutAnIslandTemplateTheTrackLogsAnErrorAndCarriesOnWithoutIsland) {
  variables->level.island = nullptr;
  Build(20.0f);
  test_support::ExpectErrorLog("has no island");
  Wake();
  RunSeconds(LAID_SECONDS);
  EXPECT_EQ(levelWin->Island(), nullptr);
  // Length 20 puts the limit at 15, so pairs lie from 3 to 14: 12 pairs, 24 bills.
  EXPECT_EQ(levelWin->HiddenBills().size(), 24u) << "the bills are laid all the same";
}

}  // namespace
