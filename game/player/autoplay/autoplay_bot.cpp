/*
 * Plays the game by itself: each Think call turns the state of the scene into one touch and keeps
 * a LevelRecord per level. It looks up the game objects, updates the records and finishes a tap in
 * progress; then a screen button, the vehicle ride or the run claims the touch, in that order. A
 * record opens when a new Player appears, closes when the level ends and settles once the end
 * screens are over. frame_ paces searches, taps and retries, while the limits in seconds use real
 * time.
 */
#include "game/player/autoplay/autoplay_bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "engine/ui/rect_transform.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/ui/ui_manager.h"
#include "game/player/autoplay/pressable.h"
#include "game/player/player.h"
#include "game/player/player_steering.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/stocks/segment_invest.h"

namespace {

// Searches of the scene are spread out: the game is looked for every few frames.
constexpr std::int64_t SEARCH_INTERVAL = 10;

template <class T>
T* SingletonIn(engine::Runtime& runtime) {
  return static_cast<T*>(runtime.Singleton(typeid(T)).instance.Get());
}

}  // namespace

std::string LevelRecord::SummaryLine() const {
  std::string line =
      fmt::format("{}level {}: {}, money {}, banked {}, gates {}, {}, items {}", bonus ? "bonus " : "", level, outcome,
                  static_cast<long long>(std::nearbyint(money)), banked, gates, island ? "island" : "no island", items);
  if (city) {
    line += fmt::format(", claimed {}, spent {}, unlocked {}, upgraded {}", city->claimed, city->spent, city->unlocked,
                        city->upgraded);
  }
  return line;
}

AutoplayBot::AutoplayBot(AutoplaySettings settings)
    : settings_(std::move(settings)), random_(settings_.seed), screens_(settings_) {
  // WaypointTarget stops at the first waypoint beyond the runner, so distances must ascend. The
  // stable sort keeps the given order at equal distances, where the later waypoint wins.
  std::stable_sort(settings_.waypoints.begin(), settings_.waypoints.end(),
                   [](const Waypoint& a, const Waypoint& b) { return a.distance < b.distance; });
}

// A failure ends the bot at once; a normal finish waits until doneFrame_, which is negative while
// levels are still being played.
bool AutoplayBot::Done() const { return failed_ || (doneFrame_ >= 0 && frame_ >= doneFrame_); }

// recordsTaken_ moves on with each line, so no level is reported twice. With three records, two
// settled and one taken, false returns the second line alone and true returns the second and
// third.
std::vector<std::string> AutoplayBot::TakeSummaryLines(bool withLevelInPlay) {
  const std::size_t end = withLevelInPlay ? records_.size() : recordsSettled_;
  std::vector<std::string> lines;
  for (; recordsTaken_ < end; ++recordsTaken_) lines.push_back(records_[recordsTaken_].SummaryLine());
  return lines;
}

engine::app::BotTouch AutoplayBot::Think(engine::Runtime& runtime) {
  ++frame_;
  if (Done()) return finger_.Lift();
  FindGame(runtime);
  Player* player = player_.Get();
  // Runs before the tap and screen handling, which can return early, so the records are also kept
  // up while the bot presses buttons.
  FollowLevel(runtime, player);
  // The levels asked for are played: the next one, loading meanwhile, is left unstarted.
  if (doneFrame_ >= 0) return finger_.Lift();
  if (tapping_) {
    // The call after a tap's press is its release, so a tap is one touch down followed by one
    // lift.
    tapping_ = false;
    return engine::app::BotTouch::Lifted();
  }
  if (std::optional<engine::app::BotTouch> touch = HandleScreens()) return *touch;
  // Tested before the null check on player, because the ride goes on while the runner's object is
  // off.
  if (PlayerLevelWin* driver = RidingDriver(runtime, player)) return Ride(runtime, *driver);
  if (!player) return finger_.Lift();
  return Run(runtime, *player);
}

void AutoplayBot::FindGame(engine::Runtime& runtime) {
  if (!islandReached_.Connected()) {
    islandReached_ =
        RunEvents::Of(runtime).islandReached.Connect(engine::Listener<>::Bind(this, &AutoplayBot::OnIslandReached));
  }
  if (frame_ % SEARCH_INTERVAL != 0) return;
  // The singletons are read from their slots: a scene search each time they are missing would allocate.
  if (!ui_) ui_ = SingletonIn<PelkoBase::UiManager>(runtime);
  if (!player_) player_ = runtime.FindFirst<Player>();
}

// The comparison also covers an empty list, where both sides are 0 and back() would be undefined.
void AutoplayBot::OnIslandReached() {
  // The ride ends at the island after the runner's object went off: the level is still the last one followed,
  // unless its line was handed out already.
  if (recordsTaken_ < records_.size()) records_.back().island = true;
}

void AutoplayBot::FollowLevel(engine::Runtime& runtime, Player* player) {
  // Once the levels asked for are played, a level that starts meanwhile is not counted.
  if (doneFrame_ >= 0) return;
  const double now = runtime.GetClock().RealTime();
  if (player != followed_.Get()) {
    // A level replaced before it ended was lost (a declined revive, a retry).
    if (recordOpen_) CloseRecord("failed");
    // The next level came up: the last one's end is over (banked or not).
    if (awaitingFlowEnd_) SettleRecord();
    // Settling the last record can reach the requested count; returning here keeps the new level
    // from getting a record.
    if (doneFrame_ >= 0) return;
    followed_ = player;
    if (player) OpenRecord(*player, now);
  }
  if (!player) {
    if (now - idleSince_ > MAX_IDLE_SECONDS) {
      engine::Log::Error("Autoplay: no level to play for {} s", MAX_IDLE_SECONDS);
      failed_ = true;
    }
    return;
  }
  idleSince_ = now;
  WatchEndFlow(now);
  const GameState state = player->State();
  if (recordOpen_) {
    LevelRecord& record = records_.back();
    if (record.city) *record.city += screens_.City().TakeTally();
    record.gates = player->GatesPassed();
    // Read before the flag below is set, so the frame that reaches the goal still counts and later
    // earnings do not.
    if (!goalMoneyTaken_) record.money = player->Earnings();
    if (player->ReachedGoal()) goalMoneyTaken_ = true;
    // Counts entries into Revived, not frames spent in it; HandleScreens checks this count against
    // MAX_REVIVES_PER_LEVEL.
    if (state == GameState::Revived && lastState_ != GameState::Revived) ++record.revives;
    if (state == GameState::GameDone) {
      CloseRecord(player->WillReachWinVehicle() ? "vehicle" : "goal");
    } else if (now - recordStart_ > MAX_LEVEL_SECONDS) {
      engine::Log::Error("Autoplay: level {} did not end within {} s", record.level, MAX_LEVEL_SECONDS);
      CloseRecord("stuck");
      failed_ = true;
    }
  }
  lastState_ = state;
}

void AutoplayBot::OpenRecord(Player& player, double now) {
  LevelRecord record;
  record.outcome = "playing";
  if (SaveGameManager* save = SaveGameManager::Instance()) record.level = save->CurrentLevel();
  record.bonus = player.currentLevelType && player.currentLevelType->Value() == LevelType::Bonus;
  record.money = player.Earnings();
  // Without the city builder the member stays empty, which skips the tallies in FollowLevel and
  // the city part of the summary.
  if (RemoteConfig::Of(player.GetRuntime()).UseCityBuilder()) record.city.emplace();
  records_.push_back(record);
  recordOpen_ = true;
  goalMoneyTaken_ = false;
  recordStart_ = now;
  lastState_ = GameState::Start;
}

void AutoplayBot::CloseRecord(const char* outcome) {
  recordOpen_ = false;
  records_.back().outcome = outcome;
  const std::string& ended = records_.back().outcome;
  // Only a finished level leads into the end screens, so its record waits for them; "failed" and
  // "stuck" settle straight away.
  awaitingFlowEnd_ = ended == "goal" || ended == "vehicle";
  // Baselines for what the end flow adds: 4 items here and 5 at settling give 1, and a net worth
  // of 500 that becomes 620 is banked as 120.
  itemsAtEnd_ = OwnedItems();
  const SaveGameManager* save = SaveGameManager::Instance();
  networthAtEnd_ = save ? save->Networth() : 0;
  if (!awaitingFlowEnd_) SettleRecord();
}

void AutoplayBot::SettleRecord() {
  if (awaitingFlowEnd_) records_.back().items = OwnedItems() - itemsAtEnd_;
  awaitingFlowEnd_ = false;
  recordsSettled_ = records_.size();
  // With levels at 0 or below, doneFrame_ is never set here. Otherwise each record counts towards
  // the total, lost levels included.
  if (settings_.levels > 0 && static_cast<int>(records_.size()) >= settings_.levels && doneFrame_ < 0)
    doneFrame_ = frame_ + SETTLE_FRAMES;
}

void AutoplayBot::WatchEndFlow(double now) {
  if (!awaitingFlowEnd_) return;
  if (!ui_) {
    // Without screens there is no end-of-level flow to wait for.
    SettleRecord();
    return;
  }
  GameDonePanel* panel = nullptr;
  const bool banked = ui_->TryGetCurrentPanel(panel) && panel->Banked();
  if (banked) RecordBanked(*panel);
  // The panel is created once and kept: one connection hears every level's end.
  if (panel && !endFlowOver_.Connected())
    endFlowOver_ = panel->OnNextClicked.Connect(engine::Listener<>::Bind(this, &AutoplayBot::OnEndFlowOver));
  // recordStart_ is the start of the level, so the run and its end screens share one time
  // allowance.
  if (now - recordStart_ > MAX_LEVEL_SECONDS) {
    if (banked) {
      engine::Log::Error("Autoplay: the end of level {} banked but did not lead on within {} s", records_.back().level,
                         MAX_LEVEL_SECONDS);
    } else {
      engine::Log::Error("Autoplay: the end of level {} neither banked nor led on within {} s", records_.back().level,
                         MAX_LEVEL_SECONDS);
    }
    SettleRecord();
    failed_ = true;
  }
}

// The connection outlives a level, so clicks after settling are ignored. The banked amount is read
// again here because it may have changed since the last frame's check.
void AutoplayBot::OnEndFlowOver() {
  if (!awaitingFlowEnd_) return;
  GameDonePanel* panel = nullptr;
  if (ui_ && ui_->TryGetCurrentPanel(panel) && panel->Banked()) RecordBanked(*panel);
  SettleRecord();
}

// The earnings, and the chest room's money before them: what the end of the level added to the
// saved net worth (and so to the cash).
void AutoplayBot::RecordBanked(const GameDonePanel& panel) {
  const SaveGameManager* save = SaveGameManager::Instance();
  records_.back().banked = save ? save->Networth() - networthAtEnd_ : panel.Earnings();
}

int AutoplayBot::OwnedItems() {
  const SaveGameManager* save = SaveGameManager::Instance();
  return save ? static_cast<int>(save->Inventory().Slots().size()) : 0;
}

// No value means Think goes on to driving; that includes a chosen button whose tap is still on
// cooldown.
std::optional<engine::app::BotTouch> AutoplayBot::HandleScreens() {
  if (!ui_) return std::nullopt;
  const bool reviveLeft = recordOpen_ && records_.back().revives < MAX_REVIVES_PER_LEVEL;
  engine::Button* button = screens_.Choose(*ui_, frame_, reviveLeft);
  if (!button) return std::nullopt;
  std::optional<engine::app::BotTouch> touch = TapButton(button);
  // TapButton may only have lifted the steering finger, so the tap is reported once its press
  // really goes out.
  if (tapping_) screens_.Tapped(frame_);
  return touch;
}

std::optional<engine::app::BotTouch> AutoplayBot::TapButton(engine::Button* button) {
  if (!Pressable(button) || frame_ < nextTapFrame_) return std::nullopt;
  // A finger still down on the run is lifted first, or the tap would be a drag.
  if (finger_.IsDown()) return finger_.Lift();
  engine::RectTransform* rect = button->GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  tapping_ = true;
  nextTapFrame_ = frame_ + TAP_COOLDOWN_FRAMES;
  return engine::app::BotTouch::At(rect->WorldRect().Center());
}

engine::app::BotTouch AutoplayBot::Run(engine::Runtime& runtime, Player& player) {
  engine::SplineFollower* follower = player.Follower();
  const GameState state = player.State();
  const bool waitingForTouch = state == GameState::Start || state == GameState::Revived;
  if (!follower || (!waitingForTouch && state != GameState::Ingame)) {
    startPressFrame_ = -1;
    return finger_.Lift();
  }
  if (waitingForTouch) {
    // The runner takes touches only some frames after it appears: a press it missed is tried again.
    if (!finger_.IsDown()) {
      startPressFrame_ = frame_;
    } else if (frame_ - startPressFrame_ > START_RETRY_FRAMES) {
      return finger_.Lift();
    }
  }

  const engine::Fingers& fingers = engine::Fingers::Of(runtime);
  SteeringFinger::Inputs inputs;
  inputs.offset = follower->MotionOffset().x;
  inputs.timeScale = runtime.GetClock().TimeScale();
  const RemoteConfig& remote = RemoteConfig::Of(runtime);
  const PlayerSteering* steering = player.Steering();
  inputs.unitsPerInch = (steering ? steering->UnitsPerInch() : 0.0f) * remote.ControlsSensitivityMultiplier();
  inputs.dpi = fingers.Dpi();
  inputs.screen = fingers.ScreenSize();
  if (state == GameState::Ingame) {
    target_ = ChooseTarget(runtime, player, steering ? steering->SteeringLimit() : 0.0f);
  } else {
    // Aiming at the offset the runner already has lets the start press ask for no sideways move.
    target_ = inputs.offset;
  }
  inputs.target = target_;
  return finger_.Steer(inputs);
}

float AutoplayBot::ChooseTarget(engine::Runtime& runtime, Player& player, float limit) {
  // Waypoints replace track reading altogether. A limit of 0, as without steering, clamps the
  // target to the middle; it must not be negative, since std::clamp needs its low bound at or
  // below the high one.
  if (!settings_.waypoints.empty()) return std::clamp(WaypointTarget(player), -limit, limit);
  const engine::SplineFollower& follower = *player.Follower();
  const TrackAhead ahead =
      reader_.Read(engine::PhysicsWorld::Of(runtime), follower.Spline(), follower.Percent(), limit);
  if (ahead.gate) return GateSideOffset(SideFor(*ahead.gate), limit);
  return BestSlot(ahead);
}

// With equal scores and target_ at 1, offset 1 is worth -0.01 and offset -1 is worth -0.11, so the
// bot holds its line until the other slot's score leads by more than 0.1. An exact tie keeps the
// lower slot.
float AutoplayBot::BestSlot(const TrackAhead& ahead) const {
  int best = 0;
  float bestValue = -1e30f;
  for (int slot = 0; slot < TrackAhead::SLOTS; ++slot) {
    // Small pulls keep the bot on its line, and towards the middle, when nothing decides.
    const float value =
        ahead.score[slot] - 0.05f * std::abs(ahead.offset[slot] - target_) - 0.01f * std::abs(ahead.offset[slot]);
    if (value > bestValue) {
      bestValue = value;
      best = slot;
    }
  }
  return ahead.offset[best];
}

PlayerLevelWin* AutoplayBot::RidingDriver(engine::Runtime& runtime, Player* player) {
  // The runner's object goes off when it boards the vehicle.
  if (player && player->Owner().ActiveInHierarchy()) return nullptr;
  // A driver that is inactive or has arrived is dropped, and the interval keeps the scene search
  // from running on each frame without one.
  if (!driver_ || !driver_->IsActivated() || driver_->HasArrived()) {
    driver_ = nullptr;
    if (frame_ % SEARCH_INTERVAL != 0) return nullptr;
    PlayerLevelWin* found = runtime.FindFirst<PlayerLevelWin>();
    if (!found || !found->IsActivated() || found->HasArrived()) return nullptr;
    driver_ = found;
  }
  return driver_.Get();
}

// The ride steers by slot scores alone, ignoring gates and waypoints. Its limit and sensitivity
// come from the driver's variables, so without them the finger is lifted.
engine::app::BotTouch AutoplayBot::Ride(engine::Runtime& runtime, PlayerLevelWin& driver) {
  engine::SplineFollower* follower = driver.Follower();
  if (!follower || !driver.InputAllowed() || !driver.variables) return finger_.Lift();
  const Variables& variables = *driver.variables;
  const TrackAhead ahead =
      reader_.Read(engine::PhysicsWorld::Of(runtime), follower->Spline(), follower->Percent(), variables.player.maxX);
  target_ = BestSlot(ahead);
  const engine::Fingers& fingers = engine::Fingers::Of(runtime);
  SteeringFinger::Inputs inputs;
  inputs.offset = follower->MotionOffset().x;
  inputs.target = target_;
  inputs.timeScale = runtime.GetClock().TimeScale();
  inputs.unitsPerInch = variables.input.touchToMove;
  inputs.dpi = fingers.Dpi();
  inputs.screen = fingers.ScreenSize();
  return finger_.Steer(inputs);
}

float AutoplayBot::WaypointTarget(Player& player) const {
  const engine::SplineFollower& follower = *player.Follower();
  const engine::SplineComputer* spline = follower.Spline();
  const float travelled = spline ? spline->CalculateLength(0.0, follower.Percent()) : 0.0f;
  float offset = 0.0f;
  // With waypoints at 10 (offset 1) and 30 (offset -1), 20 travelled gives 1. Before the first
  // waypoint the result is 0, the middle.
  for (const Waypoint& waypoint : settings_.waypoints) {
    if (waypoint.distance > travelled) break;
    offset = waypoint.offset;
  }
  return offset;
}

GateSide AutoplayBot::SideFor(SegmentInvest& gate) {
  // The side is chosen once per gate and kept: this is asked on each frame the gate is ahead, and
  // a new random choice every time could swing the bot between sides.
  if (gate_.Get() != &gate) {
    gate_ = &gate;
    gateSide_ = ChooseGateSide(settings_.gate, gate.Left().get(), gate.Right().get(), &random_);
  }
  return gateSide_;
}
