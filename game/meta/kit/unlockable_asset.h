#pragma once
// UnlockableAsset: an asset the player unlocks (a character skin, a hat), with
// the kit's own persistent id. The unlock record keeps unlocked assets by that
// id, so it is authored once and must stay stable.

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class UnlockableAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<UnlockableAsset>& t) {
    t.Field<&UnlockableAsset::unlockId>("unlockId");
    t.Field<&UnlockableAsset::unlockedByDefault>("unlockedByDefault");
  }

  /// Persistent id in the unlock record; unique among the assets of the gallery lists.
  std::string unlockId;
  /// Owned from the first launch, without an entry in the record.
  bool unlockedByDefault = false;
};
