/*
 * Ties a placed model to the ownership of its item. Awake caches the renderers, the video button
 * and the island, then subscribes to focus changes and unlocks; both events lead to Refresh, which
 * derives visibility from the saved game and the focus. A rewarded video goes through MetaData's
 * unlock, whose event can bring the instance back to Refresh. Celebrate is a separate animation
 * that starts from the scale cached in Awake.
 */
#include "game/meta/island/buyable_item_instance.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/app/save/save_game_manager.h"
#include "game/meta/island/world_tap.h"

void BuyableItemInstance::Describe(engine::TypeBuilder<BuyableItemInstance>& t) {
  t.Field<&BuyableItemInstance::item>("item");
  t.Field<&BuyableItemInstance::cameraGuide>("cameraGuide");
  t.Field<&BuyableItemInstance::celebrate>("celebrate");
  t.Field<&BuyableItemInstance::metaData>("metaData");
  t.Method<&BuyableItemInstance::OnRVRewarded>("OnRVRewarded");
}

void BuyableItemInstance::Awake() {
  // Taken before any celebration flattens the model, so that repeated ones still grow back to the
  // full height.
  originalScale = GetTransform().LocalScale();
  if (celebrate) celebrate->SetActive(false);
  std::vector<engine::MeshRenderer*> found;
  Owner().GetComponentsInChildren(found, true);
  renderers.assign(found.begin(), found.end());
  _rvButton = Owner().GetComponentInChildren<PelkoBase::RewardedVideoButton>();
  _island = Owner().GetComponentInParent<IslandFocus>(true);
  // The raw island pointer cannot tell when its object is gone, so a Ref to the same object as a
  // component is kept beside it for Refresh to test.
  islandOwner = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(_island));

  if (!_island) {
    SetRvButtonActive(false);
    return;
  }
  if (!item) {
    engine::Log::Warning("No item set for instance {0}", Owner().Name());
    return;
  }
  // The item's own placement, when it has one, replaces the one set on the button; this comes
  // before the button can be pressed from Update.
  if (_rvButton && item->RvAddPlacement()) _rvButton->placement = item->RvAddPlacement()->Placement();
  focusChanged =
      _island->FocusChanged().Connect(engine::Listener<bool>::Bind(this, &BuyableItemInstance::OnIslandFocusChanged));
  if (metaData) {
    itemUnlocked = metaData->ItemUnlocked().Connect(
        MetaData::ItemEvent::ListenerType::Bind(this, &BuyableItemInstance::OnItemUnlocked));
  }
  // No event has fired yet, so the starting state is worked out here, after the subscriptions are
  // in place.
  Refresh();
}

void BuyableItemInstance::Update() {
  if (_rvButton && _rvButton->IsInteractable() && TappedThisFrame(Owner())) _rvButton->Press();
}

void BuyableItemInstance::OnDestroy() {
  // The subscriptions end here and not on disable: Refresh may deactivate this very object, and a
  // later focus change has to reach it to activate it again.
  focusChanged.Reset();
  itemUnlocked.Reset();
}

bool BuyableItemInstance::IsOwned() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without an item or a save manager the instance counts as not owned.
  return item && save && item->IsBought(*save);
}

void BuyableItemInstance::Refresh() {
  if (!item) {
    SetRvButtonActive(false);
    return;
  }
  const bool owned = IsOwned();
  // islandOwner is tested first, so _island is not dereferenced once the island is gone; the
  // instance then counts as unfocused.
  const bool focused = islandOwner && _island->IsFocused();
  Owner().SetActive(focused || owned);
  // Checked after SetActive and through the hierarchy, since an inactive parent keeps this object
  // inactive too. The renderers are then left as they are until a later Refresh.
  if (Owner().ActiveInHierarchy()) UpdateMaterials();
  SetRvButtonActive(!owned);
}

void BuyableItemInstance::UpdateMaterials() { SetRenderersEnabled(IsOwned()); }

engine::Vec3 BuyableItemInstance::GetCameraFocusGuide() const {
  return cameraGuide ? cameraGuide->GetTransform().Position() : GetTransform().Position();
}

void BuyableItemInstance::Celebrate() {
  if (celebrate) celebrate->SetActive(true);
  engine::Transform& transform = GetTransform();
  // Only the height goes to zero; width and depth stay, so the model later rises from flat.
  transform.SetLocalScale({originalScale.x, 0.0f, originalScale.z});
  SetRenderersEnabled(false);
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Stops a celebration still running, which would otherwise drive the same height and renderers.
  // It must come before the new sequence, which has the same target.
  tweens.KillTarget(*this);
  // The model stays hidden for 0.4 seconds, then its renderers come on and its height grows for
  // 0.6, about one second in all. The elastic ease overshoots the full height before settling.
  tweens.Sequence({.target = this})
      .AppendInterval(CELEBRATE_DELAY)
      .AppendCallback([this] { SetRenderersEnabled(true); })
      .Append(tweens.ScaleAxis(Owner(), engine::Axis::Y, originalScale.y, CELEBRATE_GROW,
                               {.ease = engine::Ease::OutElastic, .target = this}));
}

void BuyableItemInstance::OnRVRewarded() {
  SaveGameManager* save = SaveGameManager::Instance();
  // Shows nothing itself; the display follows from the unlock event.
  if (item && metaData && save) metaData->UnlockItem(item, *save);
}

void BuyableItemInstance::OnIslandFocusChanged(bool /*focus*/) { Refresh(); }

void BuyableItemInstance::OnItemUnlocked(const std::shared_ptr<BuyableItem>& unlocked) {
  // The event reports whichever item was unlocked, so the shared pointers are compared and other
  // items are ignored.
  if (unlocked == item) Refresh();
}

void BuyableItemInstance::SetRenderersEnabled(bool enabled) {
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
    // A renderer destroyed since Awake reads as none and is skipped.
    if (renderer) renderer->SetEnabled(enabled);
  }
}

void BuyableItemInstance::SetRvButtonActive(bool active) {
  if (_rvButton) _rvButton->Owner().SetActive(active);
}
