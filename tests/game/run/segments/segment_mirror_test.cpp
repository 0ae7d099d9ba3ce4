/*
 * Checks mirroring of a segment across its local x axis, first for the segment itself and then for
 * holders of alternative variants. Mirroring a segment negates the x of its spline points, direct
 * children and sideways offsets, while the variants inside a holder are flipped separately,
 * through the holder or through the segment's setup. Flipping twice restores the authored pose, so
 * the variant tests are mostly about how often a flip happens. That number depends on whether the
 * segment is mirrored, how many alternatives are active and whether a random generator is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/splines/spline_follower.h"
#include "engine/splines/spline_positioner.h"
#include "game/run/segments/random_elements.h"
#include "game/run/segments/segment.h"
#include "tests/game/run/segments/segment_fixture.h"

namespace {

using segments_test::SegmentFixture;

class SegmentMirror : public SegmentFixture {};

TEST_F(SegmentMirror, NegatesPointPositionsOnlyAndMarksTheSegment) {
  std::vector<engine::SplinePoint> points = spline->Points();
  // The tangent, normal and size get distinctive values with a nonzero x where they have one, so a
  // mirror that touched more than the position would show.
  points[1].tangentIn = {2, 0, -1};
  points[1].normal = {0.3f, 1, 0};
  points[1].size = 1.5f;
  spline->SetPoints(points);

  segment->Mirror();

  EXPECT_TRUE(segment->IsMirrored());
  ASSERT_EQ(spline->PointCount(), 3);
  // Only x changes sign: the point authored at (1, 0, 10) ends at (-1, 0, 10).
  EXPECT_EQ(spline->Points()[1].position, engine::Vec3(-1, 0, 10));
  EXPECT_EQ(spline->Points()[2].position, engine::Vec3(-3, 0, 20));
  EXPECT_EQ(spline->Points()[1].tangentIn, engine::Vec3(2, 0, -1));
  EXPECT_EQ(spline->Points()[1].normal, engine::Vec3(0.3f, 1, 0));
  EXPECT_FLOAT_EQ(spline->Points()[1].size, 1.5f);
  // The curve itself follows the points: its end is mirrored too.
  EXPECT_NEAR(spline->EvaluatePosition(1.0).x, -3.0f, 1e-4f);
}

TEST_F(SegmentMirror, MovesDirectChildrenButNotTheSplineOrTheFloor) {
  // Spline and floor get a nonzero x, because negating zero would look the same as leaving them
  // alone. The spline's points are already mirrored, so moving its object as well would shift the
  // curve a second time.
  spline->Owner().GetTransform().SetLocalPosition({0.5f, 0, 0});
  floor->Owner().GetTransform().SetLocalPosition({0.25f, 0, 0});
  engine::SceneObject& prop = Child("Prop", {2, 1, 5});
  engine::SceneObject& inactiveProp = Child("Hidden", {-4, 0, 8});
  // Inactive children must be mirrored too, or they would stand on the wrong side once switched
  // on.
  inactiveProp.SetActive(false);
  engine::SceneObject& grandChild = Child("Inner", {1.5f, 0, 0}, &prop);

  segment->Mirror();

  EXPECT_EQ(prop.GetTransform().LocalPosition(), engine::Vec3(-2, 1, 5));
  EXPECT_EQ(inactiveProp.GetTransform().LocalPosition(), engine::Vec3(4, 0, 8));
  EXPECT_EQ(grandChild.GetTransform().LocalPosition(), engine::Vec3(1.5f, 0, 0));  // moves with its parent only
  EXPECT_EQ(spline->Owner().GetTransform().LocalPosition(), engine::Vec3(0.5f, 0, 0));
  EXPECT_EQ(floor->Owner().GetTransform().LocalPosition(), engine::Vec3(0.25f, 0, 0));
}

TEST_F(SegmentMirror, SwapsTracerOffsetsAndSideMeshesButLeavesTheFloorOffset) {
  // Tracers and meshes deep in the tree, one of them under an inactive object.
  engine::SceneObject& holder = Child("Holder", {0, 0, 0});
  engine::SceneObject& followerObject = Child("Follower", {0, 0, 0}, &holder);
  auto& follower = followerObject.AddComponent<engine::SplineFollower>();
  follower.SetMotionOffset({1.5f, 0.5f});
  engine::SceneObject& hidden = Child("Hidden", {0, 0, 0});
  hidden.SetActive(false);
  auto& positioner = Child("Positioner", {0, 0, 0}, &hidden).AddComponent<engine::SplinePositioner>();
  positioner.SetMotionOffset({-2, 0});
  auto& rail = Child("Rail", {0, 0, 0}).AddComponent<engine::SplineMesh>();
  // Only the sideways part flips: (3.2, 0.2, 1) becomes (-3.2, 0.2, 1), with height and depth
  // kept.
  rail.SetOffset({3.2f, 0.2f, 1});
  floor->SetOffset({0.4f, -0.15f, 0});

  segment->Mirror();

  EXPECT_EQ(follower.MotionOffset(), engine::Vec2(-1.5f, 0.5f));
  EXPECT_EQ(positioner.MotionOffset(), engine::Vec2(2, 0));
  EXPECT_EQ(rail.Offset(), engine::Vec3(-3.2f, 0.2f, 1));
  EXPECT_EQ(floor->Offset(), engine::Vec3(0.4f, -0.15f, 0));
}

// ---- Variant holders ------------------------------------------------------------------

// A holder with three alternatives, each with one part at x = 1 turned 30 degrees about y.
class SegmentVariants : public SegmentFixture {
 protected:
  SegmentVariants() {
    holder = &Child("Variants", {0, 0, 0});
    variants = &holder->AddComponent<RandomElements>();
    for (const char* name : {"A", "B", "C"}) {
      engine::SceneObject& alternative = Child(name, {0, 0, 0}, holder);
      engine::SceneObject& part = Child("Part", {1, 0, 4}, &alternative);
      // Pitch and roll are nonzero so that the tests can see they survive while yaw changes sign.
      part.GetTransform().SetLocalEulerAngles({10, 30, 5});
      parts.push_back(&part);
    }
  }

  // Works because the parts start at x = 1. A part flipped twice is back at x = 1 and counts as
  // not mirrored.
  bool Mirrored(std::size_t index) const { return parts[index]->GetTransform().LocalPosition().x < 0.0f; }
  // Yaw in (-180, 180].
  float Yaw(std::size_t index) const {
    // Angles may come back in another turn, and fmod keeps the sign of its input: 330 becomes -30,
    // and -190 becomes 170.
    const float yaw = std::fmod(parts[index]->GetTransform().LocalEulerAngles().y, 360.0f);
    return yaw > 180.0f ? yaw - 360.0f : (yaw <= -180.0f ? yaw + 360.0f : yaw);
  }

  engine::SceneObject* holder = nullptr;
  RandomElements* variants = nullptr;
  std::vector<engine::SceneObject*> parts;
};

TEST_F(SegmentVariants, MirrorNegatesXAndYawOfTheActiveAlternativesOnly) {
  // Children keep their creation order, so index 1 is alternative "B" and matches parts[1].
  holder->Child(1).SetActive(false);
  variants->Mirror();

  EXPECT_TRUE(Mirrored(0));
  EXPECT_FALSE(Mirrored(1));
  EXPECT_TRUE(Mirrored(2));
  EXPECT_NEAR(Yaw(0), -30.0f, 1e-3f);
  EXPECT_NEAR(parts[0]->GetTransform().LocalEulerAngles().x, 10.0f, 1e-3f);
  EXPECT_NEAR(parts[0]->GetTransform().LocalEulerAngles().z, 5.0f, 1e-3f);
  EXPECT_NEAR(Yaw(1), 30.0f, 1e-3f);
}

TEST_F(SegmentVariants, AnInactiveHolderIsNotMirrored) {
  holder->SetActive(false);
  variants->Mirror();
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_FALSE(Mirrored(i)) << i;
}

TEST_F(SegmentVariants, AnAuthoredMirroredSegmentEndsWithItsVariantInItsAuthoredPlace) {
  holder->Child(1).SetActive(false);
  holder->Child(2).SetActive(false);
  // The level mirrors the segment and its variations at creation, then sets it up without a generator.
  segment->Mirror();
  segment->MirrorVariations();
  EXPECT_TRUE(Mirrored(0));
  // The segment is marked as mirrored, so Init without a generator flips the one active variant
  // again: x goes from 1 to -1 in MirrorVariations and back to 1 here.
  segment->Init(nullptr, nullptr);

  EXPECT_FALSE(Mirrored(0));
  EXPECT_NEAR(Yaw(0), 30.0f, 1e-3f);
}

TEST_F(SegmentVariants, TwoActiveAlternativesWithoutAGeneratorAreMirroredTwiceThatIsNotAtAll) {
  holder->Child(2).SetActive(false);
  // Each active alternative triggers a flip of the whole holder. With "A" and "B" active both are
  // flipped twice, x going 1, -1, 1, whereas a single active alternative would end mirrored.
  variants->Init(true);

  EXPECT_FALSE(Mirrored(0));
  EXPECT_FALSE(Mirrored(1));
  EXPECT_FALSE(Mirrored(2));  // inactive: never touched
  EXPECT_NEAR(Yaw(0), 30.0f, 1e-3f);
}

TEST_F(SegmentVariants, AGeneratorKeepsOneDrawnAlternativeAndMirrorsItOnceForAMirroredSegment) {
  // A twin generator with the same seed predicts the choice. The holder must therefore make this
  // same draw first; an extra draw before it would shift the sequence and pick another
  // alternative.
  PelkoBase::SeededRandom expected(7);
  const int drawn = expected.Next(0, 3);

  PelkoBase::SeededRandom random(7);
  segment->Mirror();  // a procedural segment: mirrored, variations left alone
  segment->Init(nullptr, &random);

  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool chosen = static_cast<int>(i) == drawn;
    EXPECT_EQ(holder->Child(i).ActiveSelf(), chosen) << i;
    EXPECT_EQ(Mirrored(i), chosen) << i;  // the alternatives left out keep their authored pose
  }
}

TEST_F(SegmentVariants, AGeneratorOnAnUnmirroredSegmentMirrorsNothing) {
  // Which alternative wins does not matter here, so the test counts the active ones instead of
  // predicting the draw.
  PelkoBase::SeededRandom random(3);
  segment->Init(nullptr, &random);
  int active = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    active += holder->Child(i).ActiveSelf() ? 1 : 0;
    EXPECT_FALSE(Mirrored(i)) << i;
  }
  EXPECT_EQ(active, 1);
}

}  // namespace
