#pragma once
// AuthoredEvent: an event without arguments that content can wire. Its
// authored calls name a component (by reference, so only inside the same file)
// and one of the component type's callable methods
// (TypeBuilder::Method); code adds listeners to it as to any Event<>.
//
//   "onClick": {"calls": [{"target": {"ref": "main"}, "method": "NoFunction"}]}
//
// Invoke runs the authored calls in order, then the listeners. A call whose
// component has been destroyed (or was never set) is skipped; a method the
// component's type does not offer is an error line naming both, and the other
// calls still run. A copy (cloning on Instantiate) carries the authored calls,
// remapped into the clone, but not the listeners code added.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

struct AuthoredCall {
  static void Describe(TypeBuilder<AuthoredCall>& t);

  Ref<Component> target;
  std::string method;
};

class AuthoredEvent : public Event<> {
 public:
  static void Describe(TypeBuilder<AuthoredEvent>& t);

  AuthoredEvent() = default;
  AuthoredEvent(const AuthoredEvent& other) : Event<>(), calls(other.calls) {}
  /// Takes other's authored calls; the listeners stay as they were.
  AuthoredEvent& operator=(const AuthoredEvent& other) {
    calls = other.calls;
    return *this;
  }
  AuthoredEvent(AuthoredEvent&&) noexcept = default;
  AuthoredEvent& operator=(AuthoredEvent&&) noexcept = default;

  void Invoke();

  std::vector<AuthoredCall> calls;
};

}  // namespace engine
