#pragma once
// EndFlowPlayer: what the bot taps on the end-of-level panel, whose flow goes
// on by itself. With videos accepted it plays the multiplier game shown (its
// claim or spin button) and takes the bonus-level offer; without, it answers
// "NO THANKS" to both. The item offer it answers through its ItemOfferPlayer,
// the chest room the end flow opens through its ChestRoomPlayer.
// On a bonus level it stops the needle of the tap-timing
// multiplier. The game buttons and the needle are tapped a seeded number of
// frames after they became pressable, so the tap-time zone and the bonus path
// vary with the seed. Any other button the panel offers (the leaderboard's)
// is tapped once it shows. A button still pressable RETAP_FRAMES after its
// tap is tapped again: the tap missed it.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/framework/utils/seeded_random.h"
#include "game/player/autoplay/autoplay_settings.h"
#include "game/player/autoplay/chest_room_player.h"
#include "game/player/autoplay/gift_player.h"
#include "game/player/autoplay/item_offer_player.h"

class GameDonePanel;
class GameDoneExtraMultiplier;
class GameDoneBonusMultiplier;
class GameDoneBonusLevelRv;

class EndFlowPlayer {
 public:
  /// Frames after a game button or the needle became pressable before the tap: [MIN, MAX).
  static constexpr int MIN_TAP_DELAY_FRAMES = 10;
  static constexpr int MAX_TAP_DELAY_FRAMES = 90;
  /// Frames before a button tapped already is tapped again (a tap the screen missed).
  static constexpr int RETAP_FRAMES = 90;

  explicit EndFlowPlayer(const AutoplaySettings& settings);

  /// Forgets the last showing of the panel: call it when another screen came up.
  void Reset();
  /// The button to tap at `frame`; nullptr while the flow needs no tap.
  engine::Button* Choose(GameDonePanel& panel, std::int64_t frame);
  /// The button last chosen was tapped at `frame`.
  void Tapped(std::int64_t frame);

 private:
  enum class Choice { Other, Game, Offer };

  engine::Button* OnExtraMultiplier(GameDoneExtraMultiplier& extra, std::int64_t frame);
  engine::Button* OnBonusMultiplier(GameDoneBonusMultiplier& bonus, std::int64_t frame);
  engine::Button* OnBonusLevelOffer(GameDoneBonusLevelRv& offer, std::int64_t frame);
  engine::Button* OtherButton(GameDonePanel& panel, std::int64_t frame);
  /// The button was tapped less than RETAP_FRAMES ago: a tap that reached it has not taken effect yet.
  bool RecentlyTapped(const engine::Button* button, std::int64_t frame) const;
  /// `button` once it has been pressable for its seeded delay; nullptr before.
  engine::Button* AfterDelay(engine::Button* button, std::int64_t frame);
  engine::Button* Chosen(engine::Button* button, Choice kind);

  bool videos_;
  ItemOfferPlayer itemOffer_;
  GiftPlayer gifts_;
  ChestRoomPlayer chestRoom_;
  PelkoBase::SeededRandom random_;
  engine::Ref<engine::Button> chosen_;
  Choice chosenKind_ = Choice::Other;
  engine::Ref<engine::Button> delayed_;  // the button whose delay runs
  std::int64_t delayedUntil_ = 0;
  engine::Ref<engine::Button> lastTap_;
  std::int64_t lastTapFrame_ = 0;
  bool gamePlayed_ = false;     // a multiplier game's button was tapped at this showing
  bool offerAccepted_ = false;  // the bonus-level offer's play button was tapped at this showing
};
