// The numbers of the stock boards: the graph's values and points, its visible
// part at a progress, the change text and the choice board's series.

#include "game/track/boards/board_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vec3;

/// True when values[from..to] is one span: both ends exact, each point inside
/// off the straight line by 5 to 25.
bool IsSpan(const std::vector<float>& values, int from, int to) {
  // Requires from and to to be valid indices with from <= to. Neighbouring indices have no points
  // between them and count as a span.
  const float start = values[from];
  const float end = values[to];
  for (int i = from + 1; i < to; ++i) {
    // For a span from 0 to 20 over indices 0 to 4, the line at index 1 is at 5, so a value there
    // must lie in 10 to 30 or in -20 to 0.
    const float line = start + (end - start) * static_cast<float>(i - from) / static_cast<float>(to - from);
    const float noise = std::abs(values[i] - line);
    if (noise < BoardGraph::NOISE_MIN - 1e-3f || noise > BoardGraph::NOISE_MAX + 1e-3f) return false;
  }
  return true;
}

// Needs no rounding slack, unlike the noise check, because a span's target is expected to be
// stored without noise.
bool InTargetRange(float value) { return value >= BoardGraph::SPAN_TARGET_MIN && value <= BoardGraph::SPAN_TARGET_MAX; }

// The sizes 7 and 8 sit on either side of the switch from one span to several. Forty seeds per
// size make the checks hold for many draws, not one lucky one.
TEST(BoardGraphValues, StartAtZeroEndExactlyAtTheResultAndFollowTheSpans) {
  const struct {
    int pointCount;
    float result;
  } cases[] = {{2, 17.3f}, {3, -4.2f}, {7, 0.0f}, {7, 88.8f}, {8, -55.5f}, {9, 3.0f}, {24, 12.4f}, {40, -99.0f}};
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      engine::Random random(seed);
      const std::vector<float> values = BoardGraph::Values(random, c.pointCount, c.result);
      const int n = c.pointCount;
      ASSERT_EQ(static_cast<int>(values.size()), n) << n;
      EXPECT_EQ(values.front(), 0.0f) << n;
      // Compared exactly: the last point must be the result itself, not a sum that comes close to
      // it.
      EXPECT_EQ(values.back(), c.result) << n << " points, seed " << seed;
      if (n < 8) {
        EXPECT_TRUE(IsSpan(values, 0, n - 1)) << "one span, " << n << " points, seed " << seed;
        continue;
      }
      // The first span ends at an index in [2, n - 5] on a target in [-70, 100].
      bool firstSpanFound = false;
      // The end of the first span is drawn, so every allowed index is tried: 2 to 3 for 8 points,
      // 2 to 19 for 24. One match is enough.
      for (int a = 2; a <= n - 5; ++a) {
        firstSpanFound = firstSpanFound || (InTargetRange(values[a]) && IsSpan(values, 0, a));
      }
      EXPECT_TRUE(firstSpanFound) << n << " points, seed " << seed;
      for (float v : values) {
        // Noise may carry a point past its targets by at most NOISE_MAX. For a result of -99 the
        // bounds are -124 and 125, apart from the rounding slack.
        EXPECT_GE(v, std::min(BoardGraph::SPAN_TARGET_MIN, c.result) - BoardGraph::NOISE_MAX - 1e-3f);
        EXPECT_LE(v, std::max(BoardGraph::SPAN_TARGET_MAX, c.result) + BoardGraph::NOISE_MAX + 1e-3f);
      }
    }
  }
}

// With no inner points there is nothing to add noise to, so the outcome doesn't depend on the
// seed.
TEST(BoardGraphValues, TwoPointsAreJustZeroAndTheResult) {
  engine::Random random(3);
  EXPECT_EQ(BoardGraph::Values(random, 2, 42.5f), (std::vector<float>{0.0f, 42.5f}));
}

// Three points over a length of 4 lie 2 apart, and 50 percent per unit turns 50 into 1 and -25
// into -0.5. All of these are exact in floating point, so plain equality works.
TEST(BoardGraphPoints, SpreadOverTheLengthAndScaleByPercentPerUnit) {
  const std::vector<Vec3> points = BoardGraph::Points({0.0f, 50.0f, -25.0f}, 4.0f, 50);
  EXPECT_EQ(points, (std::vector<Vec3>{{0, 0, 0}, {2, 1, 0}, {4, -0.5f, 0}}));
}

// The values are the points' heights times 50, so line and value can be checked against each
// other.
class BoardGraphVisible : public ::testing::Test {
 protected:
  std::vector<Vec3> points{{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 2, 0}};
  std::vector<float> values{0.0f, 50.0f, -50.0f, 100.0f};
  float result = 100.0f;
  std::vector<Vec3> shown;
};

// Progress is scaled by the number of points, not of gaps. At t 0.3 with four points that is 1.2:
// points 0 and 1 are reached, and the tip lies 0.2 of the way to point 2, at (1.2, 0.6) with the
// value 50 - 0.2 * 100 = 30. At or below 0 the line is empty.
TEST_F(BoardGraphVisible, ShowsThePointsReachedAndOnePartWay) {
  const struct {
    float t;
    std::vector<Vec3> line;
    float value;
  } cases[] = {
      {0.0f, {}, 0.0f},
      {-0.5f, {}, 0.0f},
      {0.125f, {{0, 0, 0}, {0.5f, 0.5f, 0}}, 25.0f},
      {0.3f, {{0, 0, 0}, {1, 1, 0}, {1.2f, 0.6f, 0}}, 30.0f},
      {0.5f, {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}}, -50.0f},
      {1.0f, {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 2, 0}}, 100.0f},
  };
  for (const auto& c : cases) {
    const float value = BoardGraph::Visible(points, values, result, c.t, shown);
    // Stops the test on a mismatch because the loop below indexes both lists. It also catches
    // points left over from the case before, as shown is reused.
    ASSERT_EQ(shown.size(), c.line.size()) << "t " << c.t;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_NEAR(glm::length(shown[i] - c.line[i]), 0.0f, 1e-5f) << "t " << c.t << " point " << i;
    }
    EXPECT_NEAR(value, c.value, 1e-4f) << "t " << c.t;
  }
}

// The last value is set to differ from the result, so the returned 100 can only come from the
// argument.
TEST_F(BoardGraphVisible, TheCompleteLineReadsTheResultNotTheLastValue) {
  values.back() = 99.0f;
  EXPECT_EQ(BoardGraph::Visible(points, values, 100.0f, 1.0f, shown), 100.0f);
  EXPECT_EQ(shown.size(), points.size());
}

// The complete line comes first so that the buffer reaches its full size. The shorter line must
// then fit in it without a new allocation.
TEST_F(BoardGraphVisible, KeepsItsStorageFromUpdateToUpdate) {
  BoardGraph::Visible(points, values, result, 1.0f, shown);
  const Vec3* storage = shown.data();
  BoardGraph::Visible(points, values, result, 0.4f, shown);
  EXPECT_EQ(shown.data(), storage);
}

// The sign is taken from the value before rounding, and only values above 0 get a plus: 0.4 gives
// "+ 0%" but 0 gives "- 0%". Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives
// 14.
TEST(BoardGraphChangeText, SignBlankWholePercentAndPercentSign) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{12.4f, "+ 12%"}, {0.0f, "- 0%"},  {-0.4f, "- 0%"}, {0.4f, "+ 0%"},    {12.5f, "+ 12%"},
               {13.5f, "+ 14%"}, {-3.6f, "- 4%"}, {-2.5f, "- 2%"}, {100.0f, "+ 100%"}};
  for (const auto& c : cases) EXPECT_EQ(BoardGraph::ChangeText(c.value), c.text) << c.value;
}

TEST(BoardGraphSeries, RisesFromZeroAndDrawsBetweenZeroAndThreeBelowTheResult) {
  // Below a result of 3 the drawing range is upside down: the engine then draws between the two bounds.
  for (float result : {40.0f, 3.0f, 2.9f, 1.0f, 0.0f, -10.0f}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      engine::Random random(seed);
      const BoardGraph::Series series = BoardGraph::PopularitySeries(random, result);
      EXPECT_TRUE(std::is_sorted(series.begin(), series.end())) << result;
      EXPECT_EQ(series.back(), std::max(result, 0.0f)) << result;
      // For a result of 40 this is 0; for 1 it is -2, and for -10 it is -13, so drawn values may
      // lie below both 0 and the result.
      const float low = std::min(0.0f, result - BoardGraph::SERIES_HEADROOM);
      for (float v : series) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(v, std::min(low, result)) << result;
        EXPECT_LE(v, std::max(0.0f, result)) << result;
      }
      // Both 0 and the result itself must be among the values. For a negative result sorting puts
      // 0 last, which is why such a series ends at 0.
      EXPECT_NE(std::find(series.begin(), series.end(), 0.0f), series.end()) << result;
      EXPECT_NE(std::find(series.begin(), series.end(), result), series.end()) << result;
    }
  }
}

// Here progress is scaled by the gaps, unlike the visible line: five values have four gaps, so t
// 0.875 is 3.5, halfway from 30 to 80, which is 55.
TEST(BoardGraphSeries, InterpolatesBetweenNeighbours) {
  const BoardGraph::Series series{0.0f, 10.0f, 20.0f, 30.0f, 80.0f};
  const struct {
    float t;
    float value;
  } cases[] = {{0.0f, 0.0f}, {0.125f, 5.0f}, {0.5f, 20.0f}, {0.875f, 55.0f}, {1.0f, 80.0f}};
  for (const auto& c : cases) EXPECT_NEAR(BoardGraph::SeriesValue(series, c.t), c.value, 1e-4f) << c.t;
}

}  // namespace
