/*
 * The rules that turn a draw into a sign or a bool are checked on fixed numbers, and the helpers
 * that draw for themselves are compared with a twin generator. The twin only agrees if a helper
 * takes the same draws in the same order, so these tests fix the order as well as the values.
 */
#include "game/framework/utils/random_helper.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

#include "engine/scene/runtime.h"
#include "tests/support/case_names.h"

namespace {

namespace RandomHelper = PelkoBase::RandomHelper;

struct DrawCase {
  float draw;
  int sign;
  bool flag;
};

// With fewer digits 0.49999997 and 0.50000006 would both print as 0.5, like the middle case.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << std::setprecision(9) << c.draw; }

class FrameworkRandomDrawRules : public testing::TestWithParam<DrawCase> {};

// The sign turns positive from 0.5 on, the bool turns true only above it, so exactly 0.5 gives 1
// and false.
TEST_P(FrameworkRandomDrawRules, HalfIsAPlusSignButNotTrue) {
  EXPECT_EQ(RandomHelper::SignOfDraw(GetParam().draw), GetParam().sign);
  EXPECT_EQ(RandomHelper::BoolOfDraw(GetParam().draw), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Draws, FrameworkRandomDrawRules,
                         testing::Values(DrawCase{0.0f, -1, false}, DrawCase{0.49999997f, -1, false},
                                         DrawCase{0.5f, 1, false}, DrawCase{0.50000006f, 1, true},
                                         DrawCase{1.0f, 1, true}),
                         test_support::PrintedName());

// The helpers read the runtime's generator; a twin with the same seed replays the draws.
class FrameworkRandomHelper : public testing::Test {
 protected:
  FrameworkRandomHelper() { runtime.GetRandom().Seed(2024); }
  engine::Runtime runtime;
  engine::Random twin{2024};
};

TEST_F(FrameworkRandomHelper, SignedRangeDrawsTheSignFirst) {
  for (int i = 0; i < 6; ++i) {
    // The sign is drawn in a statement of its own, because C++ does not fix which factor of a
    // product is evaluated first.
    const float sign = static_cast<float>(RandomHelper::SignOfDraw(twin.Value()));
    EXPECT_EQ(RandomHelper::SignedRange(2, 4), twin.Range(2.0f, 4.0f) * sign);
  }
}

TEST_F(FrameworkRandomHelper, RangeDrawsXThenYThenZ) {
  const engine::Vec3 value = RandomHelper::Range({0, 10, 100}, {1, 20, 200});
  // Separate locals fix the order x, y, z; draws written as constructor arguments could run in any
  // order.
  const float x = twin.Range(0.0f, 1.0f);
  const float y = twin.Range(10.0f, 20.0f);
  const float z = twin.Range(100.0f, 200.0f);
  EXPECT_EQ(value, engine::Vec3(x, y, z));
}

TEST_F(FrameworkRandomHelper, SignAndBoolTakeOneDrawEach) {
  EXPECT_EQ(RandomHelper::Sign(), static_cast<float>(RandomHelper::SignOfDraw(twin.Value())));
  EXPECT_EQ(RandomHelper::SignAsInt(), RandomHelper::SignOfDraw(twin.Value()));
  EXPECT_EQ(RandomHelper::Bool(), RandomHelper::BoolOfDraw(twin.Value()));
  // Equal next bits show that three calls used up exactly three draws.
  EXPECT_EQ(runtime.GetRandom().NextBits(), twin.NextBits());
}

}  // namespace
