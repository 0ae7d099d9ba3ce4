#pragma once
// InvokeEventAction: an action that raises an event wired up by the scene.

#include "engine/core/event.h"
#include "game/framework/actions/sdk_action.h"

namespace PelkoBase {

struct InvokeEventActionParameters {
  engine::Event<> onInvoked;
};

class InvokeEventAction final : public SdkAction {
 public:
  static void Describe(engine::TypeBuilder<InvokeEventAction>& t) { t.Base<SdkAction>(); }

  /// Starts TriggerAsync as a routine on this action (it completes inside the call).
  void Trigger(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
               engine::Ref<engine::SceneObject> target, ActionExtraData extraData) override;
  /// Calls the logging hook, then raises parameters.onInvoked; never waits.
  engine::Routine TriggerAsync(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
                               engine::Ref<engine::SceneObject> target, ActionExtraData extraData) override;

  InvokeEventActionParameters parameters;
};

}  // namespace PelkoBase
