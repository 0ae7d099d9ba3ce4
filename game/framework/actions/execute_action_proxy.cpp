/*
 * Looks up the action in Awake and triggers it from Execute, so Awake has to run first and an
 * action added afterwards is not noticed.
 */
#include "game/framework/actions/execute_action_proxy.h"

#include "engine/core/log.h"

namespace PelkoBase {

void ExecuteActionProxy::Awake() { _action = engine::Ref<SdkAction>(GetComponent<SdkAction>()); }

void ExecuteActionProxy::Execute() {
  if (!_action) {
    engine::Log::Error("ExecuteActionProxy on \"{}\" has no action to trigger", Owner().Name());
    return;
  }
  _action->Trigger(root, engine::Ref<engine::SceneObject>(&Owner()), target, {});
}

}  // namespace PelkoBase
