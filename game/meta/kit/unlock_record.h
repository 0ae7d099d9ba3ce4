#pragma once
// UnlockRecord: what the kit keeps in the saved game (the key "MetaKit" of
// savegame.json): the ids of the assets unlocked, in unlock order, and the id
// of the asset selected in each gallery list, by the list's typeId. Ids this
// build does not know stay in the record and are written back unchanged.
//
// JSON: {"unlocked": ["skin.female.2"], "selected": {"MaleSkins": "skin.male.1"}}.
// A missing member is empty, so a save from before the record existed loads.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct UnlockRecord {
  std::vector<std::string> unlocked;
  std::map<std::string, std::string> selected;

  bool operator==(const UnlockRecord&) const = default;
};

void to_json(nlohmann::json& json, const UnlockRecord& record);
/// Throws nlohmann::json::exception when the record or a member has the wrong type.
void from_json(const nlohmann::json& json, UnlockRecord& record);
