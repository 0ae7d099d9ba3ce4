/*
 * Holds one reading of the idle earnings from Show to the claim, so the number displayed and the
 * number claimed are the same.
 */
#include "game/screens/rewards/idle_earnings_panel.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/screen_buttons.h"

void IdleEarningsPanel::Describe(engine::TypeBuilder<IdleEarningsPanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&IdleEarningsPanel::earningsText>("earningsText");
  t.Field<&IdleEarningsPanel::claimButton>("claimButton");
}

void IdleEarningsPanel::Awake() { BindButton(claimButton, this, &IdleEarningsPanel::OnClaimClicked); }

void IdleEarningsPanel::Show() {
  BasePanel::Show();
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without a save the panel shows 0.
  earnings = save ? save->GetIdleEarnings() : 0;
  if (earningsText) earningsText->text = std::to_string(earnings);
}

void IdleEarningsPanel::OnClaimClicked() {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->ClaimIdleEarnings(earnings);
  // Zeroed after the claim, so a second click before the next Show claims 0 instead of the same
  // amount again.
  earnings = 0;
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->ShowPanel<MainPanel>();
}
