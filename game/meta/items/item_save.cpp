/*
 * Converts one saved item to and from a JSON object with the keys itemId and quantity; other keys
 * are ignored on reading.
 */
#include "game/meta/items/item_save.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& json, const ItemSave& save) {
  json = nlohmann::json{{"itemId", save.itemId}, {"quantity", save.quantity}};
}

void from_json(const nlohmann::json& json, ItemSave& save) {
  if (auto it = json.find("itemId"); it != json.end()) it->get_to(save.itemId);
  if (auto it = json.find("quantity"); it != json.end()) it->get_to(save.quantity);
}
