/*
 * Converts the city record to and from JSON with the functions nlohmann finds by
 * argument-dependent lookup. Reading checks the types by hand, so a malformed save throws instead
 * of being coerced.
 */
#include "game/meta/city/city_map_record.h"

#include <nlohmann/json.hpp>

namespace PelkoBase::Meta {

void to_json(nlohmann::json& json, const CityMapRecord& record) {
  json = nlohmann::json::object();
  json["buildings"] = record.buildings;
}

void from_json(const nlohmann::json& json, CityMapRecord& record) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the city record is not an object", &json);
  // Cleared first, so a missing "buildings" leaves an empty map and not the caller's old levels.
  record = {};
  const auto buildings = json.find("buildings");
  if (buildings == json.end()) return;
  if (!buildings->is_object()) {
    throw nlohmann::json::type_error::create(302, "\"buildings\" is not an object", &json);
  }
  for (const auto& [id, level] : buildings->items()) {
    // get<int>() alone would turn 2.5 into 2 and true into 1.
    if (!level.is_number_integer()) {
      throw nlohmann::json::type_error::create(302, "the level of \"" + id + "\" is not an integer", &json);
    }
    record.buildings[id] = level.get<int>();
  }
}

}  // namespace PelkoBase::Meta
