#pragma once
// MetaOverlayItemSelectButton: a button that shows one inventory slot (the
// item's 3D icon and, from 2 on, its quantity). A click raises the static
// Clicked with the button. Without a slot, or with a slot whose item is gone,
// it shows nothing and cannot be pressed.

#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/items/player_inventory.h"

class MetaOverlayItemSelectButton final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MetaOverlayItemSelectButton>& t);

  /// Raised with the button that was clicked.
  static inline engine::Event<MetaOverlayItemSelectButton&> Clicked;

  void Awake() override;

  const std::optional<PlayerInventory::Slot>& Slot() const { return slot; }
  void SetSlot(std::optional<PlayerInventory::Slot> value);
  void Refresh();

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> iconRoot;
  engine::Ref<engine::Text> quantityCounter;

 private:
  void OnClicked();

  std::optional<PlayerInventory::Slot> slot;
};
