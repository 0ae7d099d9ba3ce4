/*
 * Runs the base show first, then switches the animator's object off and on.
 */
#include "game/screens/hud/crash_overlay.h"

void CrashOverlay::Describe(engine::TypeBuilder<CrashOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&CrashOverlay::animator>("animator");
}

void CrashOverlay::Show() {
  BasePanel::Show();
  if (!animator) return;
  // The object may still be active from an earlier showing; switching it off first makes the next
  // line a real activation.
  animator->Owner().SetActive(false);
  animator->Owner().SetActive(true);
}
