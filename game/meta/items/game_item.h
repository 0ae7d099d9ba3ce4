#pragma once
// GameItem: an item with a display name and a 3D icon.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/meta/items/data_asset_with_id.h"

class GameItem : public DataAssetWithID {
 public:
  static void Describe(engine::TypeBuilder<GameItem>& t) {
    t.Base<DataAssetWithID>();
    t.Field<&GameItem::itemName>("itemName");
    t.Field<&GameItem::icon>("icon");
    t.Field<&GameItem::iconScaleFactor>("iconScaleFactor");
  }

  const std::string& ItemName() const { return itemName; }
  /// The 3D icon template shown on cards and gift screens; none when not authored.
  engine::SceneObject* Icon() const { return icon.Get(); }
  float IconScaleFactor() const { return iconScaleFactor; }

  std::string itemName;
  engine::Ref<engine::SceneObject> icon;
  float iconScaleFactor = 1.0f;
};
