/*
 * Builds an item-offer screen with two cards in code and gives tests short steps to drive it. The
 * order is AddItem, StartAt, Open: StartAt sets the remote values, starts the game, provides the
 * ads and builds the screen inactive, and Open activates it. The catalogue is one shared object
 * that AddItem fills and that the screen and both cards point to. Fresh goes back to the beginning
 * for another round, after which StartAt must run again before the screen or its cards are used.
 */
#pragma once
// The end-of-level item offer built in code on a runtime with a saved game (the
// ledger), a catalogue of the test's items and ads whose rewarded video the test
// readies and answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/sdk/remote_config_client.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/meta/items/shown_island.h"
#include "game/screens/item_offer/buy_item_screen.h"
#include "game/screens/item_offer/buyable_item_card.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace item_offer_test {

inline constexpr float FRAME = 1.0f / 60.0f;

/// An island that records the focus it was given.
class RecordingIsland final : public engine::Component, public IslandFocus {
 public:
  bool IsFocused() const override { return focused; }
  void Focus(bool focus) override { focused = focus; }
  // Only this overload adds to focusedOn; the plain one changes the flag alone.
  void Focus(bool focus, const BuyableItem& item) override {
    focused = focus;
    focusedOn.push_back(item.InternalID());
  }
  // Neither Focus overload raises this event, so its listeners hear only what a test raises on it.
  engine::Event<bool>& FocusChanged() override { return focusChanged; }

  bool focused = false;
  std::vector<std::string> focusedOn;
  engine::Event<bool> focusChanged;
};

class ItemOfferScene : public save_test::SaveFixture {
 protected:
  /// A new launch on an empty save folder with an empty catalogue, for the next case of a table.
  void Fresh() {
    NewRuntime();
    // Removing a file that does not exist is no error, so this also works before anything was
    // saved.
    std::filesystem::remove(SavePath());
    // A new object rather than a cleared one: items made earlier stay alive in the test's pointers
    // but are not offered again until added anew.
    catalogue = std::make_shared<MetaData>();
    // These pointed into the previous runtime's scene and stay null until StartAt builds the next
    // one.
    screen = nullptr;
    first = nullptr;
    second = nullptr;
  }

  /// Adds an item to the catalogue (before Open): its id, base price and required items.
  std::shared_ptr<BuyableItem> AddItem(const std::string& id, int price,
                                       std::vector<std::shared_ptr<BuyableItem>> required = {}) {
    std::shared_ptr<BuyableItem> item = Item(id);
    item->itemName = "Item " + id;
    item->price = price;
    item->requiredItems = std::move(required);
    catalogue->buyableItems.push_back(item);
    return item;
  }

  /// Starts the saved game at the level with the cash, the ads and the remote values given.
  void StartAt(int level, std::int64_t cashNow, const nlohmann::json& remote = nlohmann::json::object()) {
    // Set before Start, so the game already finds these values when it starts.
    engine::RemoteConfigClient::Of(*runtime).SetSourceValues(remote);
    Start();
    manager->SetLevel(level);
    manager->SetCash(cashNow);
    pickups_test::ProvideAds(*runtime, ads);
    // Comes last, when the level, the cash and the ads are in place. The screen is left inactive
    // for Open.
    MakeScreen();
  }

  // Unlocks through the catalogue without a card. It needs manager, so StartAt must have run, and
  // a refused unlock fails the test.
  void Own(const std::shared_ptr<BuyableItem>& item) { ASSERT_TRUE(catalogue->UnlockItem(item, *manager)); }

  void Open() { screen->Owner().SetActive(true); }

  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: one second gives 60 even if the division yields
    // 59.99, which a plain cast would cut to 59.
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) runtime->Frame(FRAME);
  }

  // A null component counts as not shown. An inactive parent hides its children too, so closing
  // the screen makes both cards and their buttons not shown, whatever their own flags say.
  static bool Shown(const engine::Component* component) { return component && component->Owner().ActiveInHierarchy(); }
  bool IsOpen() const { return screen->Owner().ActiveSelf(); }

  BuyItemScreen* screen = nullptr;
  BuyableItemCard* first = nullptr;
  BuyableItemCard* second = nullptr;
  // Owned by the fixture, not the runtime, so its flags and records outlive Fresh.
  game_test::HandAnsweredAds ads;

 private:
  engine::Ref<engine::Button> MakeButton(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& object = runtime->CreateChild(parent, name);
    object.AddComponent<engine::RectTransform>();
    return engine::Ref<engine::Button>(&object.AddComponent<engine::Button>());
  }

  engine::Ref<engine::Text> MakeText(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& object = runtime->CreateChild(parent, name);
    object.AddComponent<engine::RectTransform>();
    return engine::Ref<engine::Text>(&object.AddComponent<engine::Text>());
  }

  BuyableItemCard& MakeCard(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& object = runtime->CreateChild(parent, name);
    object.AddComponent<engine::RectTransform>();
    BuyableItemCard& card = object.AddComponent<BuyableItemCard>();
    engine::SceneObject& iconRoot = runtime->CreateChild(object, "Icon Root");
    card.iconRoot = &iconRoot.AddComponent<engine::RectTransform>();
    card.title = MakeText("Name", object);
    card.price = MakeText("Price", object);
    card.buyButton = MakeButton("Buy", object);
    card.rvGetButton = MakeButton("Video", object);
    // Shares the pointer, so items added between StartAt and Open are still seen.
    card.metaData = catalogue;
    return card;
  }

  void MakeScreen() {
    engine::SceneObject& root = runtime->CreateObject("Item Offer");
    // Inactive while the references below are filled in, so the screen is not activated half
    // wired.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    screen = &root.AddComponent<BuyItemScreen>();
    engine::SceneObject& background = runtime->CreateChild(root, "Background");
    background.AddComponent<engine::RectTransform>();
    screen->background = &background.AddComponent<engine::Image>();
    first = &MakeCard("First Card", root);
    second = &MakeCard("Second Card", root);
    screen->firstCard = first;
    screen->secondCard = second;
    screen->noThanks = MakeButton("No Thanks", root);
    screen->continueBtn = MakeButton("Continue", root);
    screen->metaData = catalogue;
  }
};

}  // namespace item_offer_test
