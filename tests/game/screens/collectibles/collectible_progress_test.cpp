// The end-of-level collectible bar by the level just played: 3 levels to the
// first pair, 5 to each pair after it, the label rounded half to even.

#include "game/screens/collectibles/collectible_progress.h"

#include <gtest/gtest.h>

namespace {

TEST(CollectibleProgress, TheBarFillsByOnePartPerLevel) {
  const struct {
    int level;
    int startPercent;
    int endPercent;
    bool full;
  } cases[] = {
      {1, 0, 33, false},  {2, 33, 67, false}, {3, 67, 100, true},  {4, 0, 20, false},   {7, 60, 80, false},
      {8, 80, 100, true}, {9, 0, 20, false},  {13, 80, 100, true}, {18, 80, 100, true}, {19, 0, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const CollectibleProgress::Fill fill = CollectibleProgress::ForLevel(c.level);
    EXPECT_EQ(CollectibleProgress::Percent(fill.start), c.startPercent);
    EXPECT_EQ(CollectibleProgress::Percent(fill.end), c.endPercent);
    EXPECT_EQ(fill.end >= 1.0f, c.full);
  }
}

TEST(CollectibleProgress, TheLabelRoundsHalvesToEven) {
  EXPECT_EQ(CollectibleProgress::Percent(0.125f), 12);
  EXPECT_EQ(CollectibleProgress::Percent(0.135f), 14);
  EXPECT_EQ(CollectibleProgress::Percent(1.0f), 100);
}

}  // namespace
