/*
 * Decides the next tap of the end-of-level flow from whichever block is showing. Choose remembers
 * its pick and the kind of pick, and the caller reports a tap that was really made through Tapped,
 * which starts the retap wait and notes a played game or an accepted offer. Those two notes hold
 * back "no thanks" until Reset, so Reset has to be called between showings.
 */
#include "game/player/autoplay/end_flow_player.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/player/autoplay/collectible_player.h"
#include "game/player/autoplay/pressable.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/collectibles/game_done_collectibles.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/gifts/get_gift_screen.h"
#include "game/screens/item_offer/buy_item_screen.h"

namespace {

template <class T>
T* ShownIn(const GameDonePanel& panel) {
  T* block = panel.Owner().GetComponentInChildren<T>();
  return block && block->Owner().ActiveInHierarchy() ? block : nullptr;
}

// `except` leaves out a button that must not be taken for the wanted one, such as the refusal
// beside a game's play button.
engine::Button* FirstPressableUnder(const engine::SceneObject& root, const engine::Button* except) {
  std::vector<engine::Button*> buttons;
  root.GetComponentsInChildren(buttons);
  for (engine::Button* button : buttons) {
    if (button != except && Pressable(button)) return button;
  }
  return nullptr;
}

}  // namespace

EndFlowPlayer::EndFlowPlayer(const AutoplaySettings& settings)
    : videos_(settings.videos), itemOffer_(settings), gifts_(settings), chestRoom_(settings), random_(settings.seed) {}

// Clearing lastTap_ lets a button that shows again be tapped without the retap wait. The generator
// is not restarted, so the next showing goes on with new delays from the same seeded sequence.
void EndFlowPlayer::Reset() {
  chosen_ = nullptr;
  delayed_ = nullptr;
  lastTap_ = nullptr;
  gamePlayed_ = false;
  offerAccepted_ = false;
}

engine::Button* EndFlowPlayer::Choose(GameDonePanel& panel, std::int64_t frame) {
  chosen_ = nullptr;
  // The order of these tests is the priority: the chest room is an overlay above the panel, so it
  // is answered before the blocks beneath it.
  if (const ChestRoom* room = ChestRoomPlayer::Shown()) return Chosen(chestRoom_.Choose(*room), Choice::Other);
  if (GameDoneExtraMultiplier* extra = ShownIn<GameDoneExtraMultiplier>(panel)) return OnExtraMultiplier(*extra, frame);
  if (GameDoneBonusMultiplier* bonus = ShownIn<GameDoneBonusMultiplier>(panel)) return OnBonusMultiplier(*bonus, frame);
  if (GameDoneBonusLevelRv* offer = ShownIn<GameDoneBonusLevelRv>(panel)) return OnBonusLevelOffer(*offer, frame);
  // This answer does not go through Chosen, so chosen_ stays null and Tapped records nothing for
  // gift buttons.
  if (const GetGiftScreen* gift = ShownIn<GetGiftScreen>(panel)) return gifts_.Choose(*gift);
  if (BuyItemScreen* offer = ShownIn<BuyItemScreen>(panel)) return Chosen(itemOffer_.Choose(*offer), Choice::Other);
  if (GameDoneCollectibles* step = ShownIn<GameDoneCollectibles>(panel))
    return Chosen(ChooseOnCollectibles(*step, videos_), Choice::Other);
  return OtherButton(panel, frame);
}

void EndFlowPlayer::Tapped(std::int64_t frame) {
  if (!chosen_) return;
  if (chosenKind_ == Choice::Game) gamePlayed_ = true;
  if (chosenKind_ == Choice::Offer) offerAccepted_ = true;
  lastTap_ = chosen_;
  lastTapFrame_ = frame;
}

engine::Button* EndFlowPlayer::OnExtraMultiplier(GameDoneExtraMultiplier& extra, std::int64_t frame) {
  GameDoneMultiplyBase* game = extra.CurrentMultiplier();
  // A game that already has its value is over, so its buttons are no longer looked for.
  const bool gameShown = game && game->Owner().ActiveInHierarchy() && !game->HasValue();
  engine::Button* play = videos_ && gameShown ? FirstPressableUnder(game->Owner(), extra.noThanksBtn.Get()) : nullptr;
  // The retap test comes first, so a game tapped a moment ago is left to react.
  if (play) return RecentlyTapped(play, frame) ? nullptr : Chosen(AfterDelay(play, frame), Choice::Game);
  // Once a game is played its video, spin or pulse runs, and the block closes by itself.
  if (gamePlayed_) return nullptr;
  return Chosen(extra.noThanksBtn.Get(), Choice::Other);
}

engine::Button* EndFlowPlayer::OnBonusMultiplier(GameDoneBonusMultiplier& bonus, std::int64_t frame) {
  engine::Button* choice = bonus.choiceButton.Get();
  return Pressable(choice) ? Chosen(AfterDelay(choice, frame), Choice::Other) : nullptr;
}

engine::Button* EndFlowPlayer::OnBonusLevelOffer(GameDoneBonusLevelRv& offer, std::int64_t frame) {
  engine::Button* play = offer.bonusLevelRvButton.Get();
  if (videos_ && Pressable(play)) return RecentlyTapped(play, frame) ? nullptr : Chosen(play, Choice::Offer);
  // An accepted offer loads the bonus level: declining it meanwhile would end the flow a second way.
  if (offerAccepted_) return nullptr;
  return Chosen(offer.noThanksButton.Get(), Choice::Other);
}

engine::Button* EndFlowPlayer::OtherButton(GameDonePanel& panel, std::int64_t frame) {
  engine::Button* button = FirstPressableUnder(panel.Owner(), nullptr);
  return button && RecentlyTapped(button, frame) ? nullptr : Chosen(button, Choice::Other);
}

bool EndFlowPlayer::RecentlyTapped(const engine::Button* button, std::int64_t frame) const {
  // With a tap at frame 1025 the button is held back through frame 1114 and offered again at 1115.
  return button == lastTap_.Get() && frame - lastTapFrame_ < RETAP_FRAMES;
}

engine::Button* EndFlowPlayer::AfterDelay(engine::Button* button, std::int64_t frame) {
  // The delay is drawn once, when the button first comes up. First seen at frame 1000 with a draw
  // of 25, it is returned from frame 1025 on. It stays in delayed_ after the tap, so a retap needs
  // no second delay.
  if (button != delayed_.Get()) {
    delayed_ = button;
    delayedUntil_ = frame + random_.Next(MIN_TAP_DELAY_FRAMES, MAX_TAP_DELAY_FRAMES);
  }
  return frame >= delayedUntil_ ? button : nullptr;
}

engine::Button* EndFlowPlayer::Chosen(engine::Button* button, Choice kind) {
  // A null pick is stored too, so a stray Tapped cannot credit an earlier button.
  chosen_ = button;
  chosenKind_ = kind;
  return button;
}
