#pragma once
// CollectibleOverlay: the collectible shop opened from the home panel, one
// button per pair on each side (button i stands for pair i). The first showing
// sets the buttons up on the two collectible values; later ones refresh them.
// The close button raises overlayClosed, settles every button on "Normal" and
// hides the overlay.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"
#include "game/screens/collectibles/collectible_button.h"

class CollectibleOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<CollectibleOverlay>& t);

  void Awake() override;
  void Show() override;
  void OnCloseClicked();

  std::vector<engine::Ref<CollectibleButton>> negButtons;
  std::vector<engine::Ref<CollectibleButton>> posButtons;
  std::shared_ptr<PelkoBase::IntValue> negativeCollectible;
  std::shared_ptr<PelkoBase::IntValue> positiveCollectible;
  engine::Ref<engine::Button> closeButton;
  engine::Event<> overlayClosed;

 private:
  /// Every negative button, then every positive one.
  template <class Visit>
  void ForEachButton(Visit visit);

  bool initialized = false;
};
