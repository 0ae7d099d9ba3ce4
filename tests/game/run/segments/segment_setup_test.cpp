/*
 * Checks how a segment is prepared: Init dresses the floor, filters objects by world and calls
 * listeners, while separate calls rebuild the floor mesh, hide a checkpoint and report a downhill
 * slope. The fixture supplies the root, segment, spline and floor; tests add their own objects and
 * components before the call under test, so that the segment finds them. Tables cover the
 * checkpoint and slope rules, and a bare segment covers the case without a spline.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "game/run/segments/only_in_worlds.h"
#include "game/run/segments/segment_listener.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "tests/game/run/segments/segment_fixture.h"

namespace {

using segments_test::Points;
using segments_test::SegmentFixture;

// Keeps the arguments of the last OnInit call and counts the calls, so a test can tell a missed
// call from a repeated one. The last field's type is written ::Segment because the inherited
// Segment method hides the class name here.
class ListenerProbe final : public SegmentListener {
 public:
  void OnInit(const WorldData* world, PelkoBase::SeededRandom* random) override {
    ++calls;
    seenWorld = world;
    seenRandom = random;
    // Read inside the call: the listener must already know its segment by the time OnInit runs.
    seenSegment = Segment();
  }
  int calls = 0;
  const WorldData* seenWorld = nullptr;
  PelkoBase::SeededRandom* seenRandom = nullptr;
  ::Segment* seenSegment = nullptr;
};

class SegmentSetup : public SegmentFixture {
 protected:
  std::shared_ptr<WorldData> meadow = std::make_shared<WorldData>();
  std::shared_ptr<WorldData> desert = std::make_shared<WorldData>();
};

TEST_F(SegmentSetup, InitGivesTheFloorTheWorldsTrackMaterialAndCallsTheListeners) {
  meadow->pathMaterial = std::make_shared<engine::Material>();
  auto& probe = root.AddComponent<ListenerProbe>();
  PelkoBase::SeededRandom random(1);

  segment->Init(meadow.get(), &random);

  EXPECT_EQ(floor->Owner().GetComponent<SplineMeshRenderer>()->material, meadow->pathMaterial);
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(probe.seenWorld, meadow.get());
  EXPECT_EQ(probe.seenRandom, &random);
  EXPECT_EQ(probe.seenSegment, segment);
}

TEST_F(SegmentSetup, WorldFiltersKeepTheirObjectInTheirWorldsAndInReorderedCopiesOfThem) {
  engine::SceneObject& meadowOnly = Child("MeadowOnly", {0, 0, 0});
  meadowOnly.AddComponent<OnlyInWorlds>().worlds = {meadow};
  engine::SceneObject& desertOnly = Child("DesertOnly", {0, 0, 0});
  desertOnly.AddComponent<OnlyInWorlds>().worlds = {desert};
  const std::shared_ptr<WorldData> meadowCopy = meadow->CreateCopy();
  // Made from the first copy, so a filter that looked back one step would miss it; the match has
  // to reach the authored meadow.
  const std::shared_ptr<WorldData> copyOfCopy = meadowCopy->CreateCopy();

  struct Case {
    const char* name;
    const WorldData* world;
    bool meadowOn;
    bool desertOn;
  };
  for (const Case& c :
       {Case{"the listed world", meadow.get(), true, false}, Case{"a reordered copy", meadowCopy.get(), true, false},
        Case{"a copy of a copy", copyOfCopy.get(), true, false}, Case{"the other world", desert.get(), false, true},
        Case{"no world", nullptr, false, false}}) {
    SCOPED_TRACE(c.name);
    // Init may have switched these off in the previous case, so both start active again.
    meadowOnly.SetActive(true);
    desertOnly.SetActive(true);
    // With a null world neither filter can match, and both objects are switched off.
    segment->Init(c.world, nullptr);
    EXPECT_EQ(meadowOnly.ActiveSelf(), c.meadowOn);
    EXPECT_EQ(desertOnly.ActiveSelf(), c.desertOn);
  }
}

TEST_F(SegmentSetup, RebuildImmediateLaysTheFloorPieceAgainAlongTheSpline) {
  auto piece = std::make_shared<engine::MeshAsset>();
  piece->size = {6, 0.3f, 1};
  piece->Rebuild();
  segment->floorMesh = piece;
  // Someone put another piece first: the rebuild replaces it with the floor's own.
  SetFirstPiece(*floor, std::make_shared<engine::MeshData>());

  segment->RebuildImmediate();

  ASSERT_EQ(floor->ChannelCount(), 1);
  ASSERT_EQ(floor->GetChannel(0).meshes.size(), 1u);
  // The piece put in first was a default-built one, so matching the vertex count of the floor's
  // own piece shows that it was replaced.
  EXPECT_EQ(floor->GetChannel(0).meshes[0]->vertices.size(), piece->GetMesh()->positions.size());
  EXPECT_FALSE(floor->Mesh().Empty());
  // The piece is 1 unit long, so the floor gets to the far end only if pieces are repeated or
  // stretched along the spline.
  float farthest = 0.0f;
  for (const engine::Vec3& v : floor->Mesh().vertices) farthest = std::max(farthest, v.z);
  // The floor reaches the spline's end (its outer corners a little past it: the end is turned).
  EXPECT_GT(farthest, 19.9f);
  EXPECT_LT(farthest, 21.0f);
}

struct CheckpointCase {
  const char* name;
  bool plain;
  bool crash;
  bool plainActiveAfter;
};

class SegmentHideCheckpoint : public SegmentFixture, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(SegmentHideCheckpoint, HidesThePlainCheckpointOnlyWithoutACrashCheckpoint) {
  const CheckpointCase& c = GetParam();
  // The object exists in all four cases but gets the component only when asked, so CrashOnly and
  // Neither also show that an object without it stays active.
  engine::SceneObject& plain = Child("Checkpoint", {0, 0, 5});
  if (c.plain) plain.AddComponent<Checkpoint>();
  if (c.crash) Child("Crash", {0, 0, 2}).AddComponent<CrashCheckpoint>();

  segment->HideCheckpoint();

  EXPECT_EQ(plain.ActiveSelf(), c.plainActiveAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentHideCheckpoint,
                         ::testing::Values(CheckpointCase{"PlainOnly", true, false, false},
                                           CheckpointCase{"PlainAndCrash", true, true, true},
                                           CheckpointCase{"CrashOnly", false, true, true},
                                           CheckpointCase{"Neither", false, false, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct SlopeCase {
  const char* name;
  float endHeight;
  engine::Vec3 segmentEuler;
  bool downward;
};

class SegmentSlope : public SegmentFixture, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SegmentSlope, CountsOnlyADropOfMoreThanTwoUnitsInWorldHeight) {
  const SlopeCase& c = GetParam();
  // The middle point at half the height keeps the incline even, so the end height is the tested
  // drop: -2.0 is not yet downward, -2.01 is.
  spline->SetPoints(Points({{0, 0, 0}, {0, c.endHeight * 0.5f, 10}, {0, c.endHeight, 20}}));
  // Tilting the root and not the spline tells world height from local height: 20 units at 30
  // degrees fall 20 * sin 30 = 10 while the local points stay flat.
  root.GetTransform().SetLocalEulerAngles(c.segmentEuler);
  EXPECT_EQ(segment->HasDownWardSlope(), c.downward);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentSlope,
                         ::testing::Values(SlopeCase{"Flat", 0.0f, {}, false},
                                           SlopeCase{"ExactlyTwoDown", -2.0f, {}, false},
                                           SlopeCase{"JustOverTwoDown", -2.01f, {}, true},
                                           SlopeCase{"FourDown", -4.0f, {}, true}, SlopeCase{"FourUp", 4.0f, {}, false},
                                           // Tilted nose down by 30 degrees: a flat spline drops 10 units in the world.
                                           SlopeCase{"FlatButTiltedDown", 0.0f, {30, 0, 0}, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SegmentWithoutSpline, AnswersWithoutASlopeAndSurvivesEveryOperation) {
  engine::Runtime runtime;
  auto& segment = runtime.CreateObject("Bare").AddComponent<Segment>();
  EXPECT_FALSE(segment.HasDownWardSlope());
  segment.Mirror();
  segment.RebuildImmediate();
  segment.Init(nullptr, nullptr);
  // One Mirror call sets the flag even with no spline to mirror, and neither the rebuild nor Init
  // resets it.
  EXPECT_TRUE(segment.IsMirrored());
}

}  // namespace
