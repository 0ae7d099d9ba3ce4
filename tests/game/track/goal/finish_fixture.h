#pragma once
// A small finish track built in code: a straight spline along +z of a given
// length under a LevelWin, the level tuning's bill (a money pickup with one
// look and a trigger), spawner, island and skin templates as plain objects, and
// (on request) a driver with a vehicle. The templates sit under a switched-off
// holder, so that only their clones live.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/game_values.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/framework/core/value_assets.h"
#include "game/meta/items/character_skin.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/island/island.h"
#include "game/track/pickups/money_pickup.h"
#include "tests/game/recording_haptics.h"

namespace finish_test {

inline constexpr double STEP = 1.0 / 60.0;

class FinishTrack : public ::testing::Test {
 public:  // the helpers are named in case tables
  FinishTrack() {
    engine::SceneObject& bill = Template("Bill");
    bill.SetLayer(Layers::MoneyTrigger);
    bill.AddComponent<engine::BoxCollider>().SetTrigger(true);
    bill.AddComponent<MoneyPickup>().models = {&Template("BillLook")};
    variables->level.positiveCollectible = &bill;
    variables->level.winCollectibleSpawner = &Template("Spawner");
    engine::SceneObject& islandTemplate = Template("Island");
    Island& islandMarkers = islandTemplate.AddComponent<Island>();
    engine::SceneObject& offset = runtime.CreateChild(islandTemplate, "SpawnOffset");
    offset.GetTransform().SetLocalPosition({0.0f, 0.0f, 7.0f});
    engine::SceneObject& spawn = runtime.CreateChild(islandTemplate, "PlayerSpawn");
    spawn.GetTransform().SetLocalPosition({3.0f, 0.0f, -5.0f});
    islandMarkers.spawnOffset = &offset;
    islandMarkers.playerSpawn = &spawn;
    variables->level.island = &islandTemplate;
    auto skin = std::make_shared<CharacterSkin>();
    skinModel = &Template("SkinModel");
    skin->skinModel = skinModel;
    auto skins = std::make_shared<UnlockableType>();
    skins->items = {skin};
    variables->player.maleSkins = skins;
    variables->player.femaleSkins = skins;
    variables->player.maxX = 2.0f;
    variables->input.touchToMove = 1.0f;
  }

  engine::SceneObject& Template(const char* name) { return runtime.CreateChild(templates, name); }

  /// The track, switched off until Wake: its spline runs `length` along +z.
  LevelWin& Build(float length) {
    track.SetActive(false);
    engine::SceneObject& splineObject = runtime.CreateChild(track, "Spline");
    engine::SplineComputer& spline = splineObject.AddComponent<engine::SplineComputer>();
    spline.SetType(engine::SplineType::Linear);
    spline.SetPoints({{.position = {0.0f, 0.0f, 0.0f}}, {.position = {0.0f, 0.0f, length}}});
    levelWin = &track.AddComponent<LevelWin>();
    levelWin->spline = &spline;
    levelWin->variables = variables;
    levelWin->pickupY = 1.0f;
    return *levelWin;
  }

  /// A driver on the track with the vehicle V.
  template <class V>
  PlayerLevelWin& AddDriver() {
    engine::SceneObject& object = runtime.CreateChild(track, "Vehicle");
    engine::SplineFollower& follower = object.AddComponent<engine::SplineFollower>();
    follower.SetSpline(levelWin->Spline());
    vehicle = &object.AddComponent<V>();
    driver = &object.AddComponent<PlayerLevelWin>();
    driver->variables = variables;
    driver->gameState = gameState;
    driver->earnings = earnings;
    levelWin->playerLevelWin = driver;
    return *driver;
  }

  engine::SceneObject& Holder() {
    engine::SceneObject& holder = runtime.CreateObject("Templates");
    holder.SetActive(false);
    return holder;
  }

  void Wake() { track.SetActive(true); }

  /// A laid bill shows its look (once it has one) and can be taken.
  static bool Shown(const Collectible& bill) {
    const engine::SceneObject* look = bill.Model();
    return look && look->ActiveSelf() && Takeable(bill);
  }
  /// A laid bill is hidden: its look off and its trigger off.
  static bool Hidden(const Collectible& bill) {
    const engine::SceneObject* look = bill.Model();
    return (!look || !look->ActiveSelf()) && !Takeable(bill);
  }
  static bool Takeable(const Collectible& bill) {
    std::vector<engine::Collider*> triggers;
    bill.Owner().GetComponents(triggers);
    for (const engine::Collider* trigger : triggers) {
      if (!trigger->Enabled()) return false;
    }
    return !triggers.empty();
  }

  void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(seconds / STEP + 0.5), STEP); }

  engine::Runtime runtime;
  game_test::RecordingHaptics haptics{runtime};
  engine::SceneObject& templates = Holder();
  engine::SceneObject& track = runtime.CreateObject("FinishTrack");
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
  std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
  std::shared_ptr<PelkoBase::FloatValue> earnings = std::make_shared<PelkoBase::FloatValue>();
  engine::SceneObject* skinModel = nullptr;  // the skins' model template
  LevelWin* levelWin = nullptr;
  PlayerLevelWin* driver = nullptr;
  WinVehicleBase* vehicle = nullptr;
};

}  // namespace finish_test
