/*
 * Checks random picks and shuffles on vectors, std::array and plain arrays, with the runtime's
 * generator and with an explicit seeded one. Besides the results it pins how many draws are made:
 * a twin generator with the same seed replays the expected draws, after which both must give the
 * same next bits. An extra or missing draw would shift the random values that follow.
 */
#include "game/framework/utils/list_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"

namespace {

namespace ListExtensions = PelkoBase::ListExtensions;
namespace ArrayExtensions = PelkoBase::ArrayExtensions;
using PelkoBase::SeededRandom;

class FrameworkListExtensions : public testing::Test {
 protected:
  // Has to be the same seed as the twin's, or the replayed draws would not match.
  FrameworkListExtensions() { runtime.GetRandom().Seed(5); }

  /// Whether the runtime's generator made exactly as many draws as the twin.
  bool SameDrawsAsTwin() { return runtime.GetRandom().NextBits() == twin.NextBits(); }

  engine::Runtime runtime;
  engine::Random twin{5};
};

TEST_F(FrameworkListExtensions, AnEmptyCollectionGivesTheDefaultWithoutADraw) {
  const std::vector<std::string> names;
  const std::array<int, 0> numbers{};
  EXPECT_EQ(ListExtensions::GetRandom(names), "");
  EXPECT_EQ(ArrayExtensions::GetRandom(numbers), 0);
  // Starts non-empty to show that a failed pick resets the output.
  std::string picked = "stale";
  EXPECT_FALSE(ListExtensions::TryGetRandom(names, picked));
  EXPECT_EQ(picked, "");
  EXPECT_TRUE(SameDrawsAsTwin());

  SeededRandom seeded(42);
  EXPECT_FALSE(ListExtensions::TryGetRandom(names, seeded, picked));
  EXPECT_EQ(seeded.Next(), 1434747710);  // still the first value of the sequence
}

TEST_F(FrameworkListExtensions, APickIsOneDrawOverTheWholeCollection) {
  const std::vector<std::string> names{"a", "b", "c", "d", "e"};
  // The twin's draw is the expected index; the upper bound 5 is exclusive.
  EXPECT_EQ(ListExtensions::GetRandom(names), names[static_cast<std::size_t>(twin.Range(0, 5))]);

  SeededRandom seeded(7);  // Next(0, 5) gives 1, 4, 3
  EXPECT_EQ(ListExtensions::GetRandom(names, seeded), "b");
  std::string picked;
  EXPECT_TRUE(ListExtensions::TryGetRandom(names, seeded, picked));
  EXPECT_EQ(picked, "e");
  EXPECT_EQ(ListExtensions::GetRandom(names, seeded), "d");
}

TEST_F(FrameworkListExtensions, ASeededShuffleIsTheSameForListsAndArrays) {
  const std::vector<int> expected{6, 2, 3, 0, 5, 1, 8, 4, 7, 9};
  std::vector<int> list(10);
  std::iota(list.begin(), list.end(), 0);
  std::array<int, 10> array{};
  std::iota(array.begin(), array.end(), 0);
  int plain[10];
  std::iota(std::begin(plain), std::end(plain), 0);

  SeededRandom forList(42), forArray(42), forPlain(42);
  ListExtensions::Shuffle(list, forList);
  ArrayExtensions::Shuffle(array, forArray);
  ArrayExtensions::Shuffle(plain, forPlain);
  EXPECT_EQ(list, expected);
  EXPECT_TRUE(std::equal(array.begin(), array.end(), expected.begin()));
  EXPECT_TRUE(std::equal(std::begin(plain), std::end(plain), expected.begin()));
  // Equal next values show that both generators have advanced equally far.
  EXPECT_EQ(forList.Next(), forArray.Next());  // the same number of draws
}

TEST_F(FrameworkListExtensions, AShuffleOfNItemsMakesNDrawsAndKeepsTheItems) {
  std::vector<std::string> one{"only"};
  ListExtensions::Shuffle(one);
  // A single item still costs a draw, which the twin repeats to stay in step.
  twin.Range(0, 1);
  EXPECT_EQ(one, std::vector<std::string>{"only"});

  std::vector<int> items{4, 8, 15, 16, 23, 42};
  ListExtensions::Shuffle(items);
  // Step i draws from i up to but excluding 6, so six items cost six draws, the last with one
  // possible result.
  for (int i = 0; i < 6; ++i) twin.Range(i, 6);
  // Takes one value from both generators, so they stay in step for the check below.
  EXPECT_TRUE(SameDrawsAsTwin());
  // Sorting removes the random order, leaving a check that no item was lost or doubled.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{4, 8, 15, 16, 23, 42}));

  std::vector<int> none;
  ListExtensions::Shuffle(none);
  EXPECT_TRUE(SameDrawsAsTwin());
}

}  // namespace
