#pragma once
// UnlockableType: one gallery list of the kit (the male skins, the female
// skins, the hats): its assets in gallery order and the persistent id the
// record keeps its selection under. Selection index 0 is the list's first
// asset, which the gallery falls back to.
//
// Checked when loaded: an empty entry, a type or asset without an id, and two
// assets of the list with one id are content errors naming the files; such
// entries are left out of the list.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/meta/kit/unlockable_asset.h"

class UnlockableType final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<UnlockableType>& t) {
    t.Field<&UnlockableType::typeId>("typeId");
    t.Field<&UnlockableType::items>("items");
  }

  void OnLoaded() override;

  /// The list's assets in gallery order.
  const std::vector<std::shared_ptr<UnlockableAsset>>& Items() const { return items; }
  /// The index of the asset with that id; -1 when the list has none.
  int IndexOf(const std::string& unlockId) const;

  std::string typeId;
  std::vector<std::shared_ptr<UnlockableAsset>> items;
};
