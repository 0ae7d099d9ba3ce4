#pragma once
// A runtime with a fixed local clock, a temporary save folder and a
// SaveGameManager wired the way the app wires it. Restart() drops the runtime
// and starts a new one on the same folder, as a second launch would.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "tests/game/recording_analytics.h"
#include "tests/support/temp_dir.h"

namespace save_test {

inline engine::DateTime At(const std::string& iso) {
  auto parsed = engine::DateTime::ParseIso8601(iso);
  EXPECT_TRUE(parsed) << iso;
  return parsed.value_or(engine::DateTime{});
}

class SaveFixture : public testing::Test {
 protected:
  // 10:00 local time, two hours ahead of UTC.
  static constexpr const char* START = "2026-03-14T10:00:00.000+02:00";

  SaveFixture() { NewRuntime(); }

  void NewRuntime() {
    manager = nullptr;
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    auto owned = std::make_unique<engine::ManualDeviceClock>(At(START));
    clock = owned.get();
    runtime->SetDeviceClock(std::move(owned));
    SaveLocation::Of(*runtime).SetFolder(folder.Path());
    cash = std::make_shared<CashCurrency>();
    negative = std::make_shared<PelkoBase::IntValue>();
    positive = std::make_shared<PelkoBase::IntValue>();
    keys = std::make_shared<PelkoBase::IntValue>();
  }

  /// Builds the manager inactive, wires it, then activates it (start-up runs then).
  SaveGameManager& Start() {
    engine::SceneObject& object = runtime->CreateObject("SaveGameManager");
    object.SetActive(false);
    SaveGameManager& m = object.AddComponent<SaveGameManager>();
    m.cashCurrency = cash;
    m.currentNegativeCollectible = negative;
    m.currentPositveCollectible = positive;
    m.chestRoomKeys = keys;
    m.metaData = catalogue;
    m.SetRules(rules);
    m.SetCollectibleModelCounts(pairs, pairs);
    m.SetAnalytics(&analytics);
    object.SetActive(true);
    manager = &m;
    return m;
  }

  /// Writes a stored record as the file of an earlier launch.
  void WriteStoredRecord(const nlohmann::json& record) {
    std::ofstream(SavePath()) << nlohmann::json{{"SaveData100", record}}.dump();
  }
  nlohmann::json StoredRecord() const {
    std::ifstream in(SavePath());
    return nlohmann::json::parse(in).at("SaveData100");
  }
  std::string FileText() const {
    std::ifstream in(SavePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path SavePath() const { return folder / SaveGameManager::FILE_NAME; }

  static std::shared_ptr<BuyableItem> Item(std::string id) {
    auto item = std::make_shared<BuyableItem>();
    item->internalId = std::move(id);
    return item;
  }

  test_support::TempDir folder;
  game_test::RecordingAnalytics analytics;  // outlives the runtime, as Main's facade does
  std::unique_ptr<engine::Runtime> runtime;
  engine::ManualDeviceClock* clock = nullptr;
  std::shared_ptr<CashCurrency> cash;
  std::shared_ptr<PelkoBase::IntValue> negative;
  std::shared_ptr<PelkoBase::IntValue> positive;
  std::shared_ptr<PelkoBase::IntValue> keys;
  std::shared_ptr<MetaData> catalogue = std::make_shared<MetaData>();
  SaveRules rules;
  int pairs = 5;
  SaveGameManager* manager = nullptr;
};

}  // namespace save_test
