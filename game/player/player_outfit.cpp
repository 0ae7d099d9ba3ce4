#include "game/player/player_outfit.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/animator/animator_state_names.h"
#include "game/meta/items/character_skin.h"
#include "game/player/character/character.h"

using Utils::Extensions::AnimatorSnapshot;
using Utils::Extensions::AnimatorStateNames;

void PlayerOutfit::Attach(Parts attached) { parts = std::move(attached); }

std::shared_ptr<CharacterSkin> PlayerOutfit::CurrentSkin() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without a saved game (the runner on its own in tools and tests) the male list's first skin.
  if (!save) return parts.variables ? SkinAt(parts.variables->player.maleSkins, 0) : nullptr;
  const SkinGallery& gallery = save->Gallery();
  const UnlockableType* shown = gallery.CurrentCategory();
  if (shown && shown == save->Rules().maleSkins.get()) return save->GetCurrentMaleTemplate();
  if (shown && shown == save->Rules().femaleSkins.get()) return save->GetCurrentFemaleTemplate();
  return save->GetCurrentCharacterTemplate();
}

bool PlayerOutfit::Install(bool synchronize, float wealth) {
  const std::shared_ptr<CharacterSkin> skin = CurrentSkin();
  const engine::Ref<engine::SceneObject>& turnHat = parts.turnHat;
  if (!skin || !skin->SkinModel() || !turnHat) {
    // No skin to install: a model authored under the runner serves.
    if (!model) model = Owner().GetComponentInChildren<::Character>();
    return false;
  }
  const SaveGameManager* save = SaveGameManager::Instance();
  if (save && save->Gallery().IsOpen() && model && model->Skin() == skin) {
    // Browsing the gallery onto the skin already worn: only the hat may have changed.
    model->RefreshHat();
    return false;
  }

  engine::Transform& hat = turnHat->GetTransform();
  engine::Vec3 position = hat.Position();
  engine::Quat rotation = hat.Rotation();
  std::optional<AnimatorSnapshot> snapshot;
  if (::Character* old = model.Get()) {
    position = old->Owner().GetTransform().Position();
    rotation = old->Owner().GetTransform().Rotation();
    const AnimatorStateNames* names =
        old->Animator() ? old->Animator()->Owner().GetComponent<AnimatorStateNames>() : nullptr;
    if (Owner().ActiveInHierarchy() && names) snapshot = names->FetchDataFromAnimator();
    GetRuntime().Destroy(old->Owner());
  }

  engine::InstantiateParams params;
  params.parent = turnHat.Get();
  params.worldPose = true;
  params.position = position;
  params.rotation = rotation;
  engine::SceneObject& installed = GetRuntime().Instantiate(*skin->SkinModel(), params);
  model = installed.GetComponent<::Character>();
  if (!model) {
    engine::Log::Error("Character skin model '{}' has no Character", installed.Name());
    return false;
  }
  model->SetOutFitByWealth(wealth);
  model->GoAnimated();
  model->SetSkin(skin);
  model->RefreshHat();

  // In the open gallery the new model takes the old one's pose at once; in play, from the next frame.
  const bool galleryOpen = save && save->Gallery().IsOpen();
  if (snapshot && synchronize) engine::StartRoutine(*this, Synchronize(std::move(*snapshot), !galleryOpen));
  return true;
}

engine::Routine PlayerOutfit::Synchronize(AnimatorSnapshot snapshot, bool fromNextFrame) {
  if (fromNextFrame) co_await engine::NextFrame();
  engine::Animator* animator = model ? model->Animator() : nullptr;
  AnimatorStateNames* names = animator ? animator->Owner().GetComponent<AnimatorStateNames>() : nullptr;
  // Started on the new model, so it stops with it.
  if (names) engine::StartRoutine(*names, names->SynchronizeAnimator(std::move(snapshot), *animator));
}
