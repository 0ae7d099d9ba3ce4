#pragma once
// Names for the cases of parameterised tests, so that a test's name says which
// case it is ("RunLevelsSeed.SeedsFromTheLevelNumber/Minus5", not ".../6"):
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::Values(...), test_support::PrintedName());
//
// The name is what the case prints as (its PrintTo, or the value itself).

#include <gtest/gtest.h>

#include <string>

namespace test_support {

/// Letters and digits of the printed form; '-' reads "Minus" and any other run
/// of characters becomes one '_'. Cases of one suite must print differently.
std::string NameFromPrinted(const std::string& printed);

struct PrintedName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return NameFromPrinted(::testing::PrintToString(info.param));
  }
};

}  // namespace test_support
