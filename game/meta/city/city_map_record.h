#pragma once
// CityMapRecord: what the saved game keeps of the city (the key "CityMap" of
// savegame.json): the upgrade level of every unlocked building, by building id.
// A building that is not listed is locked. Ids this build does not know stay in
// the record and are written back unchanged.
//
// JSON: {"buildings": {"city.bank": 2, "city.cafe": 0}}. A missing member is
// empty, so a save from before the city existed loads.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace PelkoBase::Meta {

struct CityMapRecord {
  std::map<std::string, int> buildings;  // unlocked building id -> upgrade level (0 right after the unlock)

  bool operator==(const CityMapRecord&) const = default;
};

void to_json(nlohmann::json& json, const CityMapRecord& record);
/// Throws nlohmann::json::exception when the record or a member has the wrong type.
void from_json(const nlohmann::json& json, CityMapRecord& record);

}  // namespace PelkoBase::Meta
