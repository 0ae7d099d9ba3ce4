/*
 * Drives a city map view built in code and checks its opening and closing, what its cards offer
 * for the cash at hand, and where they are placed on the canvas. The fixture wires the camera,
 * canvas, cards and close button, then switches the view on and collects its events in one list.
 * The tests set the ledger's cash directly, click buttons or run frames, and read the outcome from
 * the buttons, the texts, the city data and the order of events.
 */
#include "game/meta/city/ui_city_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/meta/city/ui_city_map_item_card.h"
#include "tests/game/meta/city/city_map_fixture.h"

namespace {

using PelkoBase::Meta::UiCityMap;
using PelkoBase::Meta::UiCityMapItemCard;

// Plain pointers to one card and its parts, so that a test can reach them without searching the
// scene. Copying a Card copies the pointers, not the objects.
struct Card {
  UiCityMapItemCard* card = nullptr;
  engine::Button* unlock = nullptr;
  engine::Button* upgrade = nullptr;
  engine::Text* name = nullptr;
  engine::Text* price = nullptr;
};

// A city of two buildings and its view: a camera, a canvas with one card per building, a close button.
class CityView : public city_test::CityFixture {
 protected:
  CityView() {
    Start({"cafe", "bank"});
    engine::SceneObject& viewObject = runtime.CreateObject("CityView");
    // Inactive while the references below are filled in, so that nothing under it starts on a half
    // wired view. It is switched on after the last card.
    viewObject.SetActive(false);
    view = &viewObject.AddComponent<UiCityMap>();
    view->cityMap = engine::Ref<PelkoBase::Meta::CityMap>(map);

    engine::SceneObject& cameraObject = runtime.CreateChild(viewObject, "City Camera");
    view->cityCamera = engine::Ref<engine::Camera>(&cameraObject.AddComponent<engine::Camera>());

    engine::SceneObject& canvas = runtime.CreateChild(viewObject, "Canvas");
    canvas.GetTransform().SetPosition({540.0f, 960.0f, 0.0f});  // canvas space: screen pixels
    view->canvas = engine::Ref<engine::SceneObject>(&canvas);
    engine::SceneObject& container = runtime.CreateChild(canvas, "Cards");
    view->cardContainer = engine::Ref<engine::RectTransform>(&container.AddComponent<engine::RectTransform>());
    view->closeButton =
        engine::Ref<engine::Button>(&runtime.CreateChild(canvas, "Close").AddComponent<engine::Button>());
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& cardObject = runtime.CreateChild(container, "Card");
      cardObject.AddComponent<engine::RectTransform>();
      Card c;
      c.card = &cardObject.AddComponent<UiCityMapItemCard>();
      c.unlock = &runtime.CreateChild(cardObject, "Unlock").AddComponent<engine::Button>();
      c.upgrade = &runtime.CreateChild(cardObject, "Upgrade").AddComponent<engine::Button>();
      c.name = &runtime.CreateChild(cardObject, "Name").AddComponent<engine::Text>();
      c.price = &runtime.CreateChild(cardObject, "Price").AddComponent<engine::Text>();
      // Card i shows item i of the map: cards[0] is the cafe and cards[1] the bank, in the order
      // given to Start.
      c.card->item = map->items[static_cast<std::size_t>(i)];
      c.card->unlockButton = engine::Ref<engine::Button>(c.unlock);
      c.card->upgradeButton = engine::Ref<engine::Button>(c.upgrade);
      c.card->nameText = engine::Ref<engine::Text>(c.name);
      c.card->priceText = engine::Ref<engine::Text>(c.price);
      cards.push_back(c);
    }
    viewObject.SetActive(true);
    opened = view->Opened().Connect(engine::Listener<>([this] { events.push_back("opened"); }));
    closed = view->Closed().Connect(engine::Listener<>([this] { events.push_back("closed"); }));
    bought = view->AnyBuildingBought().Connect(engine::Listener<>([this] { events.push_back("bought"); }));
  }

  UiCityMap* view = nullptr;
  std::vector<Card> cards;
  std::vector<std::string> events;
  // Declared after events, so these are destroyed before the list their listeners write to.
  engine::ScopedConnection opened, closed, bought;
};

TEST_F(CityView, StartsClosedAndOpensAndClosesOnce) {
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(view->canvas->ActiveSelf());
  EXPECT_FALSE(view->cityCamera->Owner().ActiveSelf());
  ASSERT_EQ(view->Cards().size(), 2u) << "cards are found under the hidden canvas";
  // The second Open, and the Close after the click, find the view already in that state and must
  // raise no further event.
  view->Open();
  view->Open();
  EXPECT_TRUE(view->canvas->ActiveSelf());
  EXPECT_TRUE(view->cityCamera->Owner().ActiveSelf());
  view->closeButton->Click();
  view->Close();
  EXPECT_FALSE(view->canvas->ActiveSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(CityView, ACardOffersWhatItsBuildingCanBuyNext) {
  view->Open();
  Card& cafe = cards[0];
  // The price is 1,000 and the limit is inclusive: 999 shows the unlock button but leaves it
  // unpressable, 1000 makes it pressable. The cash never hides the button, it only disables it.
  const struct {
    std::int64_t cash;
    bool unlockShown, unlockPressable, upgradeShown, upgradePressable;
    const char* price;
  } steps[] = {
      {999, true, false, false, false, "1,000"},
      {1000, true, true, false, false, "1,000"},
  };
  for (const auto& step : steps) {
    ledger.cash = step.cash;
    cafe.card->Refresh();
    EXPECT_EQ(cafe.unlock->Owner().ActiveSelf(), step.unlockShown) << step.cash;
    EXPECT_EQ(cafe.unlock->IsInteractable(), step.unlockPressable) << step.cash;
    EXPECT_EQ(cafe.upgrade->Owner().ActiveSelf(), step.upgradeShown) << step.cash;
    EXPECT_EQ(cafe.price->text, step.price) << step.cash;
  }
  EXPECT_EQ(cafe.name->text, "Name of cafe");

  // The last step left 1000 in cash, so the unlock brings it to 0 and the next price, 1,500,
  // cannot be paid. The card is not refreshed by hand here: the click itself has to bring its
  // buttons and price up to date.
  cafe.unlock->Click();
  EXPECT_TRUE(Data(0).IsUnlocked());
  EXPECT_FALSE(cafe.unlock->Owner().ActiveSelf());
  EXPECT_TRUE(cafe.upgrade->Owner().ActiveSelf());
  EXPECT_FALSE(cafe.upgrade->IsInteractable()) << "the cash is spent";
  EXPECT_EQ(cafe.price->text, "1,500");

  // Enough cash for the rest. Refresh comes before each click because the upgrade button was left
  // unpressable and has to see the new cash first. Three upgrades reach the top level, which with
  // the unlock makes the four "bought" events expected below.
  ledger.cash = 100000;
  for (int i = 0; i < 3; ++i) {
    cafe.card->Refresh();
    cafe.upgrade->Click();
  }
  EXPECT_TRUE(Data(0).IsMaxLevel());
  EXPECT_FALSE(cafe.upgrade->Owner().ActiveSelf());
  EXPECT_FALSE(cafe.unlock->Owner().ActiveSelf());
  EXPECT_EQ(cafe.price->text, "MAX");
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "bought", "bought", "bought", "bought"}));
}

TEST_F(CityView, ACardFollowsTheCashEveryFrame) {
  view->Open();
  ledger.cash = 0;
  // No Refresh call here: the frame alone must make the card read the cash again.
  runtime.Frame(1.0 / 60.0);
  EXPECT_FALSE(cards[1].unlock->IsInteractable());
  ledger.cash = 2000;
  runtime.Frame(1.0 / 60.0);
  EXPECT_TRUE(cards[1].unlock->IsInteractable());
}

TEST_F(CityView, AClickThatCannotPayBuysNothing) {
  view->Open();
  ledger.cash = 10;
  // Calls the handler directly, past the button that would be disabled at this cash, so the
  // purchase itself has to refuse. A refused purchase neither saves nor raises an event.
  cards[0].card->OnBuyClicked();
  EXPECT_FALSE(Data(0).IsUnlocked());
  EXPECT_EQ(ledger.saves, 0);
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
}

TEST_F(CityView, WorldPointsLandInsideTheRectWhereTheCameraSeesThem) {
  engine::Camera& camera = *view->cityCamera;
  // From z = -10 the camera looks straight at the world origin, which therefore falls on the
  // middle of the 1080 x 1920 screen. The rect has the same size and is centred at 540, 960, so
  // that point is its local 0, 0.
  camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.SetPixelSize({1080, 1920});
  engine::SceneObject& rectObject = runtime.CreateObject("Rect");
  auto& rect = rectObject.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({1080.0f, 1920.0f});
  rect.SetAnchoredPosition({540.0f, 960.0f});
  rect.Refresh();

  const engine::Vec2 centre = view->GetLocalPositionInRect({0.0f, 0.0f, 0.0f}, rect);
  EXPECT_NEAR(centre.x, 0.0f, 0.5f);
  EXPECT_NEAR(centre.y, 0.0f, 0.5f);
  const engine::Vec2 upRight = view->GetLocalPositionInRect({2.0f, 3.0f, 0.0f}, rect);
  EXPECT_GT(upRight.x, 0.0f);
  EXPECT_GT(upRight.y, 0.0f);
  // Both axes are scaled alike, so the direction survives the projection: 3 up over 2 right stays
  // 1.5, whatever the distance or field of view.
  EXPECT_NEAR(upRight.y / upRight.x, 1.5f, 0.01f);
}

TEST_F(CityView, UpdatingTheItemsPlacesEveryCardOverItsBuilding) {
  view->cityCamera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  map->items[0]->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
  map->items[1]->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
  // The buildings are moved before this call and no frame is run after it, so opening must place
  // the cards by itself.
  view->Open();
  engine::RectTransform* left = cards[0].card->Owner().GetComponent<engine::RectTransform>();
  engine::RectTransform* right = cards[1].card->Owner().GetComponent<engine::RectTransform>();
  EXPECT_LT(left->AnchoredPosition().x, 0.0f);
  EXPECT_GT(right->AnchoredPosition().x, 0.0f);
  // The buildings stand at x -2 and 2, mirrored about the camera, so the cards must lie equally
  // far from the middle on opposite sides.
  EXPECT_NEAR(left->AnchoredPosition().x, -right->AnchoredPosition().x, 0.5f);
}

}  // namespace
