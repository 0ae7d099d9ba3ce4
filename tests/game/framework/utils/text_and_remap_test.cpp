/*
 * Two independent string and number helpers are checked, each through its own table: a linear
 * mapping between ranges and the removal of white space from UTF-8 text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/framework/utils/extensions/math_extensions.h"
#include "game/framework/utils/extensions/string_extensions.h"
#include "tests/support/case_names.h"

namespace {

struct RemapCase {
  float from, fromMin, fromMax, toMin, toMax, expected;
};

void PrintTo(const RemapCase& c, std::ostream* out) {
  *out << c.from << "_from_" << c.fromMin << "_" << c.fromMax << "_to_" << c.toMin << "_" << c.toMax;
}

class FrameworkRemap : public testing::TestWithParam<RemapCase> {};

// The position in the source range is carried over even when it lies outside: 3 in -1 to 1 is at
// (3 + 1) / 2 = 2 and maps to 2. A reversed target works as well: 5 in 0 to 10 onto 100 to 0 is
// 100 - 0.5 * 100 = 50.
TEST_P(FrameworkRemap, MapsLinearlyWithoutClamping) {
  const RemapCase& c = GetParam();
  EXPECT_FLOAT_EQ(Utils::Extensions::MathExtensions::Remap(c.from, c.fromMin, c.fromMax, c.toMin, c.toMax), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameworkRemap,
                         testing::Values(RemapCase{0, -1, 1, 0, 1, 0.5f}, RemapCase{1, -1, 1, 0, 1, 1},
                                         RemapCase{3, -1, 1, 0, 1, 2}, RemapCase{5, 0, 10, 100, 0, 50}),
                         test_support::PrintedName());

struct SanitizeCase {
  const char* name;
  std::string text;
  std::string expected;
};

void PrintTo(const SanitizeCase& c, std::ostream* out) { *out << c.name; }

class FrameworkSanitize : public testing::TestWithParam<SanitizeCase> {};

// White space is judged by whole characters, not bytes: the no-break space is the two bytes C2 A0,
// and both must go. A byte that is not valid UTF-8 stays, and the space after it is still removed.
TEST_P(FrameworkSanitize, RemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(Utils::Extensions::StringExtensions::Sanitize(GetParam().text), GetParam().expected);
}

// In the last case the expected text is split into two literals because a hex escape takes in all
// hex digits that follow, and the 'b' of "byte" is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameworkSanitize,
    testing::Values(SanitizeCase{"Empty", "", ""}, SanitizeCase{"Spaces", " Gold Digger ", "GoldDigger"},
                    SanitizeCase{"ControlBreaks", "a\tb\nc\rd\ve\ff", "abcdef"},
                    SanitizeCase{"NoBreakSpace", "no\u00A0break", "nobreak"},
                    SanitizeCase{"IdeographicSpace", "wide\u3000space", "widespace"},
                    SanitizeCase{"ThinSpaceAndLineSeparator", "thin\u2009line\u2028", "thinline"},
                    SanitizeCase{"ZeroWidthSpaceIsNotWhiteSpace", "zero\u200Bwidth", "zero\u200Bwidth"},
                    SanitizeCase{"OtherLettersKept", "caf\u00E9 \u20AC5", "caf\u00E9\u20AC5"},
                    SanitizeCase{"InvalidUtf8Kept", "bad\xFF byte",
                                 "bad\xFF"
                                 "byte"}),
    test_support::PrintedName());

}  // namespace
