/*
 * Runs each showing from a little shared state: the key counter, each chest's opened flag,
 * hasGotBestPrize and numberOfRvUsed. A showing begins in OnEnable, which resets that state and
 * starts Reveal; Reveal deals the rewards, then unlocks the chests. A click settles where the
 * prize lies, opens the chest and lowers the key counter. That change comes back through
 * OnPlayerKeysChanged, which chooses between further clicks, the video offer and the way out. A
 * watched video refills the counter and so enters the same path again.
 */
#include "game/screens/chest_room/chest_room.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/set_active.h"
#include "game/screens/chest_room/chest_reward_display.h"
#include "game/screens/chest_room/chest_room_rewards.h"
#include "game/screens/screen_buttons.h"

void ChestRoom::Describe(engine::TypeBuilder<ChestRoom>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&ChestRoom::firstRvPlacement>("firstRvPlacement");
  t.Field<&ChestRoom::secondRvPlacement>("secondRvPlacement");
  t.Field<&ChestRoom::keys>("keys");
  t.Field<&ChestRoom::keysCounter>("keysCounter");
  t.Field<&ChestRoom::noMoreKeysText>("noMoreKeysText");
  t.Field<&ChestRoom::moreKeysButtonGroup>("moreKeysButtonGroup");
  t.Field<&ChestRoom::moreKeysButton>("moreKeysButton");
  t.Field<&ChestRoom::nextButton>("nextButton");
  t.Field<&ChestRoom::bestPrizeIcon>("bestPrizeIcon");
  t.Field<&ChestRoom::bestPrizeAmount>("bestPrizeAmount");
  t.Field<&ChestRoom::bestPrizeBottomLabel>("bestPrizeBottomLabel");
  t.Field<&ChestRoom::bestPrizeIcon3d>("bestPrizeIcon3d");
  t.Field<&ChestRoom::bestPrizeAmount3d>("bestPrizeAmount3d");
  t.Field<&ChestRoom::bestPrizeFullScreenPanel>("bestPrizeFullScreenPanel");
  t.Field<&ChestRoom::bestPrizeFullScreenIcon>("bestPrizeFullScreenIcon");
  t.Field<&ChestRoom::bestPrizeFullScreenIcon3D>("bestPrizeFullScreenIcon3D");
  t.Field<&ChestRoom::playerKeys>("playerKeys");
  t.Field<&ChestRoom::gemBaseReward>("gemBaseReward");
  t.Field<&ChestRoom::gemBestPrizeAmountMultiplier>("gemBestPrizeAmountMultiplier").Range(0, 1000000);
  t.Field<&ChestRoom::defaultGemRewardAmounts>("defaultGemRewardAmounts");
  t.Method<&ChestRoom::OnMoreKeysClicked>("OnMoreKeysClicked");
  t.Method<&ChestRoom::Hide>("Hide");
  t.Method<&ChestRoom::HideBestPrizeFullScreen>("HideBestPrizeFullScreen");
}

ChestRoom::ChestRoom() : bestPrizeProbability(std::make_unique<DefaultChestRoomBestPrizeProbability>()) {}

ChestRoom::~ChestRoom() = default;

void ChestRoom::SetBestPrizeProbabilityProvider(std::unique_ptr<ChestRoomBestPrizeProbability> provider) {
  // A null provider is ignored, since BestPrizeProbability dereferences the pointer unchecked.
  if (provider) bestPrizeProbability = std::move(provider);
}

void ChestRoom::Awake() {
  std::vector<RoomChest*> found;
  Owner().GetComponentsInChildren(found, true);
  for (RoomChest* chest : found) {
    chests.emplace_back(chest);
    // These connections last as long as the room, unlike keysChanged, which is made anew for each
    // showing.
    chestClicks.push_back(chest->Clicked.Connect(engine::Listener<RoomChest&>::Bind(this, &ChestRoom::OnChestClicked)));
    chest->SetInteractable(false);
    chest->SetVisible(false);
  }
  // Every chest but the best prize's takes one default amount.
  const std::size_t wanted = chests.empty() ? 0 : chests.size() - 1;
  // A mismatch is only logged and the room still runs: 9 chests want 8 amounts, and with 6 two
  // chests are dealt empty rewards.
  if (chests.empty() || defaultGemRewardAmounts.size() != wanted) {
    engine::Log::Error("{}: ChestRoom: {} chests need {} defaultGemRewardAmounts, the content has {}", Owner().Name(),
                       chests.size(), std::max<std::size_t>(wanted, 1), defaultGemRewardAmounts.size());
  }
  SetActive(keysCounter, false);
  SetActive(noMoreKeysText, false);
  SetActive(moreKeysButtonGroup, false);
  ShowNextButton(false);
  BindButton<ChestRoom>(nextButton, this, &ChestRoom::Hide);
  if (moreKeysButton)
    moreKeysButton->onRewarded.AddListener(engine::Listener<>::Bind(this, &ChestRoom::OnMoreKeysClicked));
}

void ChestRoom::OnEnable() {
  SetActive(bestPrizeFullScreenPanel, false);
  hasGotBestPrize = false;
  numberOfRvUsed = 0;
  // OnMoreKeysClicked leaves the button on the second placement, so every showing has to put the
  // first one back.
  if (moreKeysButton && firstRvPlacement) moreKeysButton->placement = firstRvPlacement->Placement();
  if (playerKeys) {
    keysChanged = playerKeys->Connect(PelkoBase::IntValue::ValueListener::Bind(this, &ChestRoom::OnPlayerKeysChanged));
    // Called by hand once, so the key icons match the present count without waiting for a change.
    OnPlayerKeysChanged(playerKeys->Value());
  }
  // Must follow the call above: with 0 keys that call may have started OfferMoreKeys, which would
  // otherwise run alongside the reveal.
  engine::StopAllRoutines(*this);
  engine::StartRoutine(*this, Reveal());
}

// While hidden, the room ignores key changes; OnEnable subscribes again and reads the count
// afresh.
void ChestRoom::OnDisable() { keysChanged.Reset(); }

void ChestRoom::Show() {
  if (!CanBeOpened()) return;
  Owner().SetAsLastSibling();  // a full-screen room: over every other screen
  BasePanel::Show();
  onOpened.Invoke();
}

void ChestRoom::Hide() {
  // Listeners run before the panel is told to hide, so they still find the room as the player left
  // it.
  onClosed.Invoke();
  BasePanel::Hide();
}

// An exact match: 2 or 4 keys keep the room shut, as does a missing counter.
bool ChestRoom::CanBeOpened() const { return playerKeys && playerKeys->Value() == KEYS_TO_OPEN; }

bool ChestRoom::HasMoreChestsToOpen() const {
  return std::any_of(chests.begin(), chests.end(), [](const auto& chest) { return chest && !chest->IsOpened(); });
}

float ChestRoom::BestPrizeProbability() { return bestPrizeProbability->Probability(numberOfRvUsed, Random()); }

void ChestRoom::SetBestReward(std::optional<ChestRewardData> reward) {
  bestReward = std::move(reward);
  // While hidden, storing is enough, because Reveal deals from the stored value. While shown,
  // every chest is dealt a new reward.
  if (Owner().ActiveInHierarchy()) FillChestsWithRewards();
}

// Locks and hides everything, deals after one frame, then shows the chests one by one; 9 chests
// take about 0.9 s.
engine::Routine ChestRoom::Reveal() {
  for (const auto& chest : chests) {
    if (!chest) continue;
    chest->SetInteractable(false);
    chest->SetVisible(false);
  }
  SetActive(keysCounter, false);
  SetActive(noMoreKeysText, false);
  SetActive(moreKeysButtonGroup, false);
  ShowNextButton(false);
  co_await engine::NextFrame();
  FillChestsWithRewards();
  for (std::size_t i = 0; i < chests.size(); ++i) {
    // Also marks the chest closed again, so the flags of an earlier showing end here and
    // HasMoreChestsToOpen can count it.
    if (chests[i]) chests[i]->SetVisible(true);
    co_await engine::WaitForRealSeconds(CHEST_REVEAL_STEP);
  }
  for (const auto& chest : chests) {
    if (chest) chest->SetInteractable(true);
  }
  SetActive(keysCounter, true);
}

void ChestRoom::FillChestsWithRewards() {
  // Holds references to the room's fields, not copies, so it must not be kept beyond this call.
  const ChestRoomRewardRules rules{.bestReward = bestReward,
                                   .gemBaseReward = gemBaseReward,
                                   .gemBestPrizeAmountMultiplier = gemBestPrizeAmountMultiplier,
                                   .defaultGemRewardAmounts = defaultGemRewardAmounts};
  // The display and the deal both take the prize from BestPrizeOf with the same rules, so the
  // prize announced is the one hidden.
  SetBestPrize(BestPrizeOf(rules));
  const std::vector<ChestRewardData> rewards = DealChestRewards(rules, static_cast<int>(chests.size()), Random());
  for (std::size_t i = 0; i < chests.size(); ++i) {
    // The deal returns one entry per slot in chests, so index i is valid; the entry of a null slot
    // is dropped.
    if (chests[i]) chests[i]->SetReward(rewards[i]);
  }
}

void ChestRoom::SetBestPrize(const ChestRewardData& best) {
  const bool use3d = ChestRewardDisplay::Uses3DIcon(best);
  ChestRewardDisplay::ShowIcon(best, bestPrizeIcon.Get(), bestPrizeIcon3d.Get());
  engine::Text* amount = use3d ? bestPrizeAmount3d.Get() : bestPrizeAmount.Get();
  SetActive(use3d ? bestPrizeAmount : bestPrizeAmount3d, false);
  if (amount) {
    // Only money shows an amount; for other prizes the text is written but stays hidden.
    amount->Owner().SetActive(best.isCurrency);
    amount->SetText(std::to_string(best.amount));
  }
  // Has to come before OnSetAsBestPrize, or it would hide a label the custom reward sets through
  // SetBestPrizeBottomLabel.
  SetActive(bestPrizeBottomLabel, false);
  // The full-screen icon is filled now, although the panel opens only on a win.
  ChestRewardDisplay::ShowIcon(best, bestPrizeFullScreenIcon.Get(), bestPrizeFullScreenIcon3D.Get());
  if (best.isCustom && best.customReward) best.customReward->OnSetAsBestPrize(*this);
}

void ChestRoom::HideBestPrizeFullScreen() { SetActive(bestPrizeFullScreenPanel, false); }

void ChestRoom::SetBestPrizeBottomLabel(const std::string& label) {
  if (!bestPrizeBottomLabel) return;
  bestPrizeBottomLabel->Owner().SetActive(true);
  bestPrizeBottomLabel->SetText(label);
}

// Either the clicked chest holds a normal reward (the prize may move into it), or it holds
// the prize (which may move away): one of the two per click, never both.
void ChestRoom::OnChestClicked(RoomChest& chest) {
  // Whichever chest is clicked, the odds are the same. At 0.2, a normal chest receives the prize
  // in 20% of clicks, and the prize's chest keeps it in 20% and passes it on in 80%.
  if (!chest.Data().isBestPrize) {
    RoomChest* best = ChestHoldingBestPrize();
    // Once the prize is won it lies in an opened chest, and hasGotBestPrize keeps a later click
    // from swapping it out.
    if (!hasGotBestPrize && best && Roll()) {
      engine::Log::Info("Get best reward");
      Swap(chest, *best);
      hasGotBestPrize = true;
    }
  } else {
    RoomChest* other = PickClosedNormalChest();
    // With no closed normal chest left the prize has nowhere to go, so it is won without a roll.
    if (!other || Roll()) {
      engine::Log::Info("Get best reward");
      hasGotBestPrize = true;
    } else {
      Swap(chest, *other);
    }
  }
  // Opens only after any swap, because the chest grants what it holds at that moment. It also
  // marks itself opened before the key count drops, which OnPlayerKeysChanged relies on to tell
  // whether chests remain.
  chest.Open();
  const ChestRewardData& won = chest.Data();
  // Money never takes the full screen; an asset does, and a custom reward decides for itself.
  const bool fullScreen =
      won.isBestPrize && !won.isCurrency &&
      (won.isAsset || (won.isCustom && won.customReward && won.customReward->ShowFullScreenRewardUnlock()));
  SetActive(bestPrizeFullScreenPanel, fullScreen);
  if (playerKeys) playerKeys->SetAndInvoke(playerKeys->Value() - 1);
  // The reward was granted when the chest opened: the key count goes to the file with it.
  if (SaveGameManager* save = SaveGameManager::Instance()) save->SaveAndSync();
}

bool ChestRoom::Roll() {
  // Read once into p, since after two videos a second read would give different odds.
  const float p = BestPrizeProbability();
  // Value can return exactly 0, which would pass the <= test, so zero odds are ruled out first.
  return p > 0.0f && Random().Value() <= p;
}

RoomChest* ChestRoom::ChestHoldingBestPrize() const {
  // Looks at opened chests too; callers check hasGotBestPrize before moving the prize.
  for (const auto& chest : chests) {
    if (chest && chest->Data().isBestPrize) return chest.Get();
  }
  return nullptr;
}

RoomChest* ChestRoom::PickClosedNormalChest() {
  std::vector<RoomChest*> candidates;
  for (const auto& chest : chests) {
    // The clicked chest is never a candidate, as it holds the best prize when this is called.
    if (chest && !chest->IsOpened() && !chest->Data().isBestPrize) candidates.push_back(chest.Get());
  }
  if (candidates.empty()) return nullptr;
  const int count = static_cast<int>(candidates.size());
  // The clamp keeps the index valid even if a replaced random source returns a value outside
  // 0..count-1.
  return candidates[static_cast<std::size_t>(std::clamp(Random().Range(0, count), 0, count - 1))];
}

void ChestRoom::Swap(RoomChest& a, RoomChest& b) {
  // A copy is needed: Data returns a reference to the reward that the next line overwrites.
  const ChestRewardData held = a.Data();
  a.SetReward(b.Data());
  b.SetReward(held);
  engine::Log::Info("Swapped chest {0} with {1}", a.Owner().Name(), b.Owner().Name());
}

void ChestRoom::OnPlayerKeysChanged(int count) {
  for (const auto& chest : chests) {
    // Opened chests are switched as well, which is harmless because their Click raises nothing.
    if (chest) chest->SetInteractable(count > 0);
  }
  if (count <= 0) {
    SetActive(keysCounter, false);
    // With every chest open there is nothing to spend keys on, so the offer is skipped.
    if (HasMoreChestsToOpen()) {
      engine::StartRoutine(*this, OfferMoreKeys());
    }
  } else {
    SetActive(keysCounter, true);
    SetActive(moreKeysButtonGroup, false);
    SetActive(noMoreKeysText, false);  // it says the keys are spent
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // With count 2, the icons at 0 and 1 are owned, and the one at 2 is not, since 2 < 3.
      if (keys[i]) keys[i]->SetOwned(count >= static_cast<int>(i) + 1);
    }
  }
  // The way out: every chest open, whatever keys are left.
  ShowNextButton(!chests.empty() && !HasMoreChestsToOpen());
}

// Takes the message off for a frame so that it is activated anew, then holds the video offer and
// next back for a second.
engine::Routine ChestRoom::OfferMoreKeys() {
  SetActive(noMoreKeysText, false);
  co_await engine::NextFrame();
  SetActive(noMoreKeysText, true);
  co_await engine::WaitForRealSeconds(MORE_KEYS_DELAY);
  SetActive(moreKeysButtonGroup, true);
  // Without a video to watch (or wanted) the player still leaves through next.
  ShowNextButton(true);
}

void ChestRoom::OnMoreKeysClicked() {
  // Counted before the keys arrive, so clicks made with them are rolled at the new odds: 0.3 after
  // the first video with the default provider.
  ++numberOfRvUsed;
  if (numberOfRvUsed == 1 && moreKeysButton && secondRvPlacement)
    moreKeysButton->placement = secondRvPlacement->Placement();
  // Sets the counter to 3 and does not add; the change unlocks the chests and hides the offer
  // through OnPlayerKeysChanged.
  if (playerKeys) playerKeys->SetAndInvoke(KEYS_PER_VIDEO);
}

void ChestRoom::ShowNextButton(bool shown) { SetActive(nextButton, shown); }
