/*
 * Turns a trigger into a call of the event wired to this action. Trigger only starts TriggerAsync
 * as a routine, so both entry points share one body.
 */
#include "game/framework/actions/invoke_event_action.h"

#include <utility>

namespace PelkoBase {

void InvokeEventAction::Trigger(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
                                engine::Ref<engine::SceneObject> target, ActionExtraData extraData) {
  engine::StartRoutine(*this,
                       TriggerAsync(std::move(root), std::move(origin), std::move(target), std::move(extraData)));
}

// The event takes no arguments, so only origin is named, and only for the log line.
engine::Routine InvokeEventAction::TriggerAsync(engine::Ref<engine::SceneObject>,
                                                engine::Ref<engine::SceneObject> origin,
                                                engine::Ref<engine::SceneObject>, ActionExtraData) {
  // Logged first, so this line comes ahead of anything the listeners log.
  LogTrigger(origin);
  parameters.onInvoked.Invoke();
  co_return;
}

}  // namespace PelkoBase
