// The best-prize odds and the dealing of the rewards, with scripted draws.

#include "game/screens/chest_room/chest_room_rewards.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/screens/chest_room/best_prize_probability.h"
#include "tests/game/screens/chest_room/scripted_chest_random.h"

namespace {

using chest_room_test::ScriptedChestRandom;

TEST(ChestRoomOdds, FixedOddsForNoVideoAndOneVideoDrawNothing) {
  struct Case {
    int videos;
    float odds;
  };
  const DefaultChestRoomBestPrizeProbability provider;
  for (const Case& c : {Case{0, 0.2f}, Case{1, 0.3f}}) {
    ScriptedChestRandom random;
    EXPECT_FLOAT_EQ(provider.Probability(c.videos, random), c.odds) << c.videos << " videos";
    // Each float `Range` call is recorded even when no value is scripted, so an empty list shows
    // that these odds came without one.
    EXPECT_TRUE(random.floatRanges.empty());
  }
}

TEST(ChestRoomOdds, TwoVideosAndMoreDrawAfreshInTheWiderRangeAtEveryCall) {
  const DefaultChestRoomBestPrizeProbability provider;
  ScriptedChestRandom random;
  random.floats = {0.35f, 0.58f, 0.41f};
  EXPECT_FLOAT_EQ(provider.Probability(2, random), 0.35f);
  EXPECT_FLOAT_EQ(provider.Probability(2, random), 0.58f);
  EXPECT_FLOAT_EQ(provider.Probability(7, random), 0.41f);
  ASSERT_EQ(random.floatRanges.size(), 3u);
  // The scripted draws are returned without being held to the range, so the bounds asked for are
  // checked on their own. Seven videos ask for the same range as two.
  for (const auto& [min, max] : random.floatRanges) {
    EXPECT_FLOAT_EQ(min, 0.3f);
    EXPECT_FLOAT_EQ(max, 0.6f);
  }
}

class ChestRewardsTest : public testing::Test {
 protected:
  ChestRewardsTest() {
    gem.isCurrency = true;
    gem.amount = 100;
  }
  // Built from the members at each call, so a test sets `best` before it calls this.
  ChestRoomRewardRules Rules() const {
    return {.bestReward = best,
            .gemBaseReward = gem,
            .gemBestPrizeAmountMultiplier = 10,
            .defaultGemRewardAmounts = amounts};
  }
  // Negating the best prize lets one list of numbers check order, amounts and the mark together. A
  // best prize with amount 0 would look like any other reward.
  static std::vector<int> Amounts(const std::vector<ChestRewardData>& rewards) {
    std::vector<int> out;
    for (const ChestRewardData& reward : rewards) out.push_back(reward.isBestPrize ? -reward.amount : reward.amount);
    return out;
  }

  ChestRewardData gem;
  std::optional<ChestRewardData> best;
  std::vector<int> amounts{10, 20, 30};
};

TEST_F(ChestRewardsTest, WithoutABestRewardThePrizeIsTenTimesTheMoneyReward) {
  ScriptedChestRandom random;
  const std::vector<ChestRewardData> rewards = DealChestRewards(Rules(), 4, random);
  // The prize is 100 * 10 = 1000 and takes the first of the four chests, which leaves three for
  // the amounts. With no scripted integers each shuffle draw gives its minimum, so the dealt order
  // stays.
  EXPECT_EQ(Amounts(rewards), (std::vector<int>{-1000, 10, 20, 30}));  // best prize negative
  EXPECT_TRUE(rewards[0].isCurrency);
}

TEST_F(ChestRewardsTest, AGivenBestRewardIsMarkedAsTheBestPrizeWhateverTheCallerSet) {
  ChestRewardData item;
  item.isCustom = true;
  item.isBestPrize = false;
  best = item;
  ScriptedChestRandom random;
  const std::vector<ChestRewardData> rewards = DealChestRewards(Rules(), 4, random);
  EXPECT_TRUE(rewards[0].isBestPrize && rewards[0].isCustom && !rewards[0].isCurrency);
  for (std::size_t i = 1; i < rewards.size(); ++i) EXPECT_FALSE(rewards[i].isBestPrize);
}

TEST_F(ChestRewardsTest, TheShuffleSwapsEachPositionWithADrawnOneAtOrAfterIt) {
  ScriptedChestRandom random;
  // From {-1000, 10, 20, 30} the first swap gives {20, 10, -1000, 30} and the second {20, 30,
  // -1000, 10}.
  random.ints = {2, 3, 2};  // 0<->2, 1<->3, 2 stays
  const std::vector<ChestRewardData> rewards = DealChestRewards(Rules(), 4, random);
  EXPECT_EQ(Amounts(rewards), (std::vector<int>{20, 30, -1000, 10}));
  // The upper bound is exclusive, as four rewards end at index 3. The last position has nothing
  // after it to swap with, so it draws nothing.
  EXPECT_EQ(random.intRanges, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
}

TEST_F(ChestRewardsTest, AmountsThatDoNotMatchTheChestsDealWhatFits) {
  struct Case {
    int chests;
    std::vector<int> expected;
  };
  // The prize is dealt first: two chests leave room for one amount, six are filled up with zeros,
  // and no chests means not even a prize.
  for (const Case& c : {Case{2, {-1000, 10}}, Case{6, {-1000, 10, 20, 30, 0, 0}}, Case{0, {}}}) {
    ScriptedChestRandom random;
    EXPECT_EQ(Amounts(DealChestRewards(Rules(), c.chests, random)), c.expected) << c.chests << " chests";
  }
}

}  // namespace
