#pragma once
// The rewards the chest room deals to its chests at every showing: the best
// prize first (the given reward, or the money reward times the multiplier),
// then one money reward per default amount, shuffled in place.

#include <optional>
#include <span>
#include <vector>

#include "game/meta/items/chest_reward_data.h"

class ChestRoomRandom;

struct ChestRoomRewardRules {
  const std::optional<ChestRewardData>& bestReward;
  const ChestRewardData& gemBaseReward;
  int gemBestPrizeAmountMultiplier = 10;
  std::span<const int> defaultGemRewardAmounts;
};

/// The best prize as the room shows it: the given reward with isBestPrize set, else money.
ChestRewardData BestPrizeOf(const ChestRoomRewardRules& rules);

/// One reward per chest, in chest order. Entries with no default amount (content that lacks
/// amounts) stay empty; amounts beyond the chests are left out.
std::vector<ChestRewardData> DealChestRewards(const ChestRoomRewardRules& rules, int chestCount,
                                              ChestRoomRandom& random);

/// For each position but the last, a swap with a position drawn uniformly in [i, count).
void ShuffleInPlace(std::vector<ChestRewardData>& rewards, ChestRoomRandom& random);
