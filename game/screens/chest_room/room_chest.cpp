/*
 * Carries one chest from closed to opened and paid. Click only reports to the room, which may
 * change the reward through SetReward and then calls Open. Open sets isOpened and starts OpenCo,
 * which grants the reward, plays the reveal and raises Opened. SetVisible(true) makes the chest
 * ready for another showing.
 */
#include "game/screens/chest_room/room_chest.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/set_active.h"
#include "game/screens/chest_room/chest_reward_display.h"
#include "game/screens/chest_room/room_chest_currency_handler.h"
#include "game/screens/screen_buttons.h"

namespace {

void Restart(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state, -1, 0.0f);
}

void PlayEffect(const engine::Ref<engine::UiParticleSystem>& effect) {
  if (!effect) return;
  // Open and SetVisible switch effects off, so the object has to be active again before it plays.
  effect->Owner().SetActive(true);
  effect->Play();
}

}  // namespace

void RoomChest::Describe(engine::TypeBuilder<RoomChest>& t) {
  t.Field<&RoomChest::canvasGroup>("canvasGroup");
  t.Field<&RoomChest::button>("button");
  t.Field<&RoomChest::animation>("animation");
  t.Field<&RoomChest::chestIcon>("chestIcon");
  t.Field<&RoomChest::rewardBlock>("rewardBlock");
  t.Field<&RoomChest::rewardIcon>("rewardIcon");
  t.Field<&RoomChest::bestPrizeAnimation>("bestPrizeAnimation");
  t.Field<&RoomChest::bestPrizeAnimation3D>("bestPrizeAnimation3D");
  t.Field<&RoomChest::amountText>("amountText");
  t.Field<&RoomChest::amountText3D>("amountText3D");
  t.Field<&RoomChest::rewardIcon3DRoot>("rewardIcon3DRoot");
  t.Field<&RoomChest::openEffect>("openEffect");
  t.Field<&RoomChest::gemsEffect>("gemsEffect");
  t.Field<&RoomChest::skinEffect>("skinEffect");
  t.Method<&RoomChest::Click>("Click");
}

RoomChest::RoomChest() : currencyHandler(std::make_shared<DefaultGetCurrencyHandler>()) {}

RoomChest::~RoomChest() = default;

void RoomChest::Awake() { BindButton(button, this, &RoomChest::Click); }

void RoomChest::SetCurrencyHandler(std::shared_ptr<IRoomChestGetCurrencyHandler> handler) {
  // Null is ignored because Grant calls the handler unchecked.
  if (handler) currencyHandler = std::move(handler);
}

void RoomChest::Click() {
  if (!isOpened) Clicked.Invoke(*this);
}

void RoomChest::SetReward(const ChestRewardData& reward) {
  data = reward;
  ChestRewardDisplay::ShowIcon(data, rewardIcon.Get(), rewardIcon3DRoot.Get());
  // For other rewards the texts keep their old content; OpenCo hides them.
  if (data.isCurrency) ChestRewardDisplay::ShowAmount(data, amountText.Get(), amountText3D.Get());
}

void RoomChest::SetVisible(bool visible) {
  SetActive(openEffect, false);
  if (canvasGroup) canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
  if (visible) {
    // Full white brings back the alpha that the fade in Reveal took to 0.
    if (chestIcon) chestIcon->color = engine::Color(1.0f);
    SetActive(rewardBlock, false);
    // Hiding leaves the flag alone; only showing closes the chest again.
    isOpened = false;
  }
  Restart(animation, IDLE_STATE);
}

void RoomChest::SetInteractable(bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void RoomChest::ShowAmount(int amount) {
  // Works on a copy, so the amount shown can differ from the one held in data.
  ChestRewardData shown = data;
  shown.amount = amount;
  ChestRewardDisplay::ShowAmount(shown, amountText.Get(), amountText3D.Get());
}

void RoomChest::Open() {
  if (isOpened) return;
  // Set before the routine starts, so a second Open cannot grant twice and the room sees the chest
  // as opened at once.
  isOpened = true;
  SetActive(gemsEffect, false);
  SetActive(skinEffect, false);
  // A reward with none of these flags, such as an empty dealt entry, opens without a grant, a
  // reveal or an Opened event.
  if (data.isCurrency || data.isAsset || data.isCustom) engine::StartRoutine(*this, OpenCo());
}

// The reward is granted before the reveal plays, so the room can write the save in the
// same step as the click: a crash during the reveal loses neither the key nor the prize.
engine::Routine RoomChest::OpenCo() {
  co_await Grant();
  co_await Reveal();
  if (data.isCurrency) {
    PlayEffect(gemsEffect);
    ShowAmount(data.amount);
  } else {
    SetActive(amountText, false);
    SetActive(amountText3D, false);
    PlayEffect(skinEffect);
  }
  Opened.Invoke(*this);
}

// The kinds are tried in order, money, asset, custom, and only one is granted: a reward flagged
// both asset and custom counts as an asset. The last two need the save manager.
engine::Routine RoomChest::Grant() {
  if (data.isCurrency) {
    co_await currencyHandler->Get(*this, data.amount);
    co_return;
  }
  SaveGameManager* save = SaveGameManager::Instance();
  if (!save) co_return;
  if (data.isAsset && data.unlockable) save->Gallery().Unlock(*data.unlockable);
  if (!data.isAsset && data.isCustom && data.customReward && save->metaData)
    data.customReward->OnOpened(*this, *save->metaData, *save);
}

engine::Routine RoomChest::Reveal() {
  // An effect still active from before goes off for one frame, so that it is activated anew.
  if (openEffect && openEffect->Owner().ActiveSelf()) {
    openEffect->Owner().SetActive(false);
    co_await engine::NextFrame();
  }
  PlayEffect(openEffect);
  if (chestIcon) {
    engine::Tweens::Of(GetRuntime())
        .Value(chestIcon->Alpha(), 0.0f, OPEN_FADE,
               [this](float alpha) {
                 // Checked at each step, since the icon may go away during the fade.
                 if (chestIcon) chestIcon->SetAlpha(alpha);
               },
               {.time = engine::TweenTime::Real, .target = this});
  }
  // The fade runs alongside this wait of equal length, so the reward appears as the chest
  // vanishes.
  co_await engine::WaitForRealSeconds(OPEN_FADE);
  SetActive(rewardBlock, true);
  // Comes after rewardBlock is shown, and picks the animator on the same side as the icon.
  if (data.isBestPrize)
    Restart(ChestRewardDisplay::Uses3DIcon(data) ? bestPrizeAnimation3D : bestPrizeAnimation, REVEAL_STATE);
}
