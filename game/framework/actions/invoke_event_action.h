#pragma once
// InvokeEventAction: an action that raises an event wired up by the scene.

#include "engine/scene/authored_event.h"
#include "game/framework/actions/sdk_action.h"

namespace PelkoBase {

struct InvokeEventActionParameters {
  static void Describe(engine::TypeBuilder<InvokeEventActionParameters>& t) {
    t.Field<&InvokeEventActionParameters::onInvoked>("onInvoked");
  }

  engine::AuthoredEvent onInvoked;
};

class InvokeEventAction final : public SdkAction {
 public:
  static void Describe(engine::TypeBuilder<InvokeEventAction>& t) {
    t.Base<SdkAction>();
    t.Field<&InvokeEventAction::parameters>("parameters");
  }

  /// Starts TriggerAsync as a routine on this action (it completes inside the call).
  void Trigger(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
               engine::Ref<engine::SceneObject> target, ActionExtraData extraData) override;
  /// Calls the logging hook, then raises parameters.onInvoked; never waits.
  engine::Routine TriggerAsync(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
                               engine::Ref<engine::SceneObject> target, ActionExtraData extraData) override;
  /// None: the action raises its event and runs nothing else.
  std::vector<SdkAction*> NestedActions() const override { return {}; }

  InvokeEventActionParameters parameters;
};

}  // namespace PelkoBase
