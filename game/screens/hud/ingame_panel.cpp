/*
 * Polls the carried money each frame and formats the label only when the value differs from
 * shownMoney.
 */
#include "game/screens/hud/ingame_panel.h"

#include <fmt/format.h>

#include <cmath>

void IngamePanel::Describe(engine::TypeBuilder<IngamePanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&IngamePanel::moneyText>("moneyText");
  t.Field<&IngamePanel::earnings>("earnings");
}

void IngamePanel::Show() {
  // Drops the remembered amount so that Refresh writes the text before the panel appears, even for
  // an unchanged amount.
  shownMoney = -1.0f;
  Refresh();
  BasePanel::Show();
}

void IngamePanel::Update() { Refresh(); }

void IngamePanel::Refresh() {
  if (!moneyText) return;
  const float money = earnings ? earnings->Value() : 0.0f;
  if (money == shownMoney) return;
  shownMoney = money;
  // Under the default rounding mode halves go to the even number: 2.5 shows "2k" and 3.5 shows
  // "4k".
  moneyText->SetText(fmt::format("{}k", static_cast<long long>(std::nearbyint(money))));
}
