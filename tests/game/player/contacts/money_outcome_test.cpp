/*
 * Checks every way the tests here change the runner's money: prizes and losses, investment
 * results, rewarded money and the trust fund. Money stops at zero, and the pile's wanted count
 * follows the new amount. A loss and an investment set the instant downgrade flag in opposite
 * ways, so the order of the two matters. The last test needs no runner: it loads stock files from
 * a temporary folder and checks that their percent range is limited.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "game/app/main/stock_data.h"
#include "tests/game/player/player_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace player_test {
namespace {

class MoneyOutcomes : public PlayerFixture {
 protected:
  MoneyOutcomes() { StartRunning(); }
};

TEST_F(MoneyOutcomes, PrizesAndLossesNeverTakeTheMoneyBelowZero) {
  struct Case {
    const char* name;
    float before;
    int prize;
    float after;
  };
  const Case cases[] = {
      {"gain", 10.0f, 5, 15.0f},
      {"loss", 10.0f, -4, 6.0f},
      {"loss beyond the money", 3.0f, -20, 0.0f},
      {"nothing", 10.0f, 0, 10.0f},
  };
  // The prize is added and the sum held at zero: 3 - 20 would be -17 and becomes 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(c.before);
    money->TakePrize(c.prize, "Surfboard", UpdateMethod::Normal);
    EXPECT_FLOAT_EQ(Money(), c.after);
    EXPECT_EQ(pile->WantedCount(), pile->GetCount(c.after));
  }
  // All cases pass the same id, so this shows that a loss recorded its source, not which of them
  // did.
  EXPECT_EQ(money->LastLossId(), "Surfboard");
}

TEST_F(MoneyOutcomes, InvestmentResultsScaleTheMoneyAndNeverGoBelowZero) {
  struct Case {
    const char* name;
    float percent;
    float after;  // from 40
  };
  const Case cases[] = {
      {"win", 50.0f, 60.0f},
      {"loss", -25.0f, 30.0f},
      {"total loss", -100.0f, 0.0f},
      {"beyond a total loss", -150.0f, 0.0f},
  };
  // The result is a percentage of the current money: 40 * (1 - 0.25) = 30, while -150 % would give
  // -20 and stops at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(40.0f);
    // Without this the flag left by the previous case would satisfy the InstantDowngrade check
    // below.
    money->Lose(0, "Reset", UpdateMethod::Normal);  // a loss clears it
    // Goes through the shared value, so the player's own listener has to pick the result up.
    stockCompleted->SetAndInvoke(StockResult{nullptr, c.percent});
    EXPECT_FLOAT_EQ(Money(), c.after);
    EXPECT_TRUE(money->InstantDowngrade()) << "an investment downgrades without waiting for the pile";
    EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.Speed());
  }
}

TEST_F(MoneyOutcomes, AMoneyLossMakesDowngradesWaitForThePileAgain) {
  SetMoney(40.0f);
  player->HandleInvestOutcome(10.0f);
  ASSERT_TRUE(money->InstantDowngrade());
  money->Lose(1, "RedFloor", UpdateMethod::Normal);
  EXPECT_FALSE(money->InstantDowngrade());
}

TEST_F(MoneyOutcomes, RewardedMoneyArrivesThroughPickedUpMoney) {
  SetMoney(5.0f);
  PlayerBase& base = *player;
  base.PickedUpMoney(100, UpdateMethod::Fast);
  EXPECT_FLOAT_EQ(Money(), 105.0f);
}

TEST_F(MoneyOutcomes, TrustFundSetsTheMoneyToOneHundred) {
  SetMoney(3.0f);
  // The amount is set, not added: 3 becomes 100 and not 103.
  player->RecieveTrustFund();
  EXPECT_FLOAT_EQ(Money(), 100.0f);
  EXPECT_EQ(pile->WantedCount(), pile->GetCount(100.0f));
}

TEST(StockContent, ARangeBelowMinusOneHundredIsReportedAndLimited) {
  // The type has to be registered before the files are loaded, since they name it in their asset
  // field.
  engine::Registry().Add<StockData>();
  test_support::TempDir content;
  std::filesystem::create_directories(content.Path() / "Resources" / "Stocks");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(content.Path() / "Resources" / "Stocks" / "Wild.json")
      << R"({"asset": "StockData", "fields": {"company": "Wild", "percentChange": {"min": -150, "max": -120}}})";
  std::ofstream(content.Path() / "Resources" / "Stocks" / "Tame.json")
      << R"({"asset": "StockData", "fields": {"company": "Tame", "percentChange": {"min": -100, "max": 40}}})";
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(content.Path());

  // Announced before the load that logs them; each bound is reported on its own.
  for (const char* bound : {"-150 is below -100", "-120 is below -100"}) test_support::ExpectErrorLog(bound);
  const auto wild = resources.Load<StockData>("Stocks/Wild");
  ASSERT_NE(wild, nullptr);
  // Both bounds end at -100, which leaves a range of a single value.
  EXPECT_FLOAT_EQ(wild->percentChange.min, -100.0f);
  EXPECT_FLOAT_EQ(wild->percentChange.max, -100.0f);
  // Exactly -100 is still allowed, so this range comes through unchanged.
  const auto tame = resources.Load<StockData>("Stocks/Tame");
  ASSERT_NE(tame, nullptr);
  EXPECT_FLOAT_EQ(tame->percentChange.min, -100.0f);
  EXPECT_FLOAT_EQ(tame->percentChange.max, 40.0f);
}

}  // namespace
}  // namespace player_test
