/*
 * Shows and hides the city view and places its building cards over the map. Awake collects the
 * cards and wires their purchases and the close button, then leaves the view hidden. Open and
 * Close both switch through SetShown and raise their event last, so listeners already find the new
 * state.
 */
#include "game/meta/city/ui_city_map.h"

#include "engine/scene/transform.h"
#include "game/meta/city/city_map.h"

namespace PelkoBase::Meta {

void UiCityMap::Describe(engine::TypeBuilder<UiCityMap>& t) {
  t.Field<&UiCityMap::cityMap>("cityMap");
  t.Field<&UiCityMap::cityCamera>("cityCamera");
  t.Field<&UiCityMap::canvas>("canvas");
  t.Field<&UiCityMap::cardContainer>("cardContainer");
  t.Field<&UiCityMap::closeButton>("closeButton");
  t.Method<&UiCityMap::Open>("Open");
  t.Method<&UiCityMap::Close>("Close");
}

void UiCityMap::Awake() {
  if (canvas) {
    std::vector<UiCityMapItemCard*> found;
    // The true includes inactive cards, which would otherwise never be placed or heard.
    canvas->GetComponentsInChildren(found, true);
    for (UiCityMapItemCard* card : found) {
      cards.emplace_back(card);
      cardConnections.push_back(card->Bought().Connect(engine::Listener<>::Bind(this, &UiCityMap::OnCardBought)));
    }
  }
  if (closeButton) closeClicked = closeButton->onClick.Connect(engine::Listener<>::Bind(this, &UiCityMap::Close));
  // Close() would return at once here because isOpen starts false; hiding directly also raises no
  // Closed event.
  SetShown(false);
}

void UiCityMap::Open() {
  if (isOpen) return;
  SetShown(true);
  if (cityMap) cityMap->RefreshTotalGain();
  // Places the cards once right away, so they do not wait for the first call from outside.
  UpdateItemsScreenPosition();
  opened.Invoke();
}

void UiCityMap::Close() {
  if (!isOpen) return;
  SetShown(false);
  closed.Invoke();
}

void UiCityMap::SetShown(bool shown) {
  isOpen = shown;
  if (canvas) canvas->SetActive(shown);
  if (cityCamera) cityCamera->Owner().SetActive(shown);
}

engine::Vec2 UiCityMap::GetLocalPositionInRect(engine::Vec3 world, engine::RectTransform& rect) const {
  // The centre also serves as the starting value that ScreenPointToLocalPoint is given to
  // overwrite.
  engine::Vec2 local = rect.LocalRect().Center();
  if (!cityCamera) return local;
  const engine::Vec3 screen = cityCamera->WorldToScreenPoint(world);
  rect.ScreenPointToLocalPoint({screen.x, screen.y}, local);
  return local;
}

void UiCityMap::UpdateItemsScreenPosition() {
  if (!cardContainer) return;
  for (const engine::Ref<UiCityMapItemCard>& card : cards) {
    if (!card || !card->Item()) continue;
    engine::RectTransform* rt = card->Owner().GetComponent<engine::RectTransform>();
    if (!rt) continue;
    // The card's anchored position counts from its anchor inside the container.
    const engine::UiRect container = cardContainer->LocalRect();
    // For a container from (-400, -300) with size (800, 600), an anchor of (0.5, 0) lies at (0,
    // -300). A building at local (100, -50) then gives the anchored position (100, 250).
    const engine::Vec2 anchor = container.min + container.size * rt->AnchorMin();
    rt->SetAnchoredPosition(GetLocalPositionInRect(card->Item()->GetTransform().Position(), *cardContainer) - anchor);
  }
}

}  // namespace PelkoBase::Meta
