/*
 * Ties the overlay's lifetime to three things it borrows while open: the island's focus, the run's
 * touch input and the catalogue's unlock event. Show takes focus and touch and Hide gives them
 * back, with islandFocused and touchWasOn recording what was really taken. The random-unlock
 * button is recomputed from scratch by UpdateUnlockRandomButton after Show, after a reward and on
 * unlock events while visible.
 */
#include "game/screens/island/meta_overlay.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/services/game_services.h"
#include "game/framework/utils/list_extensions.h"
#include "game/meta/island/buyable_item_instance.h"
#include "game/meta/island/item_island.h"

namespace UI::Meta {

namespace {

ItemIsland* ShownItemIsland(engine::Runtime& runtime) {
  // The cast gives null both when no island is shown and when the shown one is not an ItemIsland.
  return dynamic_cast<ItemIsland*>(ShownIsland::Of(runtime).Get());
}

}  // namespace

void MetaOverlay::Describe(engine::TypeBuilder<MetaOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&MetaOverlay::unlockRandom>("unlockRandom");
  t.Field<&MetaOverlay::itemsRvButtonsRoot>("itemsRvButtonsRoot");
  t.Field<&MetaOverlay::itemRvButtonTemplate>("itemRvButtonTemplate");
  t.Field<&MetaOverlay::closeButton>("closeButton");
  t.Field<&MetaOverlay::metaData>("metaData");
  t.Field<&MetaOverlay::variables>("variables");
  t.Method<&MetaOverlay::OnUnlockRandomRewarded>("OnUnlockRandomRewarded");
}

void MetaOverlay::Awake() {
  _buttons.clear();
  if (unlockRandom) unlockRandom->SetActive(false);
}

void MetaOverlay::OnEnable() {
  if (closeButton) closeClicked = closeButton->onClick.Connect(engine::Listener<>::Bind(this, &MetaOverlay::Hide));
  if (metaData) {
    itemUnlocked =
        metaData->ItemUnlocked().Connect(MetaData::ItemEvent::ListenerType::Bind(this, &MetaOverlay::OnItemUnlocked));
  }
}

void MetaOverlay::OnDisable() {
  // OnEnable connects again, so dropping both here keeps one connection of each kind per enabled
  // period.
  closeClicked.Reset();
  itemUnlocked.Reset();
}

void MetaOverlay::Show() {
  BasePanel::Show();
  SetRunTouchOff(true);
  IslandFocus* island = ShownIsland::Of(GetRuntime()).Get();
  islandFocused = island != nullptr;
  if (island) {
    island->Focus(true);
    InitRvButtons();
  } else {
    engine::Log::Error("Failed to get level mode");
  }
  // Must follow the assignment of islandFocused: while that is false UnownedItems returns nothing
  // and the button stays hidden.
  UpdateUnlockRandomButton();
}

void MetaOverlay::Hide() {
  BasePanel::Hide();
  SetRunTouchOff(false);
  if (islandFocused) {
    // The island is looked up again rather than kept from Show, since it may be gone by now.
    if (IslandFocus* island = ShownIsland::Of(GetRuntime()).Get()) island->Focus(false);
    islandFocused = false;
  }
  // Raised last, so listeners find touch and focus already given back.
  Closed.Invoke();
}

// A tap on the overlay is the overlay's: the run behind it must not start.
void MetaOverlay::SetRunTouchOff(bool off) {
  engine::TouchInput* touch = GameServices::Of(GetRuntime()).TouchInput();
  if (!touch) return;
  if (off) {
    // If touch was already off when the overlay opened, touchWasOn stays false and Hide leaves it
    // off.
    touchWasOn = touch->Enabled();
    touch->SetEnabled(false);
  } else if (touchWasOn) {
    touch->SetEnabled(true);
    touchWasOn = false;
  }
}

void MetaOverlay::InitRvButtons() {
  _buttons.clear();
  if (!itemsRvButtonsRoot) return;
  engine::SceneObject& root = itemsRvButtonsRoot->Owner();
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (std::size_t i = root.ChildCount(); i-- > 0;) GetRuntime().Destroy(root.Child(i));
  // Checked after the clean-up, so with the switch off the root ends up empty instead of keeping
  // old buttons.
  if (!RemoteConfig::Of(GetRuntime()).ItemRvOnMetaScreen() || !itemRvButtonTemplate) return;
  const int count = variables ? variables->metaVars.maxRvCountOnMetaScreen : 0;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& made = GetRuntime().Instantiate(*itemRvButtonTemplate, {.parent = &root, .active = false});
    if (BuyableItemRvButton* button = made.GetComponent<BuyableItemRvButton>()) _buttons.emplace_back(button);
  }
}

std::vector<BuyableItemInstance*> MetaOverlay::UnownedItems() const {
  std::vector<BuyableItemInstance*> unowned;
  const ItemIsland* island = islandFocused ? ShownItemIsland(GetRuntime()) : nullptr;
  const SaveGameManager* save = SaveGameManager::Instance();
  // An empty result also stands for no focused island or no save; callers treat these like
  // everything being owned.
  if (!island || !save) return unowned;
  for (const engine::Ref<BuyableItemInstance>& instance : island->Items()) {
    if (instance && instance->Item() && !instance->Item()->IsBought(*save)) unowned.push_back(instance.Get());
  }
  return unowned;
}

void MetaOverlay::UpdateUnlockRandomButton() {
  if (!unlockRandom) return;
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  // The item scan comes last, so it runs only when the switch, the ads service and a ready video
  // already allow the button.
  const bool shown = RemoteConfig::Of(GetRuntime()).UseIslandUnlockRv() && ads && ads->IsRewardedVideoReady() &&
                     !UnownedItems().empty();
  unlockRandom->SetActive(shown);
}

void MetaOverlay::OnUnlockRandomRewarded() {
  BuyableItemInstance* picked = nullptr;
  SaveGameManager* save = SaveGameManager::Instance();
  // With no unowned item the draw fails and the condition stops there, so picked is dereferenced
  // only after a successful draw.
  if (PelkoBase::ListExtensions::TryGetRandom(UnownedItems(), picked) && metaData && save) {
    const std::shared_ptr<BuyableItem> item = picked->Item();
    metaData->UnlockItem(item, *save);
    if (IslandFocus* island = ShownIsland::Of(GetRuntime()).Get()) island->Focus(true, *item);
  }
  // Runs even if nothing was unlocked, because the video just watched may have changed whether
  // another is ready.
  UpdateUnlockRandomButton();
}

void MetaOverlay::OnItemUnlocked(const std::shared_ptr<BuyableItem>& /*item*/) {
  if (IsVisible()) UpdateUnlockRandomButton();
}

}  // namespace UI::Meta
