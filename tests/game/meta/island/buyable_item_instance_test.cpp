// The items on the island: what stands by focus and ownership, their unlock
// video, and the spot without an item.

#include "game/meta/island/buyable_item_instance.h"

#include <gtest/gtest.h>

#include "tests/game/meta/island/island_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

using island_test::IslandTest;

struct VisibilityCase {
  const char* name;
  bool focused;
  bool owned;
  bool active;
  bool model;  // renderers on (when active)
  bool video;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of its raw
// bytes.
void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }

class InstanceVisibility : public IslandTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(InstanceVisibility, FollowsFocusAndOwnership) {
  const VisibilityCase& c = GetParam();
  // Owned before the island is built, so the instance has to pick up the ownership from the save
  // when it starts, not from an unlock event.
  if (c.owned) Own(0);
  Build({{ItemAt(0), {8, 0, 0}}});
  island->Focus(c.focused);
  const BuyableItemInstance& instance = *instances[0];
  EXPECT_EQ(instance.Owner().ActiveSelf(), c.active);
  // The model column counts only for an active instance. For UnfocusedNotOwned it is false but not
  // checked, as the whole object is off.
  if (c.active) {
    EXPECT_EQ(RenderersOn(instance), c.model);
  }
  // VideoShown reads the video object's own switch, not its parents'. That is why
  // UnfocusedNotOwned expects true although the instance above it is inactive.
  EXPECT_EQ(VideoShown(instance), c.video);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstanceVisibility,
                         testing::Values(VisibilityCase{"UnfocusedNotOwned", false, false, false, false, true},
                                         VisibilityCase{"UnfocusedOwned", false, true, true, true, false},
                                         VisibilityCase{"FocusedNotOwned", true, false, true, false, true},
                                         VisibilityCase{"FocusedOwned", true, true, true, true, false}),
                         test_support::PrintedName());

// An item unlocked anywhere (a gift, the shop) stands at once, also while the island is not focused.
TEST_F(IslandTest, AnItemUnlockedElsewhereStandsAtOnce) {
  Build({{ItemAt(0), {8, 0, 0}}});
  EXPECT_FALSE(instances[0]->Owner().ActiveSelf());
  // The island was never focused, so only the unlock can have switched the instance on.
  Own(0);
  EXPECT_TRUE(instances[0]->Owner().ActiveSelf());
  EXPECT_TRUE(RenderersOn(*instances[0]));
}

struct VideoCase {
  const char* name;
  bool watched;
};

void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class InstanceVideo : public IslandTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(InstanceVideo, UnlocksOnlyWhenWatched) {
  // The second item is there to show that a reward reaches only the instance whose button was
  // pressed.
  Build({{ItemAt(0), {8, 0, 0}}, {ItemAt(1), {-8, 0, 0}}});
  island->Focus(true);
  PelkoBase::RewardedVideoButton& video = *instances[0]->RvButton();
  ASSERT_TRUE(video.IsInteractable());
  video.Press();
  EXPECT_EQ(ads->shown, std::vector<std::string>{"IslandItem"});
  EXPECT_FALSE(video.IsInteractable());  // its video runs
  // The ad stays pending until this answer, which lets the lines above see the button while its
  // video runs. Watched gives the item, shows its model and hides the video; failed leaves all as
  // before, with the button pressable for another try.
  ads->Answer(GetParam().watched);
  EXPECT_EQ(Owned(0), GetParam().watched);
  EXPECT_FALSE(Owned(1));
  EXPECT_EQ(RenderersOn(*instances[0]), GetParam().watched);
  EXPECT_EQ(VideoShown(*instances[0]), !GetParam().watched);
  EXPECT_EQ(video.IsInteractable(), !GetParam().watched);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, InstanceVideo,
                         testing::Values(VideoCase{"Watched", true}, VideoCase{"Failed", false}),
                         test_support::PrintedName());

TEST_F(IslandTest, NoVideoReadyMeansNoVideo) {
  Build({{ItemAt(0), {8, 0, 0}}});
  island->Focus(true);
  // Turned off after the focus, when the button is already showing. The press must then ask for no
  // ad and give nothing.
  ads->rewardedReady = false;
  instances[0]->RvButton()->Press();
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_FALSE(Owned(0));
}

TEST_F(IslandTest, ASpotWithoutAnItemWarnsAndStaysOutOfTheFocus) {
  Build({{nullptr, {8, 0, 0}}});
  // The fixture names a spot without an item "Spot empty", and the warning comes while Build
  // switches the island on.
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "No item set for instance Spot empty"));
  island->Focus(true);
  island->Focus(false);
  // An item not owned would be hidden by the unfocus; a spot without an item is left as it was.
  EXPECT_TRUE(instances[0]->Owner().ActiveSelf());
}

TEST_F(IslandTest, AnInstanceOffTheIslandHidesItsVideo) {
  // The object has no Island among its parents. It is built inactive, like the fixture's spots, so
  // that item and video are in place when it starts.
  engine::SceneObject& loose = runtime.CreateObject("Loose");
  loose.SetActive(false);
  BuyableItemInstance& instance = loose.AddComponent<BuyableItemInstance>();
  instance.item = ItemAt(0);
  runtime.CreateChild(loose, "Video").AddComponent<PelkoBase::RewardedVideoButton>();
  loose.SetActive(true);
  EXPECT_FALSE(VideoShown(instance));
}

}  // namespace
