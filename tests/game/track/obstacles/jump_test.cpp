/*
 * Builds jumps in code and checks how long each kind says it is. An IslandJump measures itself by
 * its end marker's local z and falls back to its jumpDistance field when there is no marker, while
 * a JumpPad keeps to its field. The Jump helper assembles an object with animator, sound and
 * optional marker, then activates it, and the tests read the result at once without running
 * frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "tests/game/track/track_object_fixture.h"
#include "tests/support/case_names.h"

namespace {

using track_test::TrackObjectFixture;

class TrackJumps : public TrackObjectFixture {
 protected:
  /// A jump of kind T with its end marker at local z = markerZ (no marker when
  /// none) and an animator with the "activate" trigger.
  template <class T>
  T& Jump(float jumpDistance, std::optional<float> markerZ) {
    engine::SceneObject& root = runtime.CreateObject("Jump");
    // Kept inactive until the fields and the marker are set, so that whatever the jump does on
    // becoming active already finds them.
    root.SetActive(false);
    TriggerAnimator(root, {"activate"});
    T& jump = root.AddComponent<T>();
    jump.jumpDistance = jumpDistance;
    jump.triggerSfx = Sound("jump");
    if (markerZ) {
      engine::SceneObject& marker = runtime.CreateChild(root, "JumpEnd");
      marker.GetTransform().SetLocalPosition({0.0f, 0.0f, *markerZ});
      jump.jumpEndMarker = &marker;
    }
    root.SetActive(true);
    return jump;
  }
};

struct DistanceCase {
  const char* name;
  float field;
  std::optional<float> markerZ;
  float distance;
};
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class IslandJumpDistance : public TrackJumps, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(IslandJumpDistance, IsTheEndMarkersLocalZ) {
  const DistanceCase& c = GetParam();
  EXPECT_FLOAT_EQ(Jump<IslandJump>(c.field, c.markerZ).JumpDistance(), c.distance);
}

// Field and marker differ in both directions, which rules out taking the larger or the smaller:
// field 20 with a marker at 9.5 gives 9.5, field 6 with a marker at 14 gives 14.
INSTANTIATE_TEST_SUITE_P(Markers, IslandJumpDistance,
                         ::testing::Values(DistanceCase{"MarkerBeyondTheField", 6.0f, 14.0f, 14.0f},
                                           DistanceCase{"MarkerShortOfTheField", 20.0f, 9.5f, 9.5f},
                                           // Where the marker would be authored without a spline.
                                           DistanceCase{"NoMarker", 8.0f, std::nullopt, 8.0f}),
                         test_support::PrintedName());

TEST_F(TrackJumps, EndMarkersAreSwitchedOffAtCreation) {
  // The helper leaves its markers active, so an inactive one here is the jump's own doing.
  const JumpPad& pad = Jump<JumpPad>(6.0f, 6.0f);
  const IslandJump& island = Jump<IslandJump>(6.0f, 12.0f);
  EXPECT_FALSE(pad.jumpEndMarker->ActiveSelf());
  EXPECT_FALSE(island.jumpEndMarker->ActiveSelf());
  EXPECT_FLOAT_EQ(island.JumpDistance(), 12.0f) << "an inactive marker still measures the jump";
}

TEST_F(TrackJumps, APadJumpsItsFieldAndActivatesWithItsSoundAndAnimation) {
  JumpPad& pad = Jump<JumpPad>(7.5f, 3.0f);
  const engine::Animator& animator = *pad.Owner().GetComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(pad.JumpDistance(), 7.5f) << "the pad's distance is its field, whatever the marker";
  pad.Activate();
  EXPECT_TRUE(Playing(pad.triggerSfx));
  EXPECT_TRUE(animator.GetBool("activate"));
}

}  // namespace
