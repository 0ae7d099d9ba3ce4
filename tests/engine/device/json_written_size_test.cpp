#include "engine/device/json_written_size.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace {

constexpr std::size_t NO_LIMIT = std::numeric_limits<std::size_t>::max();

// What the member "key": value adds to a document written with dump(2), from the real writer.
std::size_t WrittenMemberSize(const nlohmann::json& value) {
  return nlohmann::json{{"key", value}, {"other", 0}}.dump(2).size() - nlohmann::json{{"other", 0}}.dump(2).size();
}

std::size_t CountValues(const nlohmann::json& value) {
  std::size_t count = 1;
  if (value.is_structured()) {
    for (const auto& child : value) count += CountValues(child);
  }
  return count;
}

TEST(IndentedJsonSize, MatchesTheWriterToAFewBytesPerValue) {
  nlohmann::json nested = {{"list", {1, 2, {{"deep", "text"}}}}, {"flag", true}, {"none", nullptr}};
  nlohmann::json deep = 1;
  for (int i = 0; i < 50; ++i) deep = nlohmann::json::array({deep});
  const nlohmann::json cases[] = {42, "a string", nlohmann::json::array(), nested, deep};
  for (const nlohmann::json& value : cases) {
    SCOPED_TRACE(value.dump());
    const auto estimate = static_cast<double>(engine::IndentedJsonSize("key", value, 1, NO_LIMIT));
    const auto written = static_cast<double>(WrittenMemberSize(value));
    EXPECT_NEAR(estimate, written, 2.0 * static_cast<double>(CountValues(value)));
  }
}

// Written indented, a value nested 100,000 deep would take about 20 GB, and writing it would overflow the
// stack; the count stops soon after the limit, at a few thousand levels.
TEST(IndentedJsonSize, StopsCountingPastTheLimit) {
  nlohmann::json deep = nlohmann::json::array();
  for (int i = 0; i < 100'000; ++i) deep = nlohmann::json::array({std::move(deep)});
  constexpr std::size_t LIMIT = 1024 * 1024;
  const std::size_t counted = engine::IndentedJsonSize("key", deep, 1, LIMIT);
  EXPECT_GT(counted, LIMIT);
  EXPECT_LT(counted, LIMIT + 10'000);
}

}  // namespace
