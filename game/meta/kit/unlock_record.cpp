/*
 * Converts the unlock record to and from the JSON object kept in the save.
 */
#include "game/meta/kit/unlock_record.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& json, const UnlockRecord& record) {
  json = nlohmann::json{{"unlocked", record.unlocked}, {"selected", record.selected}};
}

void from_json(const nlohmann::json& json, UnlockRecord& record) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the unlock record must be an object", &json);
  // Filled aside and moved in last, so a member of the wrong type throws with the caller's record
  // unchanged.
  UnlockRecord read;
  if (auto it = json.find("unlocked"); it != json.end()) it->get_to(read.unlocked);
  if (auto it = json.find("selected"); it != json.end()) it->get_to(read.selected);
  record = std::move(read);
}
