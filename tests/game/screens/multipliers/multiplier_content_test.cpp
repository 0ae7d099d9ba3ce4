// The shipped multiplier blocks inside the end-of-level panel: every reference
// is wired, every prize shows a positive number, and each block shows and
// animates without a warning.

#include <gtest/gtest.h>

#include <vector>

#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/end_flow/multipliers/bonus_multiply_value.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/end_flow/multipliers/prize_number.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Checks the multiplier blocks as they sit in the real end-of-level panel instead of building them
// in code. Only finds a block by its type, opening the panel on first use, and each test then
// inspects the block's references and labels or runs it. The tests rely on each block type
// occurring exactly once in the panel.
class ShippedMultipliers : public run_mode_test::MainSceneTest {
 protected:
  template <class T>
  T& Only() {
    // Later calls in the same test reuse the panel, so several blocks can be fetched without
    // entering the scene again.
    if (!panel) {
      Enter(1);
      panel = PelkoBase::UiManager::Instance()->ShowPanel<GameDonePanel>();
    }
    std::vector<T*> found;
    if (panel) panel->Owner().GetComponentsInChildren(found, true);
    // Two blocks of a type fail the test, but it goes on with the first.
    EXPECT_EQ(found.size(), 1u);
    // There is nothing to return a reference to, so the exception ends the test and GoogleTest
    // reports it as a failure.
    if (found.empty()) throw std::runtime_error("missing block");
    return *found.front();
  }

  GameDonePanel* panel = nullptr;
};

TEST_F(ShippedMultipliers, EveryWheelLabelAndTapZoneHoldsAPositiveNumber) {
  const GameDoneExtraMultiplier& block = Only<GameDoneExtraMultiplier>();
  // Each link is checked before the next one is followed, since the line below dereferences all of
  // them.
  ASSERT_TRUE(block.wheel && block.wheel->wheel && !block.wheel->wheel->Children().empty());
  // The labels are children of the wheel's first child, so putting another object before that row
  // would break this lookup.
  const auto& labels = block.wheel->wheel->Children().front()->Children();
  EXPECT_EQ(labels.size(), 8u);
  for (const auto& label : labels) {
    const auto* text = label->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr) << label->Name();
    EXPECT_GT(FirstNumberIn(text->text), 0) << label->Name() << ": \"" << text->text << "\"";
  }
  ASSERT_TRUE(block.tapTime);
  std::vector<BonusMultiplyValue*> zones;
  block.tapTime->Owner().GetComponentsInChildren(zones, true);
  EXPECT_GE(zones.size(), 3u);
  // At least 2, because factor 1 is what a failed video already gives.
  for (const BonusMultiplyValue* zone : zones) EXPECT_GE(zone->value, 2) << zone->Owner().Name();
}

TEST_F(ShippedMultipliers, EveryBonusLabelHoldsAPositiveNumber) {
  const GameDoneBonusMultiplier& bonus = Only<GameDoneBonusMultiplier>();
  EXPECT_EQ(bonus.sideMulitpliers.size(), 2u);
  EXPECT_FALSE(bonus.forwardMultipliers.empty());
  for (const auto* labels : {&bonus.sideMulitpliers, &bonus.forwardMultipliers}) {
    for (const engine::Ref<engine::Text>& label : *labels) {
      // An ASSERT, as the label is dereferenced on the next line.
      ASSERT_TRUE(label);
      EXPECT_GT(FirstNumberIn(label->text), 0) << label->Owner().Name();
    }
  }
}

TEST_F(ShippedMultipliers, EveryBlockIsWired) {
  const GameDoneExtraMultiplier& block = Only<GameDoneExtraMultiplier>();
  // These three are dereferenced below and so must hold; the plain EXPECT checks after them let
  // one run report several missing references.
  ASSERT_TRUE(block.basic && block.tapTime && block.wheel);
  EXPECT_TRUE(block.noThanksBtn);
  EXPECT_TRUE(block.basic->claimBtn);
  EXPECT_TRUE(block.tapTime->claimBtn);
  EXPECT_TRUE(block.tapTime->GetComponent<engine::Animator>());
  EXPECT_TRUE(block.wheel->needle);
  EXPECT_TRUE(block.wheel->spinBtn);
  EXPECT_EQ(block.buttons.size(), 3u);
  const GameDoneBonusMultiplier& bonus = Only<GameDoneBonusMultiplier>();
  EXPECT_TRUE(bonus.tapTiming && bonus.choiceButton && bonus.needleRotation);
  EXPECT_TRUE(bonus.bonusGoalProgress && bonus.bonusGoalTapResult);
  const GameDoneBonusLevelRv& offer = Only<GameDoneBonusLevelRv>();
  EXPECT_TRUE(offer.bonusLevelRvButton && offer.noThanksButton && offer.goToBonusLevel);
  EXPECT_EQ(offer.RvId, "BonusLevel");
}

TEST_F(ShippedMultipliers, EachGameAndBlockShowsAndAnimatesWithoutAWarning) {
  GameDoneExtraMultiplier& block = Only<GameDoneExtraMultiplier>();
  // One level for each game: 3 shows the wheel, 4 the claim game and 5 tap time.
  for (int level : {3, 4, 5}) {
    SaveGameManager::Instance()->SetLevel(level);
    block.Show();
    RunSeconds(1.0f);
    block.Hide();
  }
  GameDoneBonusMultiplier& bonus = Only<GameDoneBonusMultiplier>();
  bonus.Show();
  // Lets the block publish its Overview phase on a frame before TapTime is set, which keeps the
  // phases in their normal order.
  RunSeconds(0.1f);
  bonus.bonusGoalProgress->SetAndInvoke(BonusGoalProgress::TapTime);
  RunSeconds(1.0f);
  bonus.OnTapTimingClicked();
  // Long enough to pass the delay between the tap and the walk, so that step runs as well.
  RunSeconds(1.0f);
  bonus.Hide();
  GameDoneBonusLevelRv& offer = Only<GameDoneBonusLevelRv>();
  offer.Show();
  RunSeconds(0.5f);
  offer.Hide();
  // Counted once at the end, so a message logged while any of the blocks ran fails the test.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

}  // namespace
