/*
 * Adds a display name and an icon scale to the asset base that carries the persistent id.
 */
#pragma once
// GameItem: an item with a display name.

#include <string>

#include "game/meta/items/data_asset_with_id.h"

class GameItem : public DataAssetWithID {
 public:
  static void Describe(engine::TypeBuilder<GameItem>& t) {
    // Brings in the base's description, and with it internalId.
    t.Base<DataAssetWithID>();
    t.Field<&GameItem::itemName>("itemName");
    t.Field<&GameItem::iconScaleFactor>("iconScaleFactor");
  }

  const std::string& ItemName() const { return itemName; }
  float IconScaleFactor() const { return iconScaleFactor; }

  std::string itemName;
  float iconScaleFactor = 1.0f;
};
