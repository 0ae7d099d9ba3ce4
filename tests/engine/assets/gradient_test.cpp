/*
 * Checks colour gradients built in code, with no files or runtime. A table of cases evaluates one
 * shared gradient in both modes, and two further tests cover few keys and many keys. Colour keys
 * and alpha keys are separate lists with their own times, so one evaluation can fall between
 * different pairs of keys.
 */
#include "engine/assets/gradient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

struct GradientCase {
  std::string name;
  GradientMode mode;
  float time;
  Color expected;
};

// Red at 0 to blue at 1; alpha 0 at 0.5 to 1 at 1.
Gradient RedToBlue(GradientMode mode) {
  // Both lists are given in reverse order, so the gradient has to sort them. The 0.3 alpha in the
  // colour keys must not show up in a result, since alpha comes from the alpha keys.
  return Gradient({{Color(0, 0, 1, 0.3f), 1.0f}, {Color(1, 0, 0, 0.3f), 0.0f}}, {{1.0f, 1.0f}, {0.0f, 0.5f}}, mode);
}

// GoogleTest finds this by its name and argument type, and prints the case name when a test fails.
void PrintTo(const GradientCase& c, std::ostream* out) { *out << c.name; }

class AssetsGradientEvaluate : public testing::TestWithParam<GradientCase> {};

TEST_P(AssetsGradientEvaluate, GivesTheExpectedColour) {
  const GradientCase& c = GetParam();
  const Color got = RedToBlue(c.mode).Evaluate(c.time);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << "channel " << i;
}

// At 0.75, Blend gives red 1 - 0.75 = 0.25 and alpha (0.75 - 0.5) / (1 - 0.5) = 0.5. Fixed takes
// the first key at or after the time.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetsGradientEvaluate,
    testing::Values(GradientCase{"BlendStart", GradientMode::Blend, 0.0f, {1, 0, 0, 0}},
                    GradientCase{"BlendQuarter", GradientMode::Blend, 0.25f, {0.75f, 0, 0.25f, 0}},
                    GradientCase{"BlendThreeQuarters", GradientMode::Blend, 0.75f, {0.25f, 0, 0.75f, 0.5f}},
                    GradientCase{"BlendEnd", GradientMode::Blend, 1.0f, {0, 0, 1, 1}},
                    GradientCase{"ClampedBefore", GradientMode::Blend, -2.0f, {1, 0, 0, 0}},
                    GradientCase{"ClampedAfter", GradientMode::Blend, 5.0f, {0, 0, 1, 1}},
                    GradientCase{"FixedTakesTheNextKey", GradientMode::Fixed, 0.25f, {0, 0, 1, 0}},
                    GradientCase{"FixedOnAKeyTakesThatKey", GradientMode::Fixed, 0.5f, {0, 0, 1, 0}},
                    GradientCase{"FixedPastAlphaKey", GradientMode::Fixed, 0.75f, {0, 0, 1, 1}}),
    [](const testing::TestParamInfo<GradientCase>& caseInfo) { return caseInfo.param.name; });

TEST(AssetsGradient, EmptyIsWhiteAndOneKeyIsConstant) {
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color(1.0f));
  // No alpha keys means full alpha.
  const Gradient single({{Color(0.2f, 0.4f, 0.6f, 1), 0.5f}}, {});
  EXPECT_EQ(single.Evaluate(0.0f), Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(single.Evaluate(1.0f), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST(AssetsGradient, KeepsKeysSortedAndDoesNotLimitTheirNumber) {
  std::vector<engine::GradientAlphaKey> alphas;
  // Adds eleven keys from time 1 down to 0, with alpha equal to time. At 0.55 the result lies
  // halfway between 0.5 and 0.6.
  for (int i = 10; i >= 0; --i) alphas.push_back({static_cast<float>(i) / 10.0f, static_cast<float>(i) / 10.0f});
  const Gradient g({}, alphas);
  ASSERT_EQ(g.AlphaKeys().size(), 11u);
  EXPECT_EQ(g.AlphaKeys().front().time, 0.0f);
  EXPECT_NEAR(g.Evaluate(0.55f).a, 0.55f, 1e-5f);
}

}  // namespace
