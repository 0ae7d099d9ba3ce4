/*
 * Describes the authored calls to reflection and runs them by looking up each method by name at
 * the moment of the invoke, ahead of the listeners added in code.
 */
#include "engine/scene/authored_event.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void AuthoredCall::Describe(TypeBuilder<AuthoredCall>& t) {
  t.Field<&AuthoredCall::target>("target");
  t.Field<&AuthoredCall::method>("method");
}

void AuthoredEvent::Describe(TypeBuilder<AuthoredEvent>& t) { t.Field<&AuthoredEvent::calls>("calls"); }

void AuthoredEvent::Invoke() {
  // A call may destroy this event's owner (and the event with it): walk a copy.
  const std::vector<AuthoredCall> snapshot = calls;
  for (const AuthoredCall& call : snapshot) {
    // Read just before each call, since an earlier call may have destroyed this target.
    Component* target = call.target.Get();
    if (!target) continue;
    const MethodInfo* method = target->Type().FindMethod(call.method);
    if (!method) {
      Log::Error("{} on \"{}\" has no method \"{}\" an event can call", target->Type().Name(), target->Owner().Name(),
                 call.method);
      continue;
    }
    method->call(*target);
  }
  Event<>::Invoke();
}

}  // namespace engine
