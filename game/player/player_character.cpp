/*
 * Keeps the runner's visible character in step with the save, the gallery and the shop. Most
 * changes pass through RefreshCharacter, which installs the model, links its animator and then
 * applies the start money, since the later steps act on the model just installed. Gallery
 * selections arrive through one event and are routed by list to a skin or a hat refresh. The model
 * is fetched again through Character() at each use, and having none is a normal case.
 */
#include "game/app/save/save_game_manager.h"
#include "game/framework/animator/scene_linked_smb.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_outfit.h"

::Character* Player::Character() const { return outfit ? outfit->Model() : nullptr; }

bool Player::SetCharacter(bool synchronize) {
  // The look follows the pile's wealth; without a pile it falls back to the earnings. The result
  // is also false when there is no outfit part.
  return outfit && outfit->Install(synchronize, moneyPile ? moneyPile->GetStackWealth() : Earnings());
}

void Player::RefreshCharacter(bool synchronize) {
  if (!SetCharacter(synchronize)) return;
  LinkAnimator();
  // Has to run before the gallery step: in the Start state it picks an outfit by wealth, which the
  // gallery's last outfit then replaces.
  ApplyStartMoney();
  // The gallery shows a skin at its richest.
  if (GalleryOpen() && Character()) Character()->SetOutFit(Character()->OutfitCount() - 1);
}

void Player::LinkAnimator() {
  engine::Animator* animator = Character() ? Character()->Animator() : nullptr;
  if (animator) SceneLinkedSMB<Player>::Initialise(*animator, *this);
}

void Player::OnGenderChanged(bool /*value*/) {
  // Relinks only, so a gender change leaves earnings and pile as they are.
  if (SetCharacter(true)) LinkAnimator();
}

bool Player::GalleryOpen() {
  const SaveGameManager* save = SaveGameManager::Instance();
  return save && save->Gallery().IsOpen();
}

void Player::ListenToGallery() {
  if (SaveGameManager* save = SaveGameManager::Instance()) {
    gallerySelection = save->Gallery().SelectionChanged().Connect(
        engine::Listener<const UnlockableType&, const UnlockableAsset&, int>::Bind(this,
                                                                                   &Player::OnGallerySelectionChanged));
  }
}

void Player::OnGallerySelectionChanged(const UnlockableType& type, const UnlockableAsset& /*asset*/, int /*index*/) {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return;
  const SaveRules& lists = save->Rules();
  // Lists are told apart by address, not by content, so the event has to pass the very object the
  // rules hold. Another list matches nothing.
  if (&type == lists.maleSkins.get()) OnMaleSelectionChanged();
  if (&type == lists.femaleSkins.get()) OnFemaleSelectionChanged();
  if (&type == lists.hats.get()) OnHatSelectionChanged();
}

void Player::OnMaleSelectionChanged() { OnSkinSelectionChanged(0); }

void Player::OnFemaleSelectionChanged() { OnSkinSelectionChanged(1); }

void Player::OnSkinSelectionChanged(int characterIndex) {
  const SaveGameManager* save = SaveGameManager::Instance();
  const bool open = GalleryOpen();
  // With the gallery closed, only the saved character's own list matters: with index 1 saved, a
  // change in the male list (0) stops here.
  if (!open && (!save || save->GetCurrentCharacterIndex() != characterIndex)) return;
  RefreshCharacter(true);
  if (open && Character()) Character()->PlayReady();
}

void Player::OnHatSelectionChanged() {
  if (Character()) Character()->RefreshHat();
}

void Player::ApplyStartMoney() {
  const bool bonus = currentLevelType && currentLevelType->Value() == LevelType::Bonus;
  const SaveGameManager* save = SaveGameManager::Instance();
  // A bonus level passes 0, not a negative number, because OnStartMoneyBought reads a negative
  // amount as a request for the saved one.
  OnStartMoneyBought(bonus || !save ? 0 : save->GetStartMoney());
}

void Player::OnStartMoneyBought(int startMoney) {
  // Outside the Start state nothing is touched, so a refresh during a run cannot reset the money.
  if (State() != GameState::Start) return;
  int wealth = startMoney;
  if (startMoney < 0) {
    const SaveGameManager* save = SaveGameManager::Instance();
    wealth = save ? save->GetStartMoney() : 0;
  }
  if (earnings) earnings->Set(static_cast<float>(wealth));
  if (moneyPile) moneyPile->SetMoney(static_cast<float>(wealth));
  if (Character()) Character()->SetOutFit(Character()->GetOutfitIndex(static_cast<float>(wealth)));
}

void Player::OnShopOpened() {
  RefreshCharacter(false);
  if (Character()) Character()->PlayReady();
}

void Player::OnShopClosed() {
  RefreshCharacter(false);
  if (engine::Animator* animator = Character() ? Character()->Animator() : nullptr) animator->SetTrigger("idle");
}

void Player::OnShopTabChanged() { RefreshCharacter(true); }
