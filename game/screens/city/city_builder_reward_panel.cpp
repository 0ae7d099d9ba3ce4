/*
 * Keeps the shown gain in step with totalGain between Show and Hide, through one connection that
 * Hide drops. Claim reads the value afresh at the click, so the sum paid is what totalGain holds
 * then. It ends by calling Hide itself, which stops the updates before the home panel comes up.
 */
#include "game/screens/city/city_builder_reward_panel.h"

#include <fmt/format.h>

#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/set_active.h"
#include "game/framework/ui/ui_manager.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/screen_buttons.h"

namespace PelkoBase::Meta {

void CityBuilderRewardPanel::Describe(engine::TypeBuilder<CityBuilderRewardPanel>& t) {
  t.Base<BasePanel>();
  t.Field<&CityBuilderRewardPanel::totalGain>("totalGain");
  t.Field<&CityBuilderRewardPanel::getButton>("getButton");
  t.Field<&CityBuilderRewardPanel::gainText>("gainText");
}

void CityBuilderRewardPanel::Awake() {
  if (getButton) {
    BindButton(engine::Ref<engine::Button>(getButton->GetComponent<engine::Button>()), this,
               &CityBuilderRewardPanel::Claim);
  }
}

void CityBuilderRewardPanel::Show() {
  BasePanel::Show();
  if (!totalGain) return;
  ShowGain(totalGain->Value());
  // The direct call above fills the text at once; this connection only has to bring later changes.
  gainChanged = totalGain->Connect(IntValue::ValueListener::Bind(this, &CityBuilderRewardPanel::ShowGain));
}

void CityBuilderRewardPanel::Hide() {
  gainChanged.Reset();
  BasePanel::Hide();
}

void CityBuilderRewardPanel::ShowGain(int gain) {
  if (gainText) gainText->text = fmt::format("$ {}", gain);
}

void CityBuilderRewardPanel::Claim() {
  if (SaveGameManager* save = SaveGameManager::Instance()) {
    // Without a totalGain the claim still runs to its end, crediting 0.
    save->MoneyCollected(totalGain ? totalGain->Value() : 0);
    save->SaveAndSync();
  }
  onRewardClaimed.Invoke();
  SetActive(getButton, false);
  Hide();
  if (UiManager* ui = UiManager::Instance()) ui->ShowPanel<MainPanel>();
}

}  // namespace PelkoBase::Meta
