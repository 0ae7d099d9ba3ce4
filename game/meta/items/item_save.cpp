/*
 * Converts an owned item to and from JSON under the same two keys, so renaming a key here would
 * make the field in existing saves read as missing.
 */
#include "game/meta/items/item_save.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/device/saved_integer.h"

void to_json(nlohmann::json& json, const ItemSave& save) {
  json = nlohmann::json{{"itemId", save.itemId}, {"quantity", save.quantity}};
}

void from_json(const nlohmann::json& json, ItemSave& save) {
  if (auto it = json.find("itemId"); it != json.end()) it->get_to(save.itemId);
  if (auto it = json.find("quantity"); it != json.end()) {
    const auto quantity = engine::ReadSavedInteger(*it, INT_MIN, INT_MAX, "saved item quantity");
    // Reached when the value yields no integer; the exception leaves save.quantity untouched.
    if (!quantity) throw nlohmann::json::type_error::create(302, "quantity must be a number", &*it);
    save.quantity = static_cast<int>(*quantity);
  }
}
