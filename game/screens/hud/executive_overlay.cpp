/*
 * Matches animation events by name against DONE_EVENT and ignores the others; without a UI manager
 * the overlay is not hidden.
 */
#include "game/screens/hud/executive_overlay.h"

#include "game/framework/ui/ui_manager.h"

void ExecutiveOverlay::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == DONE_EVENT) OnAnimDone();
}

void ExecutiveOverlay::OnAnimDone() {
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->HideOverlay<ExecutiveOverlay>();
}
