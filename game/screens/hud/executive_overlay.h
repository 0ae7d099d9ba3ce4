#pragma once
// ExecutiveOverlay: the win-vehicle effect, shown when the runner reaches the
// vehicle. Its animator sits on the overlay's own object; the clip's last
// event ("OnAnimDone") hides the overlay.

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class ExecutiveOverlay final : public PelkoBase::BasePanel, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* DONE_EVENT = "OnAnimDone";

  static void Describe(engine::TypeBuilder<ExecutiveOverlay>& t) { t.Base<PelkoBase::BasePanel>(); }

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
  /// Hides the overlay through the UI manager.
  void OnAnimDone();
};
