/*
 * Keeps the character switch in step with the saved character. The visual is read back from the
 * save each time the object is enabled and after each click, so the button holds no state of its
 * own.
 */
#include "game/screens/home/gender_button.h"

#include "game/app/save/save_game_manager.h"
#include "game/framework/services/game_services.h"
#include "game/screens/screen_buttons.h"

void GenderButton::Describe(engine::TypeBuilder<GenderButton>& t) {
  t.Field<&GenderButton::animator>("animator");
  t.Field<&GenderButton::button>("button");
  t.Field<&GenderButton::genderChanged>("genderChanged");
}

void GenderButton::Awake() { BindButton(button, this, &GenderButton::OnClick); }

void GenderButton::UpdateGenderVisual() {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (animator && save) animator->SetBool("female", save->GetCurrentCharacterIndex() == 1);
}

void GenderButton::OnClick() {
  SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return;
  // The save changes first: the visual, the listeners and the name in the analytics event all
  // depend on the new character.
  save->ChangeGender();
  UpdateGenderVisual();
  // The value passed is always true; it signals a change and does not tell which character is
  // current.
  if (genderChanged) genderChanged->SetAndInvoke(true);
  if (PelkoBase::PelkoAnalytics* analytics = GameServices::Of(GetRuntime()).Analytics())
    analytics->TrackDesignEvent("Character:Change:" + save->GetCharacterName(), 0.0f);
}
