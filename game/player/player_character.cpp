/*
 * Swaps the character model for the current skin's and keeps it in step with the money. The gender
 * in the save picks the skin, SetCharacter replaces the model in the old one's pose, and callers
 * then link the new animator. The shop and start-money paths also reset earnings, pile and outfit
 * together, but only before the run starts.
 */
#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/animator/animator_state_names.h"
#include "game/framework/animator/scene_linked_smb.h"
#include "game/meta/items/character_skin.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"

using Utils::Extensions::AnimatorSnapshot;
using Utils::Extensions::AnimatorStateNames;

std::shared_ptr<CharacterSkin> Player::CurrentSkin() const {
  const PlayerVars* vars = Vars();
  if (!vars) return nullptr;
  const SaveGameManager* save = SaveGameManager::Instance();
  const bool female = save && save->IsFemale();
  // Without a save manager the male skin is used; an asset that is no CharacterSkin gives null,
  // which SetCharacter handles like a missing skin.
  return std::dynamic_pointer_cast<CharacterSkin>(female ? vars->femaleSkins : vars->maleSkins);
}

bool Player::SetCharacter(bool synchronize) {
  const std::shared_ptr<CharacterSkin> skin = CurrentSkin();
  if (!skin || !skin->SkinModel() || !turnHat) {
    // No skin to install: a model authored under the runner serves.
    if (!character) character = Owner().GetComponentInChildren<::Character>();
    return false;
  }

  engine::Transform& hat = turnHat->GetTransform();
  engine::Vec3 position = hat.Position();
  engine::Quat rotation = hat.Rotation();
  std::optional<AnimatorSnapshot> snapshot;
  // The pose and the animator snapshot must be read before the old model is destroyed. Without an
  // old model the new one stands at the hat.
  if (::Character* old = character.Get()) {
    position = old->Owner().GetTransform().Position();
    rotation = old->Owner().GetTransform().Rotation();
    const AnimatorStateNames* names = old->Animator() ? old->Animator()->Owner().GetComponent<AnimatorStateNames>() : nullptr;
    if (Owner().ActiveInHierarchy() && names) snapshot = names->FetchDataFromAnimator();
    GetRuntime().Destroy(old->Owner());
  }

  engine::InstantiateParams params;
  params.parent = turnHat.Get();
  params.worldPose = true;
  params.position = position;
  params.rotation = rotation;
  engine::SceneObject& model = GetRuntime().Instantiate(*skin->SkinModel(), params);
  character = model.GetComponent<::Character>();
  if (!character) {
    engine::Log::Error("Character skin model '{}' has no Character", model.Name());
    return false;
  }
  // The outfit follows the wealth the pile shows, and the earnings only when there is no pile.
  character->SetOutFitByWealth(moneyPile ? moneyPile->GetStackWealth() : Earnings());
  character->GoAnimated();
  character->SetSkin(skin);
  character->RefreshHat();

  if (snapshot && synchronize) engine::StartRoutine(*this, SynchronizeNextFrame(std::move(*snapshot)));
  return true;
}

engine::Routine Player::SynchronizeNextFrame(AnimatorSnapshot snapshot) {
  co_await engine::NextFrame();
  // Looked up again after the wait, since the character may have been replaced or destroyed during
  // that frame.
  engine::Animator* animator = character ? character->Animator() : nullptr;
  AnimatorStateNames* names = animator ? animator->Owner().GetComponent<AnimatorStateNames>() : nullptr;
  // Started on the new model, so it stops with it.
  if (names) engine::StartRoutine(*names, names->SynchronizeAnimator(std::move(snapshot), *animator));
}

void Player::RefreshCharacter(bool synchronize) {
  // False also covers the authored model, so in that case neither the animator link nor the start
  // money is touched.
  if (!SetCharacter(synchronize)) return;
  LinkAnimator();
  ApplyStartMoney();
}

void Player::LinkAnimator() {
  engine::Animator* animator = character ? character->Animator() : nullptr;
  if (animator) SceneLinkedSMB<Player>::Initialise(*animator, *this);
}

// The value is ignored because CurrentSkin reads the gender from the save, which must therefore be
// up to date before this event. The money is left as it is.
void Player::OnGenderChanged(bool /*value*/) {
  if (SetCharacter(true)) LinkAnimator();
}

void Player::ApplyStartMoney() {
  const bool bonus = currentLevelType && currentLevelType->Value() == LevelType::Bonus;
  const SaveGameManager* save = SaveGameManager::Instance();
  OnStartMoneyBought(bonus || !save ? 0 : save->GetStartMoney());
}

void Player::OnStartMoneyBought(int startMoney) {
  // Once the run has started, a model refresh must not overwrite the money collected.
  if (State() != GameState::Start) return;
  int wealth = startMoney;
  // A negative amount means "take it from the save"; 0 is a real amount, which bonus levels use.
  if (startMoney < 0) {
    const SaveGameManager* save = SaveGameManager::Instance();
    wealth = save ? save->GetStartMoney() : 0;
  }
  if (earnings) earnings->Set(static_cast<float>(wealth));
  if (moneyPile) moneyPile->SetMoney(static_cast<float>(wealth));
  if (character) character->SetOutFit(character->GetOutfitIndex(static_cast<float>(wealth)));
}

void Player::OnShopOpened() {
  RefreshCharacter(false);
  if (character) character->PlayReady();
}

void Player::OnShopClosed() {
  RefreshCharacter(false);
  // Set after the refresh, so the trigger reaches the new model's animator and not the destroyed
  // one's.
  if (engine::Animator* animator = character ? character->Animator() : nullptr) animator->SetTrigger("idle");
}

void Player::OnShopTabChanged() { RefreshCharacter(true); }
