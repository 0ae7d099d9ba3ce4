/*
 * Each Show starts one countdown routine that ends in Hide.
 */
#include "game/screens/hud/timed_overlay.h"

void TimedOverlay::Describe(engine::TypeBuilder<TimedOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&TimedOverlay::showSeconds>("showSeconds").Range(0.0f, 30.0f);
}

void TimedOverlay::Show() {
  BasePanel::Show();
  // The earlier countdown must stop first: with 1.2 s set, a second Show after 1.0 s would
  // otherwise be hidden 0.2 s later.
  engine::StopRoutine(*this, hiding);
  hiding = engine::StartRoutine(*this, HideLater());
}

engine::Routine TimedOverlay::HideLater() {
  co_await engine::WaitForSeconds(showSeconds);
  Hide();
}
