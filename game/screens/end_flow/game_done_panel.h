#pragma once
// GameDonePanel: the panel of a won run's end. From the goal on, its income
// counter follows the carried wealth and the collected multiplier tokens; the
// flow then turns the wealth into the level's earnings, offers a multiplier
// game, banks the earnings into the saved cash and net worth, offers items,
// shows the leaderboard and the bonus-level offer, and raises OnNextClicked when it is
// over (the run mode then loads the next level).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/app/main/game_values.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"
#include "game/presentation/audio_sfx.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/collectibles/game_done_collectibles.h"
#include "game/screens/end_flow/counters/game_done_income.h"
#include "game/screens/end_flow/counters/game_done_net_worth.h"
#include "game/screens/end_flow/leaderboard/game_done_leaderboard.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/gifts/get_gift_screen.h"
#include "game/screens/item_offer/buy_item_screen.h"

class GameDonePanel final : public PelkoBase::BasePanel {
 public:
  /// The city builder pays its levels from the second on as if five tokens were collected.
  static constexpr int CITY_BUILDER_TOKENS = 5;
  /// Seconds an accepted bonus-level offer may keep the panel up before the flow
  /// gives up on the bonus level and moves on (a bonus level that loads hides the panel first).
  static constexpr float BONUS_LOAD_GRACE = 3.0f;

  static void Describe(engine::TypeBuilder<GameDonePanel>& t);

  /// The start state of a new end of level; the income counter follows the run from here on.
  void Show() override;
  /// Ends the flow and stops following the run.
  void Hide() override;

  /// Starts the flow; playerReachedGoal tells whether the runner reached the goal.
  void StartEndFlow(bool playerReachedGoal);

  /// This level's earnings as the flow has built them so far; final once banked.
  int Earnings() const { return earnings; }
  /// The earnings have been added to the saved cash and net worth at this showing.
  bool Banked() const { return banked; }

  engine::Ref<BuyItemScreen> buyItemScreen;
  engine::Ref<GetGiftScreen> getGiftScreen;
  engine::Ref<GameDoneIncome> income;
  engine::Ref<GameDoneNetWorth> cash;
  engine::Ref<GameDoneIncome> netWorth;
  engine::Ref<engine::SceneObject> multiplier;
  engine::Ref<engine::SceneObject> complete;
  engine::Ref<engine::Animator> multiAnimator;
  engine::Ref<engine::Text> multiText;
  engine::Ref<GameDoneExtraMultiplier> extraMultiplier;
  engine::Ref<GameDoneBonusMultiplier> bonusMultiplier;
  engine::Ref<GameDoneBonusLevelRv> bonusLevelRv;
  engine::Ref<GameDoneLeaderboard> leaderboard;
  engine::Ref<GameDoneCollectibles> collectibles;
  std::shared_ptr<PelkoBase::IntValue> multipliersCollected;
  std::shared_ptr<PelkoBase::FloatValue> wealth;
  std::shared_ptr<LevelTypeValue> currentLevelType;
  std::shared_ptr<PelkoBase::FloatValue> bonusMoneyPileCount;
  std::shared_ptr<AudioSfx> bankSfx;  // played as the earnings are banked

  /// Raised once when the flow is over.
  engine::Event<> OnNextClicked;

 private:
  engine::Routine StartEndFlowCo(bool playerReachedGoal);
  void ApplyFactor(int factor);
  bool BonusLevelOfferDue() const;
  /// None with the city builder; else the cheapest locked item the cash does not cover, or
  /// the cheapest it covers, as its chest prize.
  std::optional<ChestRewardData> ChestRoomBestReward(SaveGameManager& save) const;

  void MultiplierCollected(int amount);
  void OnWealtUpdated(float carried);

  bool IsBonusLevel() const;
  int Tokens() const;
  float Wealth() const;
  bool RewardedVideoReady() const;

  int earnings = 0;
  bool banked = false;
  engine::Ref<ChestRoom> chestRoom;  // the room the flow waits on
  engine::ScopedConnection onTokens_;
  engine::ScopedConnection onWealth_;
};
