/*
 * Builds the room's rewards from the rules alone, with the prize placed first and the shuffle
 * deciding which chest gets it.
 */
#include "game/screens/chest_room/chest_room_rewards.h"

#include <algorithm>
#include <utility>

#include "game/screens/chest_room/chest_room_random.h"

ChestRewardData BestPrizeOf(const ChestRoomRewardRules& rules) {
  ChestRewardData best = rules.bestReward ? *rules.bestReward : rules.gemBaseReward;
  // Only the money prize is multiplied: 50 times 10 gives 500, while a given reward keeps its own
  // amount.
  if (!rules.bestReward) best.amount = rules.gemBaseReward.amount * rules.gemBestPrizeAmountMultiplier;
  best.isBestPrize = true;
  return best;
}

std::vector<ChestRewardData> DealChestRewards(const ChestRoomRewardRules& rules, int chestCount,
                                              ChestRoomRandom& random) {
  // Also protects rewards[0] and size() - 1 below, which need at least one entry.
  if (chestCount <= 0) return {};
  std::vector<ChestRewardData> rewards(static_cast<std::size_t>(chestCount));
  rewards[0] = BestPrizeOf(rules);
  // With 9 chests and 5 amounts, 5 entries are filled and 3 stay default.
  const std::size_t filled = std::min(rules.defaultGemRewardAmounts.size(), rewards.size() - 1);
  for (std::size_t i = 0; i < filled; ++i) {
    rewards[i + 1] = rules.gemBaseReward;
    rewards[i + 1].isBestPrize = false;
    rewards[i + 1].amount = rules.defaultGemRewardAmounts[i];
  }
  ShuffleInPlace(rewards, random);
  return rewards;
}

void ShuffleInPlace(std::vector<ChestRewardData>& rewards, ChestRoomRandom& random) {
  const int count = static_cast<int>(rewards.size());
  for (int i = 0; i + 1 < count; ++i) {
    // Starting at i leaves settled positions alone; the clamp keeps scripted draws in bounds.
    const int j = std::clamp(random.Range(i, count), i, count - 1);
    if (j != i) std::swap(rewards[static_cast<std::size_t>(i)], rewards[static_cast<std::size_t>(j)]);
  }
}
