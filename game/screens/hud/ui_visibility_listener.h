#pragma once
// UIVisibilityListener: shows or hides its own object as the UI manager
// reports the whole UI shown or hidden, from its creation until it is destroyed.

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace Game::UI {

class UIVisibilityListener final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIVisibilityListener>& /*t*/) {}

  void Awake() override;

 private:
  void OnVisibilityChanged(bool visible);

  engine::ScopedConnection listening;
};

}  // namespace Game::UI
