/*
 * Converts an UnlockRecord to JSON and back, and checks which inputs are accepted: a missing
 * member reads as empty, while a member of the wrong type throws.
 */
#include "game/meta/kit/unlock_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(KitUnlockRecord, RoundTripsThroughJson) {
  const UnlockRecord record{{"skin.suit", "retired.hat"}, {{"MaleSkins", "skin.suit"}, {"Hats", "retired.hat"}}};
  const nlohmann::json json = record;
  // JSON objects compare by key, so the order of "Hats" and "MaleSkins" in the text does not
  // matter.
  EXPECT_EQ(json, nlohmann::json::parse(
                      R"({"unlocked": ["skin.suit", "retired.hat"],
                          "selected": {"Hats": "retired.hat", "MaleSkins": "skin.suit"}})"));
  EXPECT_EQ(json.get<UnlockRecord>(), record);
}

TEST(KitUnlockRecord, MissingMembersAreEmpty) {
  EXPECT_EQ(nlohmann::json::object().get<UnlockRecord>(), UnlockRecord{});
  EXPECT_EQ(nlohmann::json::parse(R"({"unlocked": ["a"]})").get<UnlockRecord>().unlocked,
            std::vector<std::string>{"a"});
}

TEST(KitUnlockRecord, AMemberOfTheWrongTypeDoesNotRead) {
  // Puts a wrong type at each level in turn: the whole record, the unlocked list, one of its
  // entries, the selected map and one of its values.
  for (const char* text : {R"([])", R"({"unlocked": "a"})", R"({"unlocked": [1]})", R"({"selected": ["a"]})",
                           R"({"selected": {"Hats": 2}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(nlohmann::json::parse(text).get<UnlockRecord>(), nlohmann::json::exception);
  }
}

}  // namespace
