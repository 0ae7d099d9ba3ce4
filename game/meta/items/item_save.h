#pragma once
// ItemSave: one owned item in the saved game, by persistent id.

#include <nlohmann/json_fwd.hpp>
#include <string>

struct ItemSave {
  std::string itemId;
  int quantity = 0;

  bool operator==(const ItemSave&) const = default;
};

void to_json(nlohmann::json& json, const ItemSave& save);
/// Throws nlohmann::json::exception when a field has the wrong type; a missing field keeps its default.
/// A quantity outside the int range reads as the nearest int (engine/device/saved_integer.h).
void from_json(const nlohmann::json& json, ItemSave& save);
