/*
 * Pins down engine::Random: equal seeds repeat the same sequence, draws stay in bounds, and an
 * integer range is spread evenly.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, RangesStayInBounds) {
  engine::Random random(1);
  for (int i = 0; i < 10000; ++i) {
    const int n = random.Range(-3, 4);
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 4);
    const float f = random.Range(2.0f, 2.5f);
    EXPECT_GE(f, 2.0f);
    // The float range may return its upper bound; the integer range above must stay below it.
    EXPECT_LE(f, 2.5f);
  }
  EXPECT_EQ(random.Range(5, 5), 5);
  // A reversed range gives its first argument back, just like the empty one.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, IntegerRangeCoversEveryValue) {
  engine::Random random(3);
  int seen[6] = {};
  for (int i = 0; i < 6000; ++i) ++seen[random.Range(0, 6)];
  // An even spread is 6000 / 6 = 1000 hits per value; 800 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 800);
}

}  // namespace
