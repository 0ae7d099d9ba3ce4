#pragma once
// IslandFocus: the island the meta screens turn the camera to. The island of
// the level in play implements it (game/track/island); the item instances
// placed under it and the screens (item offer, gifts, island overlay) reach it
// through this interface and ShownIsland, so none of them needs to see the level.

#include <concepts>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

class BuyableItem;

class IslandFocus {
 public:
  virtual bool IsFocused() const = 0;
  /// Gives or takes the camera's focus; raises FocusChanged with the new value.
  virtual void Focus(bool focus) = 0;
  /// Focus(focus), then turns the orbit toward the instance of `item` (matched by id) and makes it celebrate.
  virtual void Focus(bool focus, const BuyableItem& item) = 0;
  /// Raised by every Focus call with the new focus value.
  virtual engine::Event<bool>& FocusChanged() = 0;

 protected:
  ~IslandFocus() = default;
};

/// The island of the level the run mode has set up, for the meta screens (one per
/// runtime). Read through a Ref: none before a level with an island is set up,
/// outside the run mode, and once that island is destroyed with its level.
class ShownIsland final : public engine::RuntimeService {
 public:
  explicit ShownIsland(engine::Runtime&) {}
  static ShownIsland& Of(engine::Runtime& runtime) { return runtime.Service<ShownIsland>(); }

  template <class T>
  requires std::derived_from<T, engine::Component> && std::derived_from<T, IslandFocus>
  void Set(T* island) {
    owner_ = engine::Ref<engine::Component>(island);
    island_ = island;
  }
  void Clear() {
    owner_ = nullptr;
    island_ = nullptr;
  }

  IslandFocus* Get() const { return owner_ ? island_ : nullptr; }

 private:
  engine::Ref<engine::Component> owner_;  // reads as none once the island is destroyed
  IslandFocus* island_ = nullptr;         // the same object, valid while owner_ is
};
