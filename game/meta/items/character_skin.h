#pragma once
// CharacterSkin: a skin of the character gallery, an unlockable asset of the
// kit: the character model the runner and the win ride are made from.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/meta/kit/unlockable_asset.h"
#include "game/meta/kit/unlockable_type.h"

class CharacterSkin final : public UnlockableAsset {
 public:
  static void Describe(engine::TypeBuilder<CharacterSkin>& t) {
    t.Base<UnlockableAsset>();
    t.Field<&CharacterSkin::skinModel>("skinModel");
  }

  /// The model template (its root carries a Character); none when not authored.
  engine::SceneObject* SkinModel() const { return skinModel.Get(); }

  engine::Ref<engine::SceneObject> skinModel;
};

/// The skin at `index` of a gallery list; none without the list, outside it or when that entry is
/// no CharacterSkin.
inline std::shared_ptr<CharacterSkin> SkinAt(const std::shared_ptr<UnlockableType>& list, int index) {
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->Items().size()) return nullptr;
  return std::dynamic_pointer_cast<CharacterSkin>(list->Items()[static_cast<std::size_t>(index)]);
}
