/*
 * Checks how levels are written as text for analytics, by running a table of levels through
 * LevelToString. A compile-time check also keeps the dummy analytics class instantiable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <type_traits>

#include "game/framework/ads/pelko_analytics_dummy.h"
#include "tests/support/case_names.h"

namespace {

using PelkoBase::PelkoAnalytics;

// Fails the build if the dummy leaves a pure virtual method without an override.
static_assert(!std::is_abstract_v<PelkoBase::PelkoAnalyticsDummy>, "the dummy answers every report");

struct LevelText {
  int level;
  std::string text;
};

// GoogleTest finds this overload by argument type and prints a case as its level alone.
void PrintTo(const LevelText& c, std::ostream* out) { *out << c.level; }

class FrameworkLevelToString : public testing::TestWithParam<LevelText> {};

TEST_P(FrameworkLevelToString, PadsToFourDigitsWithTheSignInFront) {
  EXPECT_EQ(PelkoAnalytics::LevelToString(GetParam().level), GetParam().text);
}

// The sign is not one of the four digits, so -7 gives "-0007". Longer numbers are not cut. INT_MIN
// is listed because its positive counterpart does not fit an int.
INSTANTIATE_TEST_SUITE_P(Levels, FrameworkLevelToString,
                         testing::Values(LevelText{0, "0000"}, LevelText{7, "0007"}, LevelText{123, "0123"},
                                         LevelText{9999, "9999"}, LevelText{12345, "12345"}, LevelText{-7, "-0007"},
                                         LevelText{-12345, "-12345"}, LevelText{INT_MAX, "2147483647"},
                                         LevelText{INT_MIN, "-2147483648"}),
                         test_support::PrintedName());

}  // namespace
