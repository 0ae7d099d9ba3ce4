#pragma once
// IdleEarningsPanel: the money earned while the game was closed. Show reads
// the amount once; the claim credits exactly that amount (later minutes are
// left for the next claim), writes the save and returns to the home panel.

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/ui/base_panel.h"

class IdleEarningsPanel final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<IdleEarningsPanel>& t);

  void Awake() override;
  void Show() override;
  void OnClaimClicked();

  /// The amount on display.
  int Earnings() const { return earnings; }

  engine::Ref<engine::Text> earningsText;
  engine::Ref<engine::Button> claimButton;

 private:
  int earnings = 0;
};
