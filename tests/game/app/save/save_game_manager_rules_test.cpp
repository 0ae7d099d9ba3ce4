// The saved game's rules: levels, cash, keys, rating, upgrades and idle
// earnings, collectible pairs, the island, the daily gift and the character.

#include <gtest/gtest.h>

#include <climits>

#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "tests/game/app/save/save_fixture.h"

namespace {

using save_test::At;

class SaveGameManagerRules : public save_test::SaveFixture {};

// A curve with one key has the same value everywhere, so the number of upgrades plays no part in
// the tests that use it.
engine::AnimationCurve Flat(float value) { return engine::AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }

// The three calls end in the same state they began in: level 4 and an empty list of analytics
// calls.
TEST_F(SaveGameManagerRules, BonusLevelEndsLeaveLevelAndAnalyticsUntouched) {
  SaveGameManager& m = Start();
  m.SetLevel(4);
  m.OnLevelStarted(LevelType::Bonus);
  m.OnLevelDone(LevelType::Bonus);
  m.OnLevelFailed(LevelType::Bonus);
  EXPECT_EQ(m.Level(), 4);
  EXPECT_TRUE(analytics.calls.empty());
}

TEST_F(SaveGameManagerRules, CompletingNormalLevelFourReportsItAndAdvancesOnlyTheSavedLevel) {
  SaveGameManager& m = Start();
  int levelSeenByAttribution = 0;
  // The hook reads the level while it is being called. It has to run before the level advances,
  // otherwise it would attribute the completion to level 5.
  m.SetAttributionLevelHook([&](LevelType type) {
    EXPECT_EQ(type, LevelType::Normal);
    levelSeenByAttribution = m.Level();
  });
  m.SetLevel(4);
  m.OnLevelStarted(LevelType::Normal);
  m.OnLevelDone(LevelType::Normal);

  EXPECT_EQ(analytics.calls, (std::vector<std::string>{"started 4", "completed 4"}));
  EXPECT_EQ(levelSeenByAttribution, 4);
  EXPECT_EQ(m.Level(), 5);
  // Completion moves the saved level to 5, but CurrentLevel stays on the level being played until
  // OnLevelCreated is called.
  EXPECT_EQ(m.CurrentLevel(), 4);
  // A failure is reported with the saved level, which is 5 here, although CurrentLevel still says
  // 4.
  m.OnLevelFailed(LevelType::Normal);
  EXPECT_EQ(analytics.calls.back(), "failed 5");
  m.OnLevelCreated(LevelType::Normal);
  EXPECT_EQ(m.CurrentLevel(), 5);
}

TEST_F(SaveGameManagerRules, RatePromptIsDueAtTheFirstLevelAndEveryTenth) {
  SaveGameManager& m = Start();
  // The prompt is due at level 2, which is reached by completing the first level, and at multiples
  // of ten. Level 12 shows that ending in 2 is not enough.
  const std::pair<int, bool> cases[] = {{1, false},  {2, true},  {3, false}, {10, true},
                                        {12, false}, {20, true}, {30, true}, {31, false}};
  for (const auto& [level, due] : cases) {
    m.SetLevel(level);
    EXPECT_EQ(m.WantsToShowRateOverlay(), due) << "level " << level;
  }
  // Once the game is rated, the same levels must give no prompt at all.
  m.OnGameRated();
  for (const auto& [level, due] : cases) {
    m.SetLevel(level);
    EXPECT_FALSE(m.WantsToShowRateOverlay()) << "level " << level;
  }
}

TEST_F(SaveGameManagerRules, KeysAreCollectedOnlyFromLevelThreeAndUpToThree) {
  struct Case {
    int level;
    int held;
    int after;
  };
  // Levels 1 and 2 give no key, and a fourth key is not added to three. Five held keys stay five:
  // the limit stops collecting but does not cut down what is there.
  const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {3, 2, 3}, {3, 3, 3}, {9, 5, 5}};
  SaveGameManager& m = Start();
  for (const Case& c : cases) {
    m.SetLevel(c.level);
    // The count is set through the shared value wired in by the fixture, so the manager must read
    // it from there.
    keys->Set(c.held);
    m.ChestRoomKeyCollected();
    EXPECT_EQ(m.ChestRoomKeys(), c.after) << "level " << c.level << ", held " << c.held;
  }
}

TEST_F(SaveGameManagerRules, MoneyCollectedRaisesNetworthAndSpendingOnlyCash) {
  SaveGameManager& m = Start();
  std::vector<std::int64_t> shown;
  cash->AddListener(engine::Listener<std::int64_t>([&shown](std::int64_t v) { shown.push_back(v); }));
  m.MoneyCollected(100);
  // Cash may go below zero here, 100 - 250 = -150, while networth keeps the 100 ever collected.
  // The listener sees one value for each change.
  m.DecreaseCash(250);
  EXPECT_EQ(m.Networth(), 100);
  EXPECT_EQ(m.Cash(), -150);
  EXPECT_EQ(shown, (std::vector<std::int64_t>{100, -150}));
}

TEST_F(SaveGameManagerRules, BuyUpgradeTakesThePriceDownToZero) {
  struct Case {
    std::int64_t cash;
    float price;
    bool paidWithCash;
    std::int64_t after;
  };
  // A price above the cash leaves zero, not a debt: 1 - 2 gives 0. The 20,000,003 case is beyond 2
  // to the 24th, where a float can no longer hold each integer, so the subtraction must be done in
  // integers. An upgrade not paid with cash leaves the cash alone but is still counted.
  const Case cases[] = {
      {1, 2.0f, true, 0},
      {20'000'003, 2.0f, true, 20'000'001},
      {10, 2.5f, true, 8},  // price rounds half to even: 2
      {10, 3.5f, true, 6},  // 4
      {10, 2.0f, false, 10},
      {5'000'000'000, 1e12f, true, 5'000'000'000 - INT_MAX},  // the price saturates at the int range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cash << " " << c.price);
    NewRuntime();
    // The rules are copied to the manager by Start, so the price has to be set before it.
    rules.upgradeToPrice = Flat(c.price);
    SaveGameManager& m = Start();
    m.SetCash(c.cash);
    m.BuyUpgrade(UpgradeType::START_MONEY, c.paidWithCash);
    EXPECT_EQ(m.Cash(), c.after);
    EXPECT_EQ(cash->Value(), c.after);
    EXPECT_EQ(m.GetUpgradesBought(UpgradeType::START_MONEY), 1);
  }
}

TEST_F(SaveGameManagerRules, UpgradeCountsAndCurvesFollowTheType) {
  // The tangents match the slope between the keys, (1100 - 100) / 10 = 100, so the curve is a
  // straight line: 100 plus 100 for each upgrade bought.
  rules.upgradeToPrice = engine::AnimationCurve({{0.0f, 100.0f, 100.0f, 100.0f}, {10.0f, 1100.0f, 100.0f, 100.0f}});
  rules.upgradesToStartMoney = engine::AnimationCurve({{0.0f, 10.5f, 0.0f, 0.0f}, {1.0f, 11.5f, 0.0f, 0.0f}});
  SaveGameManager& m = Start();
  EXPECT_EQ(m.GetStartMoney(), 10);  // 10.5 to even
  m.BuyUpgrade(UpgradeType::START_MONEY, false);
  m.BuyUpgrade(UpgradeType::START_MONEY, false);
  m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  EXPECT_EQ(m.GetUpgradesBought(UpgradeType::START_MONEY), 2);
  EXPECT_EQ(m.GetUpgradesBought(UpgradeType::IDLE_EARNINGS), 1);
  // A type outside the enum's known values reads as no upgrades.
  EXPECT_EQ(m.GetUpgradesBought(static_cast<UpgradeType>(7)), 0);
  // Both types share the price curve but look it up with their own count: two upgrades give 300,
  // one gives 200.
  EXPECT_EQ(m.GetUpgradePrice(UpgradeType::START_MONEY), 300);
  EXPECT_EQ(m.GetUpgradePrice(UpgradeType::IDLE_EARNINGS), 200);
  EXPECT_EQ(m.GetStartMoney(), 12);  // held past the last key: 11.5 to even
  m.ResetUpgrade(UpgradeType::START_MONEY);
  EXPECT_EQ(m.GetUpgradesBought(UpgradeType::START_MONEY), 0);
  EXPECT_EQ(m.GetUpgradesBought(UpgradeType::IDLE_EARNINGS), 1);
}

// The first idle upgrade moves the claim time to now, so the five hours before it earn nothing.
// The second must leave it alone, or the hour already waiting would be lost; the claim time is
// then one hour behind the clock.
TEST_F(SaveGameManagerRules, TheFirstIdleUpgradeStartsTheIdleClock) {
  SaveGameManager& m = Start();
  clock->Advance(std::chrono::hours(5));
  m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  EXPECT_EQ(m.SaveData().lastIdleClaim, clock->Now());
  clock->Advance(std::chrono::hours(1));
  m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  EXPECT_EQ(m.SaveData().lastIdleClaim.utc, clock->Now().utc - std::chrono::hours(1));
}

TEST_F(SaveGameManagerRules, IdleEarningsAreDueHalfAnHourAfterTheClaim) {
  rules.upgradesToIdlePrHour = Flat(10.0f);
  SaveGameManager& m = Start();
  m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  // At 10 an hour, 29 minutes make 4.83, which rounds to 5, yet nothing is due before the half
  // hour. 45 minutes make 7.5 and round to 8. A clock set back before the claim gives 0, not a
  // negative sum.
  const struct {
    int minutes;
    int earnings;
    bool due;
  } cases[] = {{0, 0, false}, {29, 5, false}, {31, 5, true}, {45, 8, true}, {90, 15, true}, {-10, 0, false}};
  const engine::DateTime claim = clock->Now();
  for (const auto& c : cases) {
    // Going back to the claim time first makes each case count from there; without it the minutes
    // would add up.
    clock->Set(claim);
    clock->Advance(std::chrono::minutes(c.minutes));
    EXPECT_EQ(m.GetIdleEarnings(), c.earnings) << c.minutes << " min";
    EXPECT_EQ(m.HasIdleEarningsToClaim(), c.due) << c.minutes << " min";
  }
}

TEST_F(SaveGameManagerRules, IdleEarningsNeedAnUpgradeAndSaturate) {
  rules.upgradesToIdlePrHour = Flat(1e9f);
  SaveGameManager& m = Start();
  clock->Advance(std::chrono::hours(24 * 365));
  EXPECT_EQ(m.GetIdleEarnings(), 0);  // no upgrade bought yet

  m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  // A year is 8,760 hours, so the sum is 8.76e12, far beyond an int. It must stop at INT_MAX and
  // not wrap.
  clock->Advance(std::chrono::hours(24 * 365));
  EXPECT_EQ(m.GetIdleEarnings(), INT_MAX);
}

TEST_F(SaveGameManagerRules, ClaimingIdleEarningsBanksThemAndRestartsTheClock) {
  rules.upgradesToIdlePrHour = Flat(10.0f);
  SaveGameManager& m = Start();
  m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  clock->Advance(std::chrono::hours(3));
  // The amount is worked out by the caller and passed in: three hours at 10 make 30. It counts as
  // income, so networth rises with cash.
  m.ClaimIdleEarnings(m.GetIdleEarnings());
  EXPECT_EQ(m.Cash(), 30);
  EXPECT_EQ(m.Networth(), 30);
  EXPECT_EQ(m.GetIdleEarnings(), 0);
  EXPECT_FALSE(m.HasIdleEarningsToClaim());
}

TEST_F(SaveGameManagerRules, UnlockSearchSkipsPairZeroAndUnlockedPairs) {
  struct Case {
    const char* name;
    int unlocking;
    std::vector<int> neg;
    std::vector<int> pos;
    int found;
  };
  // The search starts after the current pair and wraps at five. From 3 it skips 4 (negative
  // unlocked), 0 (never offered) and 1 (positive unlocked), and finds 2. One unlocked side is thus
  // enough to pass over a pair. A start at 0 or -1 is returned unchanged.
  const Case cases[] = {
      {"looks at 4, 0, 1, 2", 3, {0, 4}, {0, 1}, 2},
      {"wraps past the end", 4, {0}, {0}, 1},
      {"none left", 2, {0, 1, 2, 3}, {0, 4}, -1},
      {"nothing to search from", 0, {0}, {0}, 0},
      {"already none", -1, {0}, {0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntime();
    // Written before Start, because the manager takes its state from the file during start-up.
    WriteStoredRecord({{"unlocking", c.unlocking}, {"negCollectsUnlocked", c.neg}, {"posCollectsUnlocked", c.pos}});
    SaveGameManager& m = Start();
    EXPECT_EQ(m.FindNextCollectibleToUnlock(), c.found);
    EXPECT_EQ(m.UnlockingIndex(), c.found);
    // The pair the search left behind counts as discovered, and so does -1, the mark for no pair
    // left.
    EXPECT_TRUE(m.IsCollectiblePairDiscovered(c.unlocking));
    EXPECT_EQ(m.HasCollectibleToUnlock(), c.found > 0);
  }
}

TEST_F(SaveGameManagerRules, UnlockCollectiblesUnlocksBothSidesPublishesNegativeFirstAndMovesOn) {
  SaveGameManager& m = Start();
  std::vector<std::string> published;
  negative->AddListener(engine::Listener<int>([&](int v) { published.push_back("neg " + std::to_string(v)); }));
  positive->AddListener(engine::Listener<int>([&](int v) { published.push_back("pos " + std::to_string(v)); }));

  // A new record is unlocking pair 1. Both sides are published, then the search moves on to pair
  // 2.
  m.UnlockCollectibles();
  EXPECT_EQ(published, (std::vector<std::string>{"neg 1", "pos 1"}));
  EXPECT_TRUE(m.IsUnlocked(1));
  EXPECT_EQ(m.UnlockingIndex(), 2);
  EXPECT_EQ(m.SaveData().collectiblePairsDiscovered, (std::vector<int>{0, 1}));

  // Indexes wrap at the number of pairs, so 8 becomes 3. The next call unlocks 3 again and must
  // not add it to the list twice.
  m.UnlockPositiveCollectible(8);  // 8 mod 5
  m.UnlockPositiveCollectible(3);
  EXPECT_TRUE(m.IsPositiveCollectibleUnlocked(3));
  EXPECT_FALSE(m.IsNegativeCollectibleUnlocked(3));
  // A pair is unlocked only when both of its sides are.
  EXPECT_FALSE(m.IsUnlocked(3));
  EXPECT_EQ(m.SaveData().posCollectsUnlocked, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(positive->Value(), 3);
}

TEST_F(SaveGameManagerRules, TotalCollectPairsIsTheSmallerModelCount) {
  SaveGameManager& m = Start();
  m.SetCollectibleModelCounts(6, 4);
  EXPECT_EQ(m.TotalCollectPairs(), 4);
  // A negative model count is treated as zero, which leaves no pairs.
  m.SetCollectibleModelCounts(-1, 4);
  EXPECT_EQ(m.TotalCollectPairs(), 0);
}

TEST_F(SaveGameManagerRules, ReachingTheIslandCyclesTheFinishTracksAndReportsTheFirstTimeOnce) {
  rules.finishTrackCount = 3;
  SaveGameManager& m = Start();
  m.SetLevel(12);
  std::vector<int> indexes{m.WinVehicleIndex()};
  for (int i = 0; i < 3; ++i) {
    m.OnReachedIsland();
    indexes.push_back(m.WinVehicleIndex());
  }
  // The index advances by one and wraps at three tracks. Only the first of the three arrivals is
  // reported, with the level padded to "012".
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(analytics.calls, std::vector<std::string>{"design Levels:IslandReached:012"});
  EXPECT_EQ(analytics.designValues, std::vector<float>{0.0f});
}

TEST_F(SaveGameManagerRules, IslandEventPadsTheLevelToThreeDigits) {
  const std::pair<int, const char*> cases[] = {{7, "007"}, {120, "120"}, {1234, "1234"}};
  for (const auto& [level, suffix] : cases) {
    NewRuntime();
    // NewRuntime keeps the folder, and a save that already reached the island would send no event.
    std::filesystem::remove(SavePath());
    // The recorder outlives the runtime, so calls from the previous case would still be listed.
    analytics.calls.clear();
    SaveGameManager& m = Start();
    m.SetLevel(level);
    m.OnReachedIsland();
    EXPECT_EQ(analytics.calls, std::vector<std::string>{std::string("design Levels:IslandReached:") + suffix});
  }
}

TEST_F(SaveGameManagerRules, WithoutFinishTracksTheWinVehicleStays) {
  // With no tracks there is nothing to wrap around, so the index must stay put without a division
  // by zero.
  rules.finishTrackCount = 0;
  SaveGameManager& m = Start();
  m.OnReachedIsland();
  EXPECT_EQ(m.WinVehicleIndex(), 0);
}

TEST_F(SaveGameManagerRules, DailyGiftIsOfferedOncePerLocalCalendarDayFromLevelTwo) {
  // START is 10:00 local (+02:00); local midnight is 22:00 UTC.
  struct Case {
    const char* now;
    int level;
    bool offered;
  };
  const Case cases[] = {
      {"2026-03-14T10:00:00.000+02:00", 2, false},  // a new record has today as its last offer
      {"2026-03-14T23:59:00.000+02:00", 2, false},
      {"2026-03-15T00:01:00.000+02:00", 1, false},  // a new day, but level 1
      {"2026-03-15T00:01:00.000+02:00", 2, true},   // the same UTC day as the last offer
      {"2026-03-16T18:00:00.000+02:00", 5, true},
  };
  SaveGameManager& m = Start();
  for (const Case& c : cases) {
    clock->Set(At(c.now));
    m.SetLevel(c.level);
    EXPECT_EQ(m.CanShowDailyGift(), c.offered) << c.now << " level " << c.level;
  }
  clock->Set(At("2026-03-15T00:01:00.000+02:00"));
  // Stores the current time as the last offer. 23:30 is still the same local day; thirty minutes
  // later a new one begins, so a full 24 hours is not required.
  m.DailyGiftSuggested();
  clock->Set(At("2026-03-15T23:30:00.000+02:00"));
  EXPECT_FALSE(m.CanShowDailyGift());
  clock->Set(At("2026-03-16T00:00:00.000+02:00"));
  EXPECT_TRUE(m.CanShowDailyGift());
}

TEST_F(SaveGameManagerRules, CharacterStartsFromTheRemoteConfigUntilChosen) {
  struct Case {
    bool startWithFemale;
    int first;
    int afterChange;
  };
  const Case cases[] = {{false, 0, 1}, {true, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startWithFemale);
    NewRuntime();
    // The previous case stored a chosen character, which would take precedence over the remote
    // value.
    std::filesystem::remove(SavePath());
    // The order matters: the values go to this runtime's client, the config then reads them in
    // OnLoaded, and only after that does the manager ask for the character.
    engine::RemoteConfigClient::Of(*runtime).SetSourceValues({{"B_START_WITH_FEMALE", c.startWithFemale}});
    auto config = std::make_shared<RemoteConfig>();
    config->OnLoaded();
    SaveGameManager& m = Start();

    EXPECT_EQ(m.GetCurrentCharacterIndex(), c.first);
    EXPECT_EQ(m.IsFemale(), c.first == 1);
    EXPECT_EQ(m.GetCharacterName(), c.first == 1 ? "Female" : "Male");
    // Switches to the other index and marks the character as chosen, which takes the decision away
    // from the remote value.
    m.ChangeGender();
    EXPECT_EQ(m.GetCurrentCharacterIndex(), c.afterChange);
    EXPECT_EQ(m.IsMale(), c.afterChange == 0);
    EXPECT_TRUE(m.SaveData().changedCharacter);
  }
}

TEST_F(SaveGameManagerRules, WithoutRemoteConfigTheCharacterIsMale) {
  // No RemoteConfig is created in this test, so the index falls back to 0.
  EXPECT_EQ(Start().GetCurrentCharacterIndex(), 0);
}

}  // namespace
