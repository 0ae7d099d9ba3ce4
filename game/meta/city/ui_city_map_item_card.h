#pragma once
// UiCityMapItemCard: a building's card in the city view: its name, the price
// of what it can buy next (grouped digits, beside a coin) and one button, BUILD while the building is locked
// and UPGRADE while it can rise a level; at the top level neither button shows
// and the price reads the maxed text. A button is pressable only while the
// cash covers the price. Refreshed every frame while active, so it follows the
// cash; a purchase raises Bought.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/city/city_map_item.h"

namespace PelkoBase::Meta {

class UiCityMapItemCard final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UiCityMapItemCard>& t);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// The building this card stands for; none without one.
  CityMapItem* Item() const { return item.Get(); }
  void Refresh();
  /// The unlock (locked) or the upgrade (unlocked) when it can be paid; raises Bought after it.
  void OnBuyClicked();

  engine::Event<>& Bought() { return bought; }

  engine::Ref<CityMapItem> item;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> unlockButton;
  engine::Ref<engine::Button> upgradeButton;
  std::string maxedText = "MAX";

 private:
  engine::ScopedConnection unlockClicked;
  engine::ScopedConnection upgradeClicked;
  engine::Event<> bought;
};

}  // namespace PelkoBase::Meta
