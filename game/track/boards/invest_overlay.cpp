#include "game/track/boards/invest_overlay.h"

#include "game/framework/ui/ui_manager.h"

void InvestOverlay::Describe(engine::TypeBuilder<InvestOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&InvestOverlay::holdSeconds>("holdSeconds").Range(0.0f, 30.0f);
}

void InvestOverlay::Show() {
  BasePanel::Show();
  // A hold still running belongs to an earlier board: it must not cut this one short.
  engine::StopRoutine(*this, hiding);
  hiding = engine::StartRoutine(*this, HideLater());
}

engine::Routine InvestOverlay::HideLater() {
  co_await engine::WaitForSeconds(holdSeconds);
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) {
    ui->HideOverlay<InvestOverlay>();
  } else {
    Hide();
  }
}
