#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/scoped_connection.h"

namespace PelkoBase {

/// An event of a service facade: anyone may add and remove listeners, only the
/// facade class Owner raises it.
template <class Owner, class... Args>
class FacadeEvent {
 public:
  void AddListener(engine::Listener<Args...> listener) { event.AddListener(std::move(listener)); }
  void RemoveListener(const engine::Listener<Args...>& listener) { event.RemoveListener(listener); }
  /// The listener stays while the returned connection is held (and the facade lives).
  [[nodiscard]] engine::ScopedConnection Connect(engine::Listener<Args...> listener) {
    return event.Connect(std::move(listener));
  }
  bool HasListeners() const { return event.HasListeners(); }

 private:
  friend Owner;
  engine::Event<Args...> event;
};

}  // namespace PelkoBase
