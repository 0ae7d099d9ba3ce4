/*
 * Checks how AnimationCurve evaluates between keys and how it keeps its keys in order. Two
 * parameterised suites hold the numeric cases, one for Evaluate and one for SmoothTangents, while
 * the plain tests cover adding, moving and refusing keys. The rule behind them all is that keys
 * are sorted by time and no two share a time. Indices returned by the curve therefore refer to the
 * order after a change and may differ from the one passed in.
 */
#include "engine/assets/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct EvaluateCase {
  // Becomes part of the test's name, so it must be unique in its suite and use only letters,
  // digits and underscores.
  std::string name;
  std::vector<Keyframe> keys;
  float time;
  float expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const EvaluateCase& c, std::ostream* out) { *out << c.name; }

class AssetsCurveEvaluate : public testing::TestWithParam<EvaluateCase> {};

TEST_P(AssetsCurveEvaluate, GivesTheExpectedValue) {
  const EvaluateCase& c = GetParam();
  EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f);
}

const float kInfinity = std::numeric_limits<float>::infinity();

// Keys are written as time, value, in tangent, out tangent. A segment is a cubic Hermite curve,
// with tangents scaled by its length. In OutTangentBulges, halfway, the out tangent counts 0.125 *
// 2 * 1 = 0.25. SecondSegment runs from (1, 1) to (3, 0): the value part is 0.5 and the tangent
// part 0.125 * 1 * 2 = 0.25, together 0.75. The 99s are on the sides that must have no effect, so
// using the wrong tangent shows at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetsCurveEvaluate,
    testing::Values(EvaluateCase{"NoKeys", {}, 0.5f, 0.0f}, EvaluateCase{"OneKeyBefore", {{1, 5, 3, 3}}, -10.0f, 5.0f},
                    EvaluateCase{"OneKeyOn", {{1, 5, 3, 3}}, 1.0f, 5.0f},
                    EvaluateCase{"OneKeyAfter", {{1, 5, 3, 3}}, 10.0f, 5.0f},
                    EvaluateCase{"BeforeFirstKeyHoldsItsValue", {{0, 2, 9, 9}, {1, 4, 9, 9}}, -1.0f, 2.0f},
                    EvaluateCase{"AfterLastKeyHoldsItsValue", {{0, 2, 9, 9}, {1, 4, 9, 9}}, 3.0f, 4.0f},
                    EvaluateCase{"OnAKey", {{0, 0}, {1, 7}, {2, 0}}, 1.0f, 7.0f},
                    // Flat tangents: the smoothstep 3s^2 - 2s^3.
                    EvaluateCase{"FlatTangentsMidpoint", {{0, 0}, {1, 1}}, 0.5f, 0.5f},
                    EvaluateCase{"FlatTangentsQuarter", {{0, 0}, {1, 1}}, 0.25f, 0.15625f},
                    // Tangents equal to the chord's slope make a straight line, also on a longer segment.
                    EvaluateCase{"LinearTangents", {{0, 0, 1, 1}, {4, 4, 1, 1}}, 1.0f, 1.0f},
                    EvaluateCase{"LinearTangentsScaledTime", {{2, 10, -2, -2}, {4, 6, -2, -2}}, 3.5f, 7.0f},
                    // Only the left key's out tangent and the right key's in tangent shape a segment.
                    EvaluateCase{"OutTangentBulges", {{0, 0, 99, 2}, {1, 0, 0, 99}}, 0.5f, 0.25f},
                    EvaluateCase{"InTangentBulges", {{0, 0, 99, 0}, {1, 0, -2, 99}}, 0.5f, 0.25f},
                    EvaluateCase{"SecondSegment", {{0, 0, 1, 1}, {1, 1, 1, 1}, {3, 0, 0, 0}}, 2.0f, 0.75f},
                    EvaluateCase{"InfiniteTangentIsAStep", {{0, 1, 0, kInfinity}, {1, 3, 0, 0}}, 0.99f, 1.0f},
                    EvaluateCase{"UnsortedKeysAreSorted", {{1, 1, 1, 1}, {0, 0, 1, 1}}, 0.5f, 0.5f}),
    [](const testing::TestParamInfo<EvaluateCase>& caseInfo) { return caseInfo.param.name; });

TEST(AssetsCurveKeys, ConstructorDropsKeysAtATakenTime) {
  const AnimationCurve curve({{1, 5}, {0, 0}, {1, 9}});
  ASSERT_EQ(curve.Length(), 2u);
  // Of the two keys at time 1, the one given first wins: the value is 5, not 9, and sorting puts
  // it at index 1.
  EXPECT_EQ(curve.Keys()[1], (Keyframe{1, 5}));
}

TEST(AssetsCurveKeys, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
  AnimationCurve curve;
  // The result is the key's index after sorting. Time 2 goes into an empty curve at 0, time 0 then
  // goes in front of it and also gets 0, and time 1 lands between them at 1. A taken time gives -1
  // and leaves the old value of 10.
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(1, 99), -1);
  ASSERT_EQ(curve.Length(), 3u);
  EXPECT_EQ(curve.Keys()[1].value, 10.0f);
  EXPECT_EQ(curve.Keys()[2].time, 2.0f);
}

TEST(AssetsCurveKeys, MoveKeyReordersAndKeepsTheOldTimeOnACollision) {
  AnimationCurve curve({{0, 0}, {1, 1}, {2, 2}});
  // Moving the first key to time 3 puts it last, so the caller gets the new index 2 and must use
  // that from then on.
  EXPECT_EQ(curve.MoveKey(0, {3, 30}), 2);
  EXPECT_EQ(curve.Keys()[2], (Keyframe{3, 30}));
  EXPECT_EQ(curve.MoveKey(2, {1, 50}), 2);  // time 1 is taken: keeps 3
  // Only the time is refused on a collision; the new value of 50 is still taken.
  EXPECT_EQ(curve.Keys()[2], (Keyframe{3, 50}));
  EXPECT_EQ(curve.Length(), 3u);
}

TEST(AssetsCurveKeys, MoveKeyWithABadIndexChangesNothing) {
  AnimationCurve curve({{0, 0}});
  // The expected error is announced before the call that logs it.
  test_support::ExpectErrorLog("MoveKey: index 4");
  EXPECT_EQ(curve.MoveKey(4, {1, 1}), -1);
  EXPECT_EQ(curve.Keys(), (std::vector<Keyframe>{{0, 0}}));
}

struct SmoothCase {
  std::string name;
  int index;
  float weight;
  float expected;
};

void PrintTo(const SmoothCase& c, std::ostream* out) { *out << c.name; }

class AssetsCurveSmoothTangents : public testing::TestWithParam<SmoothCase> {};

// Slopes: 0 -> 1 is 2 per unit, 1 -> 3 is -1 per unit.
TEST_P(AssetsCurveSmoothTangents, SetsBothTangentsToTheNeighbourSlope) {
  const SmoothCase& c = GetParam();
  // The tangents start at 5, a value no case expects, so one that was left untouched fails the
  // test.
  AnimationCurve curve({{0, 0, 5, 5}, {1, 2, 5, 5}, {3, 0, 5, 5}});
  curve.SmoothTangents(c.index, c.weight);
  const Keyframe& key = curve.Keys()[static_cast<std::size_t>(c.index)];
  EXPECT_FLOAT_EQ(key.inTangent, c.expected);
  EXPECT_FLOAT_EQ(key.outTangent, c.expected);
}

// At the middle key, weight 0 gives the mean (2 + -1) / 2 = 0.5, weight 1 the incoming slope 2 and
// weight -1 the outgoing slope -1. A weight of 7 acts like 1. The end keys have a slope on one
// side only and take that one.
INSTANTIATE_TEST_SUITE_P(Cases, AssetsCurveSmoothTangents,
                         testing::Values(SmoothCase{"WeightZeroAverages", 1, 0.0f, 0.5f},
                                         SmoothCase{"WeightOneTakesIncoming", 1, 1.0f, 2.0f},
                                         SmoothCase{"WeightMinusOneTakesOutgoing", 1, -1.0f, -1.0f},
                                         SmoothCase{"WeightIsClamped", 1, 7.0f, 2.0f},
                                         SmoothCase{"FirstKeyTakesItsOnlyNeighbour", 0, 0.0f, 2.0f},
                                         SmoothCase{"LastKeyTakesItsOnlyNeighbour", 2, 0.0f, -1.0f}),
                         [](const testing::TestParamInfo<SmoothCase>& caseInfo) { return caseInfo.param.name; });

// A lone key has no neighbour to take a slope from, so its tangents of 4 must stay as they are.
TEST(AssetsCurveKeys, SmoothTangentsLeavesASingleKeyAlone) {
  AnimationCurve curve({{0, 1, 4, 4}});
  curve.SmoothTangents(0, 0.0f);
  EXPECT_EQ(curve.Keys()[0], (Keyframe{0, 1, 4, 4}));
}

TEST(AssetsCurveKeys, SmoothTangentsWithABadIndexIsLogged) {
  AnimationCurve curve({{0, 0}, {1, 1}});
  test_support::ExpectErrorLog("SmoothTangents: index -1");
  curve.SmoothTangents(-1, 0.0f);
  EXPECT_EQ(curve.Keys()[0], (Keyframe{0, 0}));
}

}  // namespace
