#include "game/screens/collectibles/collectible_progress.h"

#include "game/framework/utils/misc_math.h"

namespace CollectibleProgress {

namespace {
constexpr int FIRST_PAIR_LEVELS = 3;
constexpr int LEVELS_PER_PAIR = 5;
}  // namespace

Fill ForLevel(int level) {
  const bool first = level <= FIRST_PAIR_LEVELS;
  // The levels done before the current bar began, and the bar's length in levels.
  const int before =
      first ? 0 : (level - FIRST_PAIR_LEVELS - 1) / LEVELS_PER_PAIR * LEVELS_PER_PAIR + FIRST_PAIR_LEVELS;
  const float parts = static_cast<float>(first ? FIRST_PAIR_LEVELS : LEVELS_PER_PAIR);
  return {static_cast<float>(level - 1 - before) / parts, static_cast<float>(level - before) / parts};
}

int Percent(float fill) { return static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(fill * 100.0f)); }

}  // namespace CollectibleProgress
