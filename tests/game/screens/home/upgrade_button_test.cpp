// The home screen's upgrade buttons: their state by cash and video, the
// click that decides again, and the price's digits.

#include "game/screens/home/upgrade_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/recording_haptics.h"
#include "tests/game/screens/home/home_fixture.h"
#include "tests/support/case_names.h"

namespace {

using HapticType = HapticManager::HapticType;

using State = UpgradeButton::ButtonState;

// Puts the start-money button at a chosen distance from its price and checks its state, texts,
// purchases and ads. The state is refreshed on a frame, while a click decides again from the cash
// of that moment, so a test that wants an outdated button changes the cash after Show and clicks
// without a frame between. Show also stores the price that later steps count from, so it has to
// come first.
class UpgradeButtons : public home_test::HomeTest {
 protected:
  // Cash is given relative to the price, so the cases do not depend on the price curve: -1 is the
  // largest amount that cannot buy, 0 the smallest that can. Readiness is set after EnterHome,
  // which is what puts the test's ads in place.
  UpgradeButton& Show(std::int64_t cashOverPrice, bool videoReady) {
    MainPanel& panel = EnterHome(2);
    ads->rewardedReady = videoReady;
    UpgradeButton& button = Upgrade(panel, UpgradeType::START_MONEY);
    price = Save().GetUpgradePrice(UpgradeType::START_MONEY);
    Save().SetCash(price + cashOverPrice);
    runtime.Frame(DT);
    return button;
  }

  // Returns "none" for a state outside the three, so a mismatch still prints a readable name.
  const char* AnimatorState(UpgradeButton& button) {
    RunSeconds(0.3f);  // past the state's cross-fade
    const engine::AnimatorStateInfo info = button.animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Money", "Video", "Unavailable"}) {
      if (info.IsName(name)) return name;
    }
    return "none";
  }

  // The start-money price at the last Show; 0 until then.
  int price = 0;
};

// Holds both the button's own state and the animator state it must lead to, so a right decision
// with the wrong picture still fails.
struct StateCase {
  const char* name;
  std::int64_t cashOverPrice;
  bool videoReady;
  State state;
  const char* animatorState;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class UpgradeStates : public UpgradeButtons, public testing::WithParamInterface<StateCase> {};

TEST_P(UpgradeStates, FollowTheCashAndTheVideo) {
  const StateCase& c = GetParam();
  UpgradeButton& button = Show(c.cashOverPrice, c.videoReady);
  EXPECT_EQ(button.CurrentState(), c.state);
  EXPECT_STREQ(AnimatorState(button), c.animatorState);
  EXPECT_EQ(button.price->text, std::to_string(price));
  // The level shown is the number of upgrades bought plus one: 1 with none bought, 2 after the
  // first purchase.
  EXPECT_EQ(button.level->text, "1");
}

INSTANTIATE_TEST_SUITE_P(Cash, UpgradeStates,
                         testing::Values(StateCase{"BelowNoVideo", -1, false, State::CANT_BUY, "Unavailable"},
                                         StateCase{"BelowWithVideo", -1, true, State::CAN_WATCH_RV, "Video"},
                                         StateCase{"EqualNoVideo", 0, false, State::CAN_BUY_WITH_CASH, "Money"},
                                         StateCase{"EqualWithVideo", 0, true, State::CAN_BUY_WITH_CASH, "Money"},
                                         StateCase{"AboveNoVideo", 1, false, State::CAN_BUY_WITH_CASH, "Money"},
                                         StateCase{"AboveWithVideo", 1, true, State::CAN_BUY_WITH_CASH, "Money"}),
                         test_support::PrintedName());

TEST_F(UpgradeButtons, ACashDropShowsOnTheNextFrame) {
  UpgradeButton& button = Show(0, true);
  Save().SetCash(price - 1);
  runtime.Frame(DT);
  EXPECT_EQ(button.CurrentState(), State::CAN_WATCH_RV);
}

TEST_F(UpgradeButtons, BuyingWithCashPaysTheShownPrice) {
  UpgradeButton& button = Show(5, false);
  button.button->Click();
  // Show gave the price plus 5, so paying exactly the shown price leaves 5.
  EXPECT_EQ(Save().Cash(), 5);
  EXPECT_EQ(Save().GetUpgradesBought(UpgradeType::START_MONEY), 1);
  EXPECT_EQ(haptics.Played(), std::vector<HapticType>{HapticType::MEDIUM});
  EXPECT_EQ(button.level->text, "2");
  EXPECT_EQ(button.price->text, std::to_string(Save().GetUpgradePrice(UpgradeType::START_MONEY)));
}

// The state on screen is a frame old when the cash dropped in between: the
// click decides from the cash of that moment, so nothing is bought below its
// price; a ready video is offered instead, and its reward is free.
class LateClick : public UpgradeButtons, public testing::WithParamInterface<bool> {};

TEST_P(LateClick, AfterTheCashDroppedBuysNothingWithCash) {
  const bool videoReady = GetParam();
  UpgradeButton& button = Show(0, videoReady);
  ASSERT_EQ(button.CurrentState(), State::CAN_BUY_WITH_CASH);
  // No frame runs before the click, so the button still shows the cash state it had at the full
  // price.
  Save().SetCash(price - 1);
  button.button->Click();
  EXPECT_EQ(Save().Cash(), price - 1);
  EXPECT_EQ(button.CurrentState(), videoReady ? State::CAN_WATCH_RV : State::CANT_BUY);
  EXPECT_EQ(ads->shown, videoReady ? std::vector<std::string>{"UpgradeStartMoney"} : std::vector<std::string>{});
  // With a video ready the upgrade is counted although the cash stayed one below the price;
  // without one the click gives nothing.
  EXPECT_EQ(Save().GetUpgradesBought(UpgradeType::START_MONEY), videoReady ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(VideoReady, LateClick, testing::Bool(), test_support::PrintedName());

TEST_F(UpgradeButtons, AFailedVideoOnlyRefreshes) {
  UpgradeButton& button = Show(-1, true);
  ads->rewardedSucceeds = false;
  button.button->Click();
  EXPECT_EQ(Save().GetUpgradesBought(UpgradeType::START_MONEY), 0);
  EXPECT_EQ(Save().Cash(), price - 1);
  EXPECT_EQ(button.CurrentState(), State::CAN_WATCH_RV);
}

TEST_F(UpgradeButtons, IdleEarningsHideWhenSwitchedOff) {
  SetRemote({{"I_DAILY_BONUS", 1}});
  MainPanel& panel = EnterHome(2);
  runtime.Frame(DT);
  EXPECT_FALSE(Upgrade(panel, UpgradeType::IDLE_EARNINGS).Owner().ActiveSelf());
  EXPECT_TRUE(Upgrade(panel, UpgradeType::START_MONEY).Owner().ActiveSelf());
}

// Prices come from a float curve and saturate at the int range: the text is
// the integer's digits, never a float's rounding or a wrapped negative.
TEST_F(UpgradeButtons, ThePriceShowsExactDigits) {
  MainPanel& panel = EnterHome(2);
  UpgradeButton& button = Upgrade(panel, UpgradeType::START_MONEY);
  // 16777218 lies above 2^24 but is even, so a float holds it exactly and each digit can be
  // checked. 3.0e9 is beyond the int maximum and must stop at 2147483647.
  for (const auto& [curveValue, shown] : {std::pair{16777218.0f, "16777218"}, std::pair{3.0e9f, "2147483647"}}) {
    SaveRules rules = Save().Rules();
    rules.upgradeToPrice = engine::AnimationCurve({{.time = 0.0f, .value = curveValue}});
    Save().SetRules(rules);
    // Switching the button off and on makes it read the new rules; no frame is run here.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    EXPECT_EQ(button.price->text, shown);
  }
}

}  // namespace
