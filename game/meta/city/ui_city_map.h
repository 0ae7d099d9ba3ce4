#pragma once
// UiCityMap: the city view. Opened, it shows its canvas over the city camera
// (both hidden while closed) and raises Opened; closed (its close button, or
// Close), it hides them and raises Closed. The run mode listens to both to
// switch the run view off and on, the city tutorial to Opened.
//
// It holds one card per building (UiCityMapItemCard, found under the canvas at
// creation, inactive ones too); a purchase on any card raises
// AnyBuildingBought. While the city is shown the run mode calls
// UpdateItemsScreenPosition after the cameras moved, which places every card
// (a child of cardContainer, its anchors together) at its building's foot.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/city/ui_city_map_item_card.h"

namespace PelkoBase::Meta {

class CityMap;

class UiCityMap final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UiCityMap>& t);

  void Awake() override;

  void Open();
  void Close();
  bool IsOpen() const { return isOpen; }

  /// The point inside rect (in rect's own space) over which the city camera shows the world point;
  /// rect's centre when there is no city camera.
  engine::Vec2 GetLocalPositionInRect(engine::Vec3 world, engine::RectTransform& rect) const;
  /// Every card at its building's screen position (the run mode calls it while the city is shown).
  void UpdateItemsScreenPosition();

  const std::vector<engine::Ref<UiCityMapItemCard>>& Cards() const { return cards; }

  engine::Event<>& Opened() { return opened; }
  engine::Event<>& Closed() { return closed; }
  engine::Event<>& AnyBuildingBought() { return anyBuildingBought; }

  engine::Ref<CityMap> cityMap;
  engine::Ref<engine::Camera> cityCamera;
  engine::Ref<engine::SceneObject> canvas;
  /// The rect the cards are placed in.
  engine::Ref<engine::RectTransform> cardContainer;
  engine::Ref<engine::Button> closeButton;

 private:
  void SetShown(bool shown);
  void OnCardBought() { anyBuildingBought.Invoke(); }

  std::vector<engine::Ref<UiCityMapItemCard>> cards;
  std::vector<engine::ScopedConnection> cardConnections;
  engine::ScopedConnection closeClicked;
  bool isOpen = false;
  engine::Event<> opened;
  engine::Event<> closed;
  engine::Event<> anyBuildingBought;
};

}  // namespace PelkoBase::Meta
