#pragma once
// AutoplayBot: plays the game with one finger, as a person would. During a run
// it holds the finger down and steers towards the best sideways slot the track
// reader sees (or, for exact test cases, towards scripted waypoints), taking
// the gate doors its policy picks; on the win vehicle's ride to the island it
// steers the driver for the bills the same way. Around the run it taps the
// buttons its ScreenPlayer picks on the screens. It keeps one record per level
// played, with the earnings the end-of-level panel banked and the items got at
// its end; a won level's record is final once the end-of-level flow is over (the
// panel's OnNextClicked, or the next level came up). The bot is done after
// `levels` of them.
//
// A level that does not end, or whose end-of-level flow does not lead on, within
// MAX_LEVEL_SECONDS of real time (which a headless run advances by
// its fixed step), or a game that shows no level for MAX_IDLE_SECONDS, is
// logged as an error and ends the bot's run.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/bot.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/ui/button.h"
#include "game/app/main/game_state.h"
#include "game/framework/utils/seeded_random.h"
#include "game/player/autoplay/autoplay_settings.h"
#include "game/player/autoplay/gate_policy.h"
#include "game/player/autoplay/screen_player.h"
#include "game/player/autoplay/steering_finger.h"
#include "game/player/autoplay/track_reader.h"

class GameDonePanel;
class Player;
class PlayerLevelWin;
class SegmentInvest;

namespace PelkoBase {
class UiManager;
}  // namespace PelkoBase

/// One level the bot played.
struct LevelRecord {
  int level = 0;
  bool bonus = false;    // a bonus level: played after `level`'s offer, it does not advance the saved level
  std::string outcome;   // "goal", "vehicle", "failed", "stuck", or "playing" while it lasts
  float money = 0.0f;    // carried when the runner entered the goal (at the end when it never did)
  long long banked = 0;  // what the end-of-level panel banked; 0 for a level that did not end at the goal
  int gates = 0;         // stock gates passed
  int revives = 0;
  bool island = false;  // the win vehicle brought the runner to the island
  int items = 0;        // items that entered the inventory at the level's end (bought at the item offer)
  /// With the city builder on: what the bot did in the city while the level was followed.
  std::optional<CityTally> city;

  /// "level 3: goal, money 120, banked 840, gates 2, island, items 1" (money rounded
  /// half to even; "no island" when the level ended elsewhere); a bonus level's
  /// line starts "bonus level 3:". With the city builder the line goes on
  /// ", claimed 0, spent 1500, unlocked 1, upgraded 2".
  std::string SummaryLine() const;
};

class AutoplayBot final : public engine::app::Bot {
 public:
  static constexpr float MAX_LEVEL_SECONDS = 300.0f;
  /// Revives taken in one level before the bot declines them (a runner that dies on
  /// the same spot again and again would otherwise never finish the level).
  static constexpr int MAX_REVIVES_PER_LEVEL = 3;
  static constexpr float MAX_IDLE_SECONDS = 120.0f;
  static constexpr int TAP_COOLDOWN_FRAMES = 20;
  /// Frames a finger held on a runner waiting at the start may stay down before it is lifted and tried again.
  static constexpr int START_RETRY_FRAMES = 30;
  /// Frames after the last level's record before the bot is done, so that the end of the level settles.
  static constexpr int SETTLE_FRAMES = 30;

  explicit AutoplayBot(AutoplaySettings settings);

  engine::app::BotTouch Think(engine::Runtime& runtime) override;
  bool Done() const override;
  std::vector<std::string> TakeSummaryLines(bool withLevelInPlay) override;

  const std::vector<LevelRecord>& Records() const { return records_; }
  /// The sideways offset the bot steered towards in its last frame of a run.
  float Target() const { return target_; }

 private:
  void FindGame(engine::Runtime& runtime);
  void OnIslandReached();
  void FollowLevel(engine::Runtime& runtime, Player* player);
  void OpenRecord(Player& player, double now);
  void CloseRecord(const char* outcome);
  /// The last record is final: its end-of-level flow is over.
  void SettleRecord();
  void RecordBanked(const GameDonePanel& panel);
  /// Takes the earnings of the level awaiting its flow's end once the end-of-level panel banked them; a
  /// level whose end does not lead to the next level within MAX_LEVEL_SECONDS of its start is an error.
  void WatchEndFlow(double now);
  void OnEndFlowOver();
  /// The items the saved game owns (slots of its inventory); 0 without one.
  static int OwnedItems();
  std::optional<engine::app::BotTouch> HandleScreens();
  std::optional<engine::app::BotTouch> TapButton(engine::Button* button);
  engine::app::BotTouch Run(engine::Runtime& runtime, Player& player);
  float ChooseTarget(engine::Runtime& runtime, Player& player, float limit);
  /// The win-vehicle driver on its ride, found while the runner is away; nullptr otherwise.
  PlayerLevelWin* RidingDriver(engine::Runtime& runtime, Player* player);
  engine::app::BotTouch Ride(engine::Runtime& runtime, PlayerLevelWin& driver);
  /// The slot ahead most worth running through.
  float BestSlot(const TrackAhead& ahead) const;
  float WaypointTarget(Player& player) const;
  GateSide SideFor(SegmentInvest& gate);

  AutoplaySettings settings_;
  PelkoBase::SeededRandom random_;
  TrackReader reader_;
  SteeringFinger finger_;
  ScreenPlayer screens_;
  std::vector<LevelRecord> records_;
  std::size_t recordsTaken_ = 0;    // records whose summary lines were taken
  std::size_t recordsSettled_ = 0;  // records that are final

  engine::ScopedConnection islandReached_;
  engine::ScopedConnection endFlowOver_;  // the end-of-level panel's OnNextClicked
  engine::Ref<PelkoBase::UiManager> ui_;
  engine::Ref<Player> player_;
  engine::Ref<Player> followed_;  // the runner the last record belongs to
  engine::Ref<PlayerLevelWin> driver_;
  engine::Ref<SegmentInvest> gate_;  // the gate whose side was drawn last
  GateSide gateSide_ = GateSide::Left;
  std::int64_t frame_ = 0;
  std::int64_t nextTapFrame_ = 0;
  std::int64_t startPressFrame_ = -1;
  std::int64_t doneFrame_ = -1;
  double recordStart_ = 0.0;
  double idleSince_ = 0.0;
  GameState lastState_ = GameState::Start;
  bool recordOpen_ = false;
  bool awaitingFlowEnd_ = false;    // the last record ended at the goal; its end-of-level flow is not over yet
  int itemsAtEnd_ = 0;              // OwnedItems() when the last record's level ended
  std::int64_t networthAtEnd_ = 0;  // the saved net worth when the level ended
  bool goalMoneyTaken_ = false;
  bool tapping_ = false;
  engine::Vec2 tapAt_{0.0f};
  float target_ = 0.0f;
  bool failed_ = false;
};
