/*
 * Checks how comma-separated remote texts become level numbers. LevelOrder repairs single bad
 * entries in a well-formed order and gives no order at all for a malformed text. LevelNumbers,
 * used for the variant list, drops entries that are too large with a warning and gives an empty
 * list for a malformed text. Both are driven by tables of cases, one test body per function.
 */
#include "game/run/levels/level_list_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

struct OrderCase {
  const char* name;
  std::string text;
  int authoredCount;
  std::optional<std::vector<int>> order;  // none: the authored order holds
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class RunLevelsOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RunLevelsOrder, ReadsTheRemoteOrder) {
  EXPECT_EQ(LevelListFormat::LevelOrder(GetParam().text, GetParam().authoredCount), GetParam().order);
}

// Valid entries run from 1 to authoredCount, and a number outside that range becomes its own
// position counted from 1. With three authored levels, "99999999999,1" gives 1 for the first entry
// and keeps 1 for the second; entries beyond the third are cut off.
INSTANTIATE_TEST_SUITE_P(
    Orders, RunLevelsOrder,
    testing::Values(OrderCase{"Reordered", "3,1,2", 10, std::vector{3, 1, 2}},
                    OrderCase{"InvalidEntriesTakeTheirPosition", "0,2,99", 10, std::vector{1, 2, 3}},
                    OrderCase{"RepeatsAllowed", "2,2,2", 3, std::vector{2, 2, 2}},
                    OrderCase{"OnlyAsManyEntriesAsAuthoredLevels", "1,2,3,4,5", 3, std::vector{1, 2, 3}},
                    OrderCase{"TooLargeForAnIntTakesItsPosition", "99999999999,1", 3, std::vector{1, 1}},
                    OrderCase{"LastAuthoredLevelIsValid", "3", 3, std::vector{3}},
                    OrderCase{"Default", "default", 3, std::nullopt}, OrderCase{"Empty", "", 3, std::nullopt},
                    OrderCase{"TwoCommasInARow", "1,,2", 3, std::nullopt},
                    OrderCase{"TrailingComma", "1,2,", 3, std::nullopt},
                    OrderCase{"LeadingComma", ",1,2", 3, std::nullopt}, OrderCase{"Negative", "-1,2", 3, std::nullopt},
                    OrderCase{"InnerBlank", "1, 2", 3, std::nullopt},
                    OrderCase{"NoAuthoredLevels", "1", 0, std::nullopt}),
    test_support::PrintedName());

struct NumbersCase {
  const char* name;
  std::string text;
  std::vector<int> numbers;
  int droppedWarnings;
};

void PrintTo(const NumbersCase& c, std::ostream* out) { *out << c.name; }

class RunLevelsVariantList : public testing::TestWithParam<NumbersCase> {};

TEST_P(RunLevelsVariantList, ReadsTheVariantList) {
  EXPECT_EQ(LevelListFormat::LevelNumbers(GetParam().text), GetParam().numbers);
  // A dropped entry must be reported once, and a malformed text must not add such a warning.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "does not fit 32 bits"), GetParam().droppedWarnings);
}

// 2147483647 is the largest 32-bit int and stays, one more is dropped: "5,2147483648,8" leaves 5
// and 8 with one warning. Zero is kept here, unlike in the order.
INSTANTIATE_TEST_SUITE_P(
    Lists, RunLevelsVariantList,
    testing::Values(NumbersCase{"Plain", "6,7,9", {6, 7, 9}, 0}, NumbersCase{"ZeroKept", "0,12", {0, 12}, 0},
                    NumbersCase{"LargestInt", "2147483647", {2147483647}, 0},
                    NumbersCase{"TooLargeDropped", "5,2147483648,8", {5, 8}, 1},
                    NumbersCase{"AllTooLarge", "99999999999,88888888888", {}, 2}, NumbersCase{"None", "none", {}, 0},
                    NumbersCase{"Empty", "", {}, 0}, NumbersCase{"TwoCommasInARow", "6,,7", {}, 0},
                    NumbersCase{"TrailingComma", "6,7,", {}, 0}, NumbersCase{"Letters", "6,a", {}, 0}),
    test_support::PrintedName());

}  // namespace
