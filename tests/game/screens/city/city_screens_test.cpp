// The city builder's screens on a small scene: the claim gauge and the reward
// panel that pays the city's income.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/city/ui_claim_gauge.h"
#include "tests/game/screens/screen_scene.h"

namespace screens_test {
namespace {

using PelkoBase::Meta::CityBuilderRewardPanel;
using PelkoBase::Meta::TimeSpan;
using PelkoBase::Meta::UIClaimGauge;
using namespace std::chrono_literals;

class ClaimGauge : public ScreenScene {
 protected:
  ClaimGauge() {
    engine::SceneObject& root = Object("Gauge");
    root.SetActive(false);
    gauge = &root.AddComponent<UIClaimGauge>();
    gauge->claimButton = MakeButton("Claim", root);
    gauge->claimDisabled = engine::Ref<engine::SceneObject>(&Object("Disabled", &root));
    gauge->gauge = engine::Ref<engine::Image>(&Object("Fill", &root).AddComponent<engine::Image>());
    gauge->remainingTime = engine::Ref<engine::Text>(&Object("Time", &root).AddComponent<engine::Text>());
    root.SetActive(true);
  }

  UIClaimGauge* gauge = nullptr;
};

struct GaugeCase {
  const char* name;
  TimeSpan timeLeft;
  int claimDuration;
  bool claimable;
  const char* text;
  float fill;
};

class ClaimGaugeCases : public ClaimGauge, public testing::WithParamInterface<GaugeCase> {};

TEST_P(ClaimGaugeCases, ShowsTheClaimOnlyWhenNothingIsLeftAndReadsTheTimeLeftInWholeParts) {
  const GaugeCase& c = GetParam();
  gauge->SetTimeLeft(c.timeLeft, c.claimDuration);
  EXPECT_EQ(gauge->claimButton->Owner().ActiveSelf(), c.claimable);
  EXPECT_EQ(gauge->claimDisabled->ActiveSelf(), !c.claimable);
  EXPECT_EQ(gauge->remainingTime->text, c.text);
  EXPECT_NEAR(gauge->gauge->fillAmount, c.fill, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ClaimGaugeCases,
    testing::Values(GaugeCase{"UnderASecondIsClaimable", std::chrono::duration_cast<TimeSpan>(400ms), 43200, true,
                              "ready to claim", 1.0f - 0.4f / 43200.0f},
                    GaugeCase{"HoursAndSecondsWithoutTheZeroMinutes", TimeSpan(3h + 20s), 43200, false, "3h 20s",
                              1.0f - 10820.0f / 43200.0f},
                    GaugeCase{"MinutesOnly", TimeSpan(5min), 600, false, "5min", 0.5f},
                    // A whole day has no hours, minutes or seconds left over: it is still a day to wait.
                    GaugeCase{"AWholeDayIsNotClaimable", TimeSpan(24h), 43200, false, "24h", 0.0f},
                    // More left than a period (the clock was set back): the day reads as hours, the gauge stays empty.
                    GaugeCase{"ADayAndMoreReadsAsHoursAndTheGaugeStaysEmpty", TimeSpan(26h + 1min), 43200, false,
                              "26h 1min", 0.0f},
                    GaugeCase{"NoPeriodShowsTheGaugeFull", TimeSpan(0s), 0, true, "ready to claim", 1.0f}),
    [](const testing::TestParamInfo<GaugeCase>& param) { return std::string(param.param.name); });

TEST_F(ClaimGauge, AClickOnTheClaimButtonRaisesClaimed) {
  int claimed = 0;
  const engine::ScopedConnection connection = gauge->Claimed.Connect([&claimed] { ++claimed; });
  gauge->SetTimeLeft(TimeSpan(0s), 43200);
  gauge->claimButton->Click();
  EXPECT_EQ(claimed, 1);
}

class RewardPanel : public ScreenScene {
 protected:
  RewardPanel() {
    engine::SceneObject& root = Object("Reward");
    root.SetActive(false);
    panel = &root.AddComponent<CityBuilderRewardPanel>();
    panel->totalGain = gain;
    get = MakeButton("Get", root);
    panel->getButton = engine::Ref<engine::SceneObject>(&get->Owner());
    panel->gainText = engine::Ref<engine::Text>(&Object("Gain", &root).AddComponent<engine::Text>());
    root.SetActive(true);
    gain->Set(750);
    panel->Show();
  }

  std::shared_ptr<PelkoBase::IntValue> gain = std::make_shared<PelkoBase::IntValue>();
  CityBuilderRewardPanel* panel = nullptr;
  engine::Ref<engine::Button> get;
};

TEST_F(RewardPanel, ShowsTheCityIncomeAndFollowsItWhileShown) {
  EXPECT_EQ(panel->gainText->text, "$ 750");
  gain->SetAndInvoke(900);
  EXPECT_EQ(panel->gainText->text, "$ 900");
}

TEST_F(RewardPanel, TheGetButtonCreditsTheIncomeToCashAndNetWorthAndClosesThePanel) {
  const std::int64_t cashBefore = manager->Cash();
  const std::int64_t networthBefore = manager->Networth();
  get->Click();
  EXPECT_EQ(manager->Cash(), cashBefore + 750);
  EXPECT_EQ(manager->Networth(), networthBefore + 750);
  EXPECT_FALSE(get->Owner().ActiveSelf());
  EXPECT_FALSE(panel->IsVisible());
}

// The claim timer moves on onRewardClaimed: by then the paid income must be on disk, so a crash
// between the two writes leaves the money paid (and the claim still due), never lost.
TEST_F(RewardPanel, TheIncomeIsSavedBeforeTheClaimTimerIsToldToMoveOn) {
  const std::int64_t cashBefore = manager->Cash();
  std::int64_t savedWhenTold = -1;
  const engine::ScopedConnection timer =
      panel->onRewardClaimed.Connect([this, &savedWhenTold] { savedWhenTold = StoredRecord().at("cash"); });
  get->Click();
  EXPECT_EQ(savedWhenTold, cashBefore + 750);
}

}  // namespace
}  // namespace screens_test
