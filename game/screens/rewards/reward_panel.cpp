/*
 * Gives the reward panels one shared close action, bound to the button in Awake.
 */
#include "game/screens/rewards/reward_panel.h"

#include "game/framework/ui/ui_manager.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/screen_buttons.h"

void RewardPanel::Describe(engine::TypeBuilder<RewardPanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&RewardPanel::closeButton>("closeButton");
}

void RewardPanel::Awake() { BindButton(closeButton, this, &RewardPanel::Close); }

void RewardPanel::Close() {
  // Does not hide itself but leaves the change of panels to the UI manager; without one, nothing
  // happens.
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->ShowPanel<MainPanel>();
}
