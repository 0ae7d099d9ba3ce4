// The save file: the input is "savegame.json". The keyed save file opens it and
// writes it back as the engine does, then the game's SaveGameManager starts on it
// as at launch, answers every question on the loaded record and saves it again.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/device/keyed_save_file.h"
#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Stores a key of its own before Sync, so the rewrite has a new value to carry besides whatever
// the input held.
void OpenAndRewrite(const std::filesystem::path& file) {
  engine::KeyedSaveFile save(file);
  save.Open();
  (void)save.Load<nlohmann::json>("SaveData100");
  save.Store("Fuzz", 1);
  (void)save.Sync();
}

std::shared_ptr<BuyableItem> Item(std::string id) {
  auto item = std::make_shared<BuyableItem>();
  item->internalId = std::move(id);
  return item;
}

SaveRules Rules() {
  SaveRules rules;
  // The tangents equal the slope between the two keys, (1100 - 100) / 10 = 100, so the price is a
  // straight line: 3 upgrades give 400. The idle curve works the same way with slope 5.
  rules.upgradeToPrice = engine::AnimationCurve({{0.0f, 100.0f, 100.0f, 100.0f}, {10.0f, 1100.0f, 100.0f, 100.0f}});
  rules.upgradesToStartMoney = engine::AnimationCurve({{0.0f, 50.0f, 0.0f, 0.0f}});
  rules.upgradesToIdlePrHour = engine::AnimationCurve({{0.0f, 10.0f, 5.0f, 5.0f}, {20.0f, 110.0f, 5.0f, 5.0f}});
  rules.finishTrackCount = 3;
  return rules;
}

// Valid pair indexes are 0 to 4. The query loop below runs from -1 to 5 to ask for one index
// beyond each end as well.
constexpr int PAIRS = 5;

void StartTheGameOn(const std::filesystem::path& folder) {
  engine::Runtime runtime;
  // A fixed time keeps results that depend on the clock the same whenever an input is replayed.
  runtime.SetDeviceClock(
      std::make_unique<engine::ManualDeviceClock>(*engine::DateTime::ParseIso8601("2026-03-14T10:00:00.000+02:00")));
  SaveLocation::Of(runtime).SetFolder(folder);
  engine::SceneObject& object = runtime.CreateObject("SaveGameManager");
  // The component is added while its object is inactive, because activation loads the file. The
  // folder, currencies, metadata, rules and model counts must all be in place by then.
  object.SetActive(false);
  SaveGameManager& manager = object.AddComponent<SaveGameManager>();
  manager.cashCurrency = std::make_shared<CashCurrency>();
  manager.currentNegativeCollectible = std::make_shared<PelkoBase::IntValue>();
  manager.currentPositveCollectible = std::make_shared<PelkoBase::IntValue>();
  manager.chestRoomKeys = std::make_shared<PelkoBase::IntValue>();
  manager.metaData = std::make_shared<MetaData>();
  manager.metaData->buyableItems = {Item("car"), Item("boat")};
  manager.SetRules(Rules());
  manager.SetCollectibleModelCounts(PAIRS, PAIRS);
  object.SetActive(true);  // loads the file

  (void)manager.HasIdleEarningsToClaim();
  (void)manager.GetIdleEarnings();
  for (const UpgradeType type : {UpgradeType::IDLE_EARNINGS, UpgradeType::START_MONEY}) {
    (void)manager.GetUpgradesBought(type);
    (void)manager.GetUpgradePrice(type);
  }
  (void)manager.GetStartMoney();
  (void)manager.GetCurrentCharacterIndex();
  for (int index = -1; index <= PAIRS; ++index) {
    (void)manager.IsCollectiblePairDiscovered(index);
    (void)manager.IsUnlocked(index);
  }
  (void)manager.FindNextCollectibleToUnlock();
  (void)manager.CanShowDailyGift();
  (void)manager.WantsToShowRateOverlay();
  runtime.RunFrames(1);
  manager.SaveAndSync();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once per process; the comma expression silences the logs before the folder is made.
  static const fuzz::ScratchFolder folder = (fuzz::SilenceLogs(), fuzz::ScratchFolder("save_file"));
  folder.Clear();
  OpenAndRewrite(folder.Write("keyed.json", fuzz::Bytes(data, size)));
  // Writes the raw input again under the manager's file name, so the game starts from the original
  // bytes and not from what OpenAndRewrite saved.
  folder.Write(SaveGameManager::FILE_NAME, fuzz::Bytes(data, size));
  StartTheGameOn(folder.Path());
  return 0;
}
