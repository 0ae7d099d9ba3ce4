#pragma once
// CharacterSkin: a skin of the character gallery, an unlockable asset of the
// kit: the character model the runner and the win ride are made from.

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/meta/kit/unlockable_asset.h"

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
