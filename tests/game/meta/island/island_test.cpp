// The island's focus: the orbit heading toward an item's spot, the camera it
// switches, the event every call raises, and the celebration of the item.

#include "game/track/island/island.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/meta/island/island_fixture.h"
#include "tests/support/case_names.h"

namespace {

using island_test::IslandTest;

struct HeadingCase {
  const char* name;
  engine::Vec3 followForward;
  engine::Vec3 guide;  // the spot's position; the follow target stands at the origin
  float heading;       // degrees; 180 stands for either 180 or -180
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class IslandHeading : public IslandTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(IslandHeading, TurnsTheOrbitOverTheItemsSpot) {
  const HeadingCase& c = GetParam();
  Build({{ItemAt(0), c.guide}});
  target->GetTransform().SetRotation(
      engine::LookRotation(c.followForward, std::abs(c.followForward.y) > 0.99f ? engine::kForward : engine::kUp));
  island->islandCam->body.heading = 77.0f;
  island->Focus(true, *ItemAt(0));
  const float heading = island->islandCam->body.heading;
  if (c.heading == 180.0f) {
    EXPECT_NEAR(std::abs(heading), 180.0f, 1e-3f);
  } else {
    EXPECT_NEAR(heading, c.heading, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Guides, IslandHeading,
                         testing::Values(HeadingCase{"TargetLooksStraightAtTheGuide", {0, 0, 1}, {0, 0, 6}, 180.0f},
                                         HeadingCase{"GuideStraightBehindTheTarget", {0, 0, 1}, {0, 0, -6}, 0.0f},
                                         HeadingCase{"GuideRightAboveTheTarget", {0, 0, 1}, {0, 5, 0}, 0.0f},
                                         HeadingCase{"GuideOnPlusX", {0, 0, 1}, {6, 0, 0}, -90.0f},
                                         HeadingCase{"GuideOnMinusX", {0, 0, 1}, {-6, 0, 0}, 90.0f},
                                         HeadingCase{"GuideBehindOnPlusX", {0, 0, 1}, {4, 0, -4}, -45.0f},
                                         HeadingCase{"PitchedTargetCountsFlat", {0, -0.6f, 0.8f}, {-5, 3, 5}, 135.0f},
                                         HeadingCase{"TargetLookingStraightDown", {0, -1, 0}, {6, 0, 0}, 0.0f}),
                         test_support::PrintedName());

// The shot is at the new heading in the same call: no frame films from the old one.
TEST_F(IslandTest, TheCameraStandsOverTheItemAtOnce) {
  Build({{ItemAt(0), {8, 0, 0}}});
  island->Focus(true, *ItemAt(0));
  const engine::Vec3 camera = island->islandCam->State().position;
  EXPECT_GT(camera.x, 9.0f);
  EXPECT_NEAR(camera.z, 0.0f, 1e-3f);
  EXPECT_TRUE(island->islandCam->Owner().ActiveSelf());
}

TEST_F(IslandTest, ANonOrbitalCameraFocusesButKeepsItsHeading) {
  Build({{ItemAt(0), {8, 0, 0}}}, engine::CameraBodyKind::Transposer);
  Own(0);
  island->islandCam->body.heading = 33.0f;
  std::vector<bool> raised;
  const engine::ScopedConnection watch =
      island->FocusChanged().Connect(engine::Listener<bool>([&raised](bool focus) { raised.push_back(focus); }));
  island->Focus(true, *ItemAt(0));
  EXPECT_TRUE(island->IsFocused());
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_EQ(island->islandCam->body.heading, 33.0f);
  EXPECT_TRUE(RenderersOn(*instances[0]));  // not celebrated
}

TEST_F(IslandTest, AnItemWithoutASpotFocusesFromTheAuthoredHeading) {
  Build({{ItemAt(0), {8, 0, 0}}});
  Own(1);
  island->islandCam->body.heading = 50.0f;
  island->Focus(true, *ItemAt(1));
  EXPECT_TRUE(island->IsFocused());
  EXPECT_EQ(island->islandCam->body.heading, 0.0f);
  EXPECT_EQ(instances[0]->GetTransform().LocalScale().y, 1.0f);  // nothing celebrates
}

// Items match by id: a second copy of an item asset still finds its spot.
TEST_F(IslandTest, ACopyOfTheItemFindsItsSpot) {
  Build({{ItemAt(0), {0, 0, -8}}, {ItemAt(1), {8, 0, 0}}});
  const std::shared_ptr<BuyableItem> copy = items_test::Item(ItemAt(1)->internalId);
  island->Focus(true, *copy);
  EXPECT_NEAR(island->islandCam->body.heading, -90.0f, 1e-3f);
}

TEST_F(IslandTest, UnfocusRaisesFalseAndHidesWhatIsNotOwned) {
  Build({{ItemAt(0), {8, 0, 0}}, {ItemAt(1), {-8, 0, 0}}});
  Own(1);
  std::vector<bool> raised;
  const engine::ScopedConnection watch =
      island->FocusChanged().Connect(engine::Listener<bool>([&raised](bool focus) { raised.push_back(focus); }));
  island->Focus(true);
  EXPECT_TRUE(instances[0]->Owner().ActiveSelf());
  island->Focus(false);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_FALSE(island->islandCam->Owner().ActiveSelf());
  EXPECT_FALSE(instances[0]->Owner().ActiveSelf());
  EXPECT_TRUE(instances[1]->Owner().ActiveSelf());
}

// The item vanishes, is back after 0.4 s and has grown to its height after another 0.6 s.
TEST_F(IslandTest, TheFocusedItemCelebrates) {
  Build({{ItemAt(0), {8, 0, 0}}});
  Own(0);
  island->Focus(true, *ItemAt(0));
  EXPECT_FALSE(RenderersOn(*instances[0]));
  EXPECT_EQ(instances[0]->GetTransform().LocalScale(), engine::Vec3(1.0f, 0.0f, 1.0f));
  RunSeconds(0.3);
  EXPECT_FALSE(RenderersOn(*instances[0]));
  RunSeconds(0.2);
  EXPECT_TRUE(RenderersOn(*instances[0]));
  RunSeconds(0.7);
  EXPECT_NEAR(instances[0]->GetTransform().LocalScale().y, 1.0f, 1e-4f);
}

}  // namespace
