// The first shipped level with one of each kind of track object laid on its
// segments, played by a bot that steers the runner along a fixed path through
// the fingers the runner reads. The money after each object is what the
// runner's contact rows give, and the level ends on the island with the bills
// of the finish ride added.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/bot.h"
#include "engine/assets/resources.h"
#include "engine/input/fingers.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/layers.h"
#include "game/framework/utils/misc_math.h"
#include "game/player/autoplay/steering_finger.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_jumps.h"
#include "game/player/player_steering.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/run/levels/level_base.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/obstacles/obstacle_slot_machine.h"
#include "game/track/obstacles/obstacle_surfboard.h"
#include "game/track/pickups/multiplier.h"
#include "game/track/pickups/pickup.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/taxes/tax_gate.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/bot_harness.h"
#include "tests/support/shipped_content.h"
#include "tests/support/temp_dir.h"

namespace {

/// Where the runner is: the segment whose spline it follows and how far along it.
struct TrackSpot {
  std::string segment;
  float along = 0.0f;
};

TrackSpot SpotOf(const LevelBase& level, const engine::SplineFollower& follower) {
  for (Segment* segment : level.Segments()) {
    engine::SplineComputer* spline = segment->Spline();
    if (spline && spline == follower.Spline())
      return {segment->Owner().Name(), spline->CalculateLength(0.0, follower.Percent())};
  }
  return {};
}

/// A leg of the path: hold `offset` on `segment` until `until` units along it (0 once past every leg).
struct Leg {
  std::string segment;
  float until;
  float offset;
};

class PathBot final : public engine::app::Bot {
 public:
  PathBot(const LevelBase& level, std::vector<Leg> legs) : level_(level), legs_(std::move(legs)) {}

  engine::app::BotTouch Think(engine::Runtime& runtime) override {
    Player* player = runtime.FindFirst<Player>();
    const engine::SplineFollower* follower = player ? player->Follower() : nullptr;
    const GameState state = player ? player->State() : GameState::GameDone;
    if (!follower || (state != GameState::Start && state != GameState::Ingame)) return finger_.Lift();
    const engine::Fingers& fingers = engine::Fingers::Of(runtime);
    const PlayerSteering* steering = player->Steering();
    SteeringFinger::Inputs inputs;
    inputs.offset = follower->MotionOffset().x;
    inputs.timeScale = runtime.GetClock().TimeScale();
    inputs.unitsPerInch =
        (steering ? steering->UnitsPerInch() : 0.0f) * RemoteConfig::Of(runtime).ControlsSensitivityMultiplier();
    inputs.dpi = fingers.Dpi();
    inputs.screen = fingers.ScreenSize();
    inputs.target = state == GameState::Ingame ? Target(SpotOf(level_, *follower)) : inputs.offset;
    return finger_.Steer(inputs);
  }
  bool Done() const override { return false; }
  std::vector<std::string> TakeSummaryLines(bool) override { return {}; }

 private:
  float Target(const TrackSpot& spot) const {
    bool reached = false;
    for (const Leg& leg : legs_) {
      reached = reached || leg.segment == spot.segment;
      if (reached && (leg.segment != spot.segment || spot.along < leg.until)) return leg.offset;
    }
    return 0.0f;
  }

  const LevelBase& level_;
  std::vector<Leg> legs_;
  SteeringFinger finger_;
};

/// A track object laid on a segment of the level: `along` units down the segment, `x` to its side; an
/// instance of the template `instance`, or `object` written in place when it is set.
struct Laid {
  std::string instance;
  std::string segment;
  float along;
  float x;
  nlohmann::json object = nullptr;
};

/// A copy of the game's content whose first level is the shipped one with its track objects swapped for `laid`
/// (the segments, the gate of the investment segment and the goal stay). Every other file is a link to the game's.
class ScriptedContent {
 public:
  ScriptedContent(const std::filesystem::path& game, const std::vector<Laid>& laid) {
    LinkEntriesBut(game, root(), "Resources");
    LinkEntriesBut(game / "Resources", root() / "Resources", "Levels");
    LinkEntriesBut(game / "Resources" / "Levels", root() / "Resources" / "Levels", LEVEL_FILE);
    nlohmann::json level = nlohmann::json::parse(std::ifstream(game / "Resources" / "Levels" / LEVEL_FILE));
    for (nlohmann::json& segment : level["template"]["children"]) {
      nlohmann::json kept = nlohmann::json::array();
      for (const nlohmann::json& child : segment["children"])
        if (!IsTrackObject(child)) kept.push_back(child);
      if (IsInvestSegment(segment)) DressTheGate(segment, kept);
      for (const Laid& object : laid) {
        if (object.segment != segment["name"]) continue;
        nlohmann::json child = object.object.is_null() ? nlohmann::json{{"instance", object.instance}} : object.object;
        child["transform"] = {{"position", {object.x, 0.0f, object.along}}};
        kept.push_back(child);
      }
      segment["children"] = kept;
    }
    folder.Write("content/Resources/Levels/" + std::string(LEVEL_FILE), level.dump());
  }

  std::filesystem::path root() const { return folder / "content"; }

 private:
  static constexpr const char* LEVEL_FILE = "Level01.json";

  static void LinkEntriesBut(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::string& own) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
      if (entry.path().filename() != own) std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
  }

  static bool IsInvestSegment(const nlohmann::json& segment) {
    for (const nlohmann::json& component : segment["components"])
      if (component.value("type", "") == "SegmentInvest") return true;
    return false;
  }

  /// The investment segment's gate and the assets its board needs, where the level does not carry them yet.
  static void DressTheGate(nlohmann::json& segment, nlohmann::json& children) {
    for (nlohmann::json& component : segment["components"]) {
      if (component.value("type", "") != "SegmentInvest") continue;
      nlohmann::json& fields = component["fields"];
      if (!fields.contains("variables")) fields["variables"] = {{"asset", "Tuning/Variables"}};
      if (!fields.contains("stockManager")) fields["stockManager"] = {{"asset", "Stocks/StockManager"}};
    }
    for (nlohmann::json& child : children) {
      if (child.value("name", "") != SegmentInvest::GATE_NAME || child.contains("instance")) continue;
      child = {
          {"instance", "Track/Stocks/Gate"}, {"name", SegmentInvest::GATE_NAME}, {"transform", child["transform"]}};
    }
  }

  /// Pickups, obstacles, enemies, checkpoints and jumps, copied from their templates or written in place.
  static bool IsTrackObject(const nlohmann::json& child) {
    const std::string instance = child.value("instance", "");
    if (instance.rfind("Track/Stocks/Gate", 0) == 0 || instance == "Track/Finish/Goal") return false;
    if (instance.rfind("Track/", 0) == 0) return true;
    for (const nlohmann::json& component : child.value("components", nlohmann::json::array())) {
      const std::string type = component.value("type", "");
      if (type == "Checkpoint" || type == "CrashCheckpoint") return true;
    }
    return false;
  }

  test_support::TempDir folder;
};

class ScriptedLevel : public run_mode_test::MainSceneTest {
 protected:
  static constexpr float START_MONEY = 800.0f;
  static constexpr float ENEMY_LOSS = 20.0f;
  static constexpr float NEGATIVE_LOSS = 5.0f;
  static constexpr int MAX_FRAMES = 60 * 30;

  /// Loads the level made of `laid`; the runner stands on its first segment, carrying START_MONEY.
  void Play(const std::vector<Laid>& laid) {
    content = std::make_unique<ScriptedContent>(test_support::ShippedContentFolder(), laid);
    engine::Resources::Of(runtime).SetContentRoot(content->root());
    LevelMode& mode = Enter(1);
    RunUntilLoaded(mode);
    level = mode.Level();
    player = mode.Player();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(player, nullptr);
    player->earnings->Set(START_MONEY);
    player->moneyPile->SetMoney(START_MONEY);
  }

  void Steer(std::vector<Leg> path) {
    test_support::InstallBot(runtime, std::make_unique<PathBot>(*level, std::move(path)));
  }

  template <class T>
  T& Only(const std::string& segment) {
    engine::SceneObject* parent = level->Owner().Find(segment);
    T* found = parent ? parent->GetComponentInChildren<T>() : nullptr;
    EXPECT_NE(found, nullptr) << segment;
    return *found;
  }

  /// Runs until the runner is `along` units down `segment`; false when it never gets there.
  bool RunTo(const std::string& segment, float along) {
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
      runtime.Frame(DT);
      const TrackSpot spot = SpotOf(*level, *player->Follower());
      if (spot.segment == segment && spot.along >= along) return true;
    }
    return false;
  }

  bool RunUntil(const std::function<bool()>& done) { return test_support::PlayUntil(runtime, done, MAX_FRAMES, DT); }

  float Money() const { return player->Earnings(); }
  bool InJump() const {
    const PlayerJumps* jumps = player->Owner().GetComponent<PlayerJumps>();
    return jumps && jumps->InJump();
  }

  std::unique_ptr<ScriptedContent> content;
  LevelBase* level = nullptr;
  Player* player = nullptr;
};

TEST_F(ScriptedLevel, EveryTrackObjectPaysWhatTheContactRowsSayAndTheRideEndsOnTheIsland) {
  Play({
      {"Track/Pickups/Money", "Start", 5.0f, -1.5f},
      {"Track/Pickups/Negative", "Start", 9.0f, 1.5f},
      {"Track/Obstacles/IslandJump", "Start", 12.0f, 0.0f},
      {"Track/Obstacles/SlotMachine", "Straight", 10.0f, 0.0f},
      {"Track/Obstacles/Surfboard", "Straight", 15.0f, 0.0f},
      {"Track/Obstacles/CrashCheckpoint", "Straight", 19.0f, 0.0f},
      {"Track/Obstacles/Checkpoint", "Straight", 24.0f, 0.0f},
      {"Track/Obstacles/JumpPad", "Straight", 27.0f, 0.0f},
      {"Track/Obstacles/Enemy", "Invest", 8.0f, 0.0f},
      {"Track/Pickups/Multiplier", "Invest", 14.0f, 0.0f},
      {"Track/Stocks/TaxGate20", "Invest", 36.0f, 0.0f},
      {"Track/Obstacles/Checkpoint", "Goal", 4.0f, 0.0f},
  });
  ASSERT_FALSE(HasFatalFailure());
  const int billValue = Only<Pickup>("Start").value;  // the bill goes once taken
  const ObstacleSlotMachine& slot = Only<ObstacleSlotMachine>("Straight");
  const ObstacleSurfboard& board = Only<ObstacleSurfboard>("Straight");
  const TaxGate& tax = Only<TaxGate>("Invest");
  const engine::Ref<Multiplier> token(&Only<Multiplier>("Invest"));
  // The token picks its own place across the track when it starts.
  Steer({
      {"Start", 7.0f, -1.5f},
      {"Start", 11.0f, 1.5f},
      {"Invest", 10.0f, 0.0f},
      {"Invest", 16.0f, token->GetTransform().LocalPosition().x},
  });
  float expected = START_MONEY;

  ASSERT_TRUE(RunTo("Start", 8.0f));
  expected += static_cast<float>(PelkoBase::MiscMath::RoundHalfToEven(static_cast<float>(billValue) *
                                                                      RemoteConfig::Of(runtime).MoneyPileMultiplier()));
  EXPECT_FLOAT_EQ(Money(), expected) << "the bill";

  ASSERT_TRUE(RunTo("Start", 12.0f));
  expected -= NEGATIVE_LOSS;
  EXPECT_FLOAT_EQ(Money(), expected) << "the negative";

  ASSERT_TRUE(RunTo("Start", 18.0f));
  EXPECT_TRUE(InJump()) << "the island jump";

  ASSERT_TRUE(RunTo("Straight", 13.0f));
  expected += static_cast<float>(slot.value);
  EXPECT_FLOAT_EQ(Money(), expected) << "the slot machine's drawn value";
  EXPECT_FALSE(InJump()) << "landed before it";

  ASSERT_TRUE(RunTo("Straight", 17.0f));
  expected += static_cast<float>(board.value);
  EXPECT_FLOAT_EQ(Money(), expected) << "the surfboard";

  ASSERT_TRUE(RunTo("Straight", 21.0f));
  EXPECT_TRUE(player->InCrash()) << "the crash checkpoint starts the slide";
  ASSERT_TRUE(RunTo("Straight", 25.0f));
  EXPECT_FALSE(player->InCrash()) << "the next checkpoint ends it";

  ASSERT_TRUE(RunTo("Straight", 29.0f));
  EXPECT_TRUE(InJump()) << "the jump pad";
  ASSERT_TRUE(RunTo("Invest", 5.0f));
  EXPECT_FALSE(InJump()) << "landed across the junction";
  EXPECT_FLOAT_EQ(Money(), expected) << "the jumps pay nothing";

  ASSERT_TRUE(RunTo("Invest", 12.0f));
  expected -= ENEMY_LOSS;
  EXPECT_FLOAT_EQ(Money(), expected) << "the enemy";

  ASSERT_TRUE(RunTo("Invest", 16.0f));
  EXPECT_FALSE(token->Owner().ActiveSelf()) << "the multiplier token is taken";
  EXPECT_FLOAT_EQ(Money(), expected) << "and pays nothing";

  ASSERT_TRUE(RunTo("CurveLeft", 4.0f));
  ASSERT_TRUE(RunUntil([&] { return player->stockCompleted->Value().stock != nullptr; })) << "the board draws";
  const float drawn = player->stockCompleted->Value().result;
  expected *= (1.0f + drawn / 100.0f) * (1.0f + tax.Tax() / 100.0f);
  EXPECT_NEAR(Money(), expected, 1e-3f * expected) << "the board's " << drawn << " % and the tax";

  SegmentGoal* goal = level->GoalSegment();
  ASSERT_NE(goal, nullptr);
  PlayerLevelWin* driver = goal->PlayerLevelWin();
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(RunUntil([&] { return player->ReachedGoal(); })) << "the goal";
  const float atGoal = Money();
  EXPECT_NEAR(atGoal, expected, 1e-3f * expected);

  ASSERT_TRUE(RunUntil([&] { return driver->IsActivated(); })) << "the climb reaches the win vehicle";
  // The ride takes the bills the vehicle flies through: those gone once it has arrived.
  std::vector<Pickup*> laid;
  goal->LevelWin()->Owner().GetComponentsInChildren(laid, true);
  std::vector<std::pair<engine::Ref<Pickup>, int>> finishBills;
  for (Pickup* finishBill : laid) finishBills.emplace_back(finishBill, finishBill->value);
  const float rideStart = Money();

  ASSERT_TRUE(RunUntil([&] { return driver->HasArrived(); })) << "the ride ends";
  EXPECT_EQ(driver->gameState->Value(), GameState::GameDone);
  int taken = 0;
  for (const auto& [finishBill, value] : finishBills)
    if (!finishBill) taken += value;
  EXPECT_GT(taken, 0);
  EXPECT_FLOAT_EQ(Money(), rideStart + static_cast<float>(taken)) << "the finish bills";
  const Island* island = goal->LevelWin()->Island();
  ASSERT_NE(island, nullptr);
  ASSERT_NE(driver->Celebrant(), nullptr);
  EXPECT_NEAR(
      glm::distance(driver->Celebrant()->GetTransform().Position(), island->playerSpawn->GetTransform().Position()),
      0.0f, 1e-3f)
      << "on the island";
}

/// A patch of red floor across the track, `length` units long.
nlohmann::json RedFloor(float length) {
  return {{"name", "RedFloor"},
          {"layer", Layers::RedFloor},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {6.0f, 0.1f, length}}}}}}}};
}

// What the runner feels on its way: a light haptic on each loss to a red floor, a medium one on an obstacle's
// and an enemy's hit, and the investment's outcome twice (medium for a gain, light otherwise).
TEST_F(ScriptedLevel, TheRunnerFeelsTheRedFloorTheHitsAndTheInvestment) {
  Play({
      {"", "Start", 6.0f, 0.0f, RedFloor(2.0f)},
      {"Track/Obstacles/SlotMachine", "Straight", 10.0f, 0.0f},
      {"Track/Obstacles/Enemy", "Invest", 8.0f, 0.0f},
  });
  ASSERT_FALSE(HasFatalFailure());
  Steer({});
  using HapticType = HapticManager::HapticType;
  std::size_t seen = 0;
  const auto feltSinceLastLook = [&] {
    const std::vector<HapticType> played = haptics.Played();
    const std::vector<HapticType> since(played.begin() + static_cast<std::ptrdiff_t>(seen), played.end());
    seen = played.size();
    return since;
  };

  const float before = Money();
  ASSERT_TRUE(RunTo("Start", 9.0f));
  const int redFloorLosses = static_cast<int>(before - Money());
  EXPECT_GT(redFloorLosses, 0) << "the red floor takes money";
  EXPECT_EQ(feltSinceLastLook(), std::vector<HapticType>(redFloorLosses, HapticType::LIGHT)) << "the red floor";

  ASSERT_TRUE(RunTo("Straight", 13.0f));
  EXPECT_EQ(feltSinceLastLook(), std::vector<HapticType>{HapticType::MEDIUM}) << "the slot machine";

  ASSERT_TRUE(RunTo("Invest", 12.0f));
  EXPECT_EQ(feltSinceLastLook(), std::vector<HapticType>{HapticType::MEDIUM}) << "the enemy";

  ASSERT_TRUE(RunUntil([&] { return player->stockCompleted->Value().stock != nullptr; })) << "the board draws";
  const HapticType outcome = player->stockCompleted->Value().result > 0.0f ? HapticType::MEDIUM : HapticType::LIGHT;
  EXPECT_EQ(feltSinceLastLook(), (std::vector<HapticType>{HapticType::MEDIUM, outcome})) << "the gate, the outcome";
  RunSeconds(0.2f);
  EXPECT_EQ(feltSinceLastLook(), std::vector<HapticType>{outcome}) << "and again a moment later";
}

}  // namespace
