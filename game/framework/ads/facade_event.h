#pragma once

#include <utility>

#include "engine/core/event.h"

namespace PelkoBase {

/// An event of a service facade: anyone may add and remove listeners, only the
/// facade class Owner raises it.
template <class Owner, class... Args>
class FacadeEvent {
 public:
  void AddListener(engine::Listener<Args...> listener) { event.AddListener(std::move(listener)); }
  void RemoveListener(const engine::Listener<Args...>& listener) { event.RemoveListener(listener); }
  bool HasListeners() const { return event.HasListeners(); }

 private:
  friend Owner;
  engine::Event<Args...> event;
};

}  // namespace PelkoBase
