#pragma once
// GameItem: an item with a display name, a 3D icon and a flat picture of it.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/meta/items/data_asset_with_id.h"

class GameItem : public DataAssetWithID {
 public:
  static void Describe(engine::TypeBuilder<GameItem>& t) {
    t.Base<DataAssetWithID>();
    t.Field<&GameItem::itemName>("itemName");
    t.Field<&GameItem::icon>("icon");
    t.Field<&GameItem::iconScaleFactor>("iconScaleFactor");
    t.Field<&GameItem::iconSprite>("iconSprite");
  }

  const std::string& ItemName() const { return itemName; }
  /// The 3D icon template shown on cards and gift screens; none when not authored.
  engine::SceneObject* Icon() const { return icon.Get(); }
  float IconScaleFactor() const { return iconScaleFactor; }
  /// The icon as a flat picture, for lists and notices; none when not authored.
  const engine::Sprite* IconSprite() const { return iconSprite.get(); }

  std::string itemName;
  engine::Ref<engine::SceneObject> icon;
  float iconScaleFactor = 1.0f;
  std::shared_ptr<engine::Sprite> iconSprite;
};
