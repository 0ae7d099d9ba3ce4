// The world strip over the home panel: its labels, state and marker by level.

#include "game/screens/home/world_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/framework/ui/ui_manager.h"
#include "tests/game/screens/home/home_fixture.h"
#include "tests/support/case_names.h"

namespace {

using home_test::HomeTest;

// The values follow one pattern: a world holds five levels. Level 7 is the second of its world, so
// the labels start at 6, one finished level gives state A, and the marker stands one 85-unit step
// right of -170, at -85. Level 11 starts the next world, so it is back at the empty state and
// -170.
struct StripCase {
  int level;
  int firstLabel;
  const char* state;
  float markerX;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of StripCase. With it, a failing case prints its level instead of raw bytes.
void PrintTo(const StripCase& c, std::ostream* os) { *os << "level " << c.level; }

class WorldStrip : public HomeTest, public testing::WithParamInterface<StripCase> {};

TEST_P(WorldStrip, NumbersTheWorldAndMarksTheCurrentLevel) {
  const StripCase& c = GetParam();
  EnterHome(c.level);
  WorldOverlay* strip = nullptr;
  // TryGetOverlay fills the pointer through its argument. The assertion stops the test before the
  // null strip could be dereferenced.
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(strip));
  runtime.Frame(DT);

  std::vector<std::string> labels;
  for (const engine::Ref<engine::Text>& label : strip->levelNumbers) labels.push_back(label->text);
  std::vector<std::string> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(std::to_string(c.firstLabel + i));
  // Comparing whole vectors also checks the number of labels: a strip with four or six of them
  // fails even if the numbers present are right.
  EXPECT_EQ(labels, expected);

  engine::Animator* animator = strip->Owner().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;

  engine::SceneObject& marker = strip->progressIndicator->Owner();
  EXPECT_TRUE(marker.ActiveSelf());
  EXPECT_FLOAT_EQ(marker.GetComponent<engine::RectTransform>()->AnchoredPosition().x, c.markerX);
  EXPECT_FLOAT_EQ(marker.GetTransform().LocalPosition().x, c.markerX);
}

INSTANTIATE_TEST_SUITE_P(Levels, WorldStrip,
                         testing::Values(StripCase{1, 1, "ui_worldProgress_empty", -170.0f},
                                         StripCase{7, 6, "ui_worldProgress_A", -85.0f},
                                         StripCase{10, 6, "ui_worldProgress_D", 170.0f},
                                         StripCase{11, 11, "ui_worldProgress_empty", -170.0f},
                                         StripCase{23, 21, "ui_worldProgress_B", 0.0f}),
                         test_support::PrintedName());

TEST(WorldOverlayNames, CountTheLevelsDoneInTheWorld) {
  // The index is the count of finished levels. The sixth entry repeats the first because five
  // finished levels complete the world, and the strip then begins again at empty.
  const std::vector<std::string> expected = {"ui_worldProgress_empty", "ui_worldProgress_A", "ui_worldProgress_B",
                                             "ui_worldProgress_C",     "ui_worldProgress_D", "ui_worldProgress_empty"};
  for (int done = 0; done < 6; ++done) EXPECT_EQ(WorldOverlay::LevelToAnimName(done), expected[done]) << done;
}

TEST_F(HomeTest, ACompletedLevelFillsTheNextDot) {
  EnterHome(2);
  WorldOverlay* strip = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(strip));
  // Entering at level 2 means one finished level in the world. Completing it makes two, hence
  // state B after the second given to the animator to get there.
  strip->LevelCompleted();
  RunSeconds(1.0f);
  engine::Animator* animator = strip->Owner().GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ui_worldProgress_B"));
  strip->SetProgressIndicatorActive(false);
  EXPECT_FALSE(strip->progressIndicator->Owner().ActiveSelf());
}

}  // namespace
