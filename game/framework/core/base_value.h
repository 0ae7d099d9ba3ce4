#pragma once
// BaseValue<T>: an observable value held in a data asset, the game's run-time
// blackboard. Every component that names the same asset shares it; the value
// lives for the process (across levels and scene loads) and is never saved.
//
//   gameState->SetAndInvoke(GameState::Ingame);   // store, then notify
//   onState = gameState->Connect(engine::Listener<GameState>::Bind(this, &Hud::OnState));  // held by Hud
//
// Content names the authored starting value "value".

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace PelkoBase {

template <class T>
class BaseValue : public engine::Asset {
 public:
  using ValueListener = engine::Listener<T>;

  template <class Self>
  static void Describe(engine::TypeBuilder<Self>& t) {
    t.template Field<&BaseValue::value>("value");
  }

  const T& Value() const { return value; }

  /// Stores the value; notifies nobody.
  void Set(T parameter) { value = std::move(parameter); }

  /// Stores the value, then notifies every listener with it, also when it did not change.
  void SetAndInvoke(T parameter) {
    ChangeEvent();
    value = parameter;
    changeEvent->Invoke(std::move(parameter));
  }

  /// Adds the listener; it is not called with the current value.
  void AddListener(ValueListener listener) { ChangeEvent().AddListener(std::move(listener)); }

  /// Adds the listener while the returned connection is held (see engine::Event::Connect).
  [[nodiscard]] engine::ScopedConnection Connect(ValueListener listener) {
    return ChangeEvent().Connect(std::move(listener));
  }

  /// Removes the listener equal to this one (same target and method); nothing when it is not there.
  void RemoveListener(const ValueListener& listener) { ChangeEvent().RemoveListener(listener); }

  /// 0 while the change event has not been needed yet.
  std::size_t ListenerCount() const { return changeEvent ? changeEvent->ListenerCount() : 0; }

 private:
  engine::Event<T>& ChangeEvent() {
    if (!changeEvent) changeEvent = std::make_unique<engine::Event<T>>();
    return *changeEvent;
  }

  T value{};
  std::unique_ptr<engine::Event<T>> changeEvent;
};

}  // namespace PelkoBase
