/*
 * Loads the saved game at start-up, applies the game's rules to it in memory and writes it back.
 * OnAwake reads and checks the file, repairs the record, and only then fills the observable assets
 * and the inventory from it. From then on the collectible indexes, keys and items live in those
 * mirrors, and SaveAndSync copies them into the record before writing. Cash is held in both places
 * and kept equal by SetCash and the currency's listener.
 */
#include "game/app/save/save_game_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/index_math.h"
#include "game/app/save/save_location.h"
#include "game/framework/utils/saturating_math.h"

void SaveGameManager::Describe(engine::TypeBuilder<SaveGameManager>& t) {
  t.Field<&SaveGameManager::cashCurrency>("cashCurrency");
  t.Field<&SaveGameManager::currentNegativeCollectible>("currentNegativeCollectible");
  t.Field<&SaveGameManager::currentPositveCollectible>("currentPositveCollectible");
  t.Field<&SaveGameManager::chestRoomKeys>("chestRoomKeys");
  t.Field<&SaveGameManager::metaData>("metaData");
  t.Field<&SaveGameManager::levelForFirstRate>("levelForFirstRate");
  t.Field<&SaveGameManager::levelBetweenRates>("levelBetweenRates");
  // The record is both looked up and stored under this key. With a different value an existing
  // record is not found, and start-up begins with a new one.
  t.Field<&SaveGameManager::saveData100Tag>("saveData100Tag");
}

// Must run before activation: RepairRecord wraps the saved collectible indexes by the pair count,
// and with a count of 0 it resets both to 0.
void SaveGameManager::SetCollectibleModelCounts(int positive, int negative) {
  positiveModelCount = positive;
  negativeModelCount = negative;
}

engine::DateTime SaveGameManager::Now() const { return GetRuntime().GetDeviceClock().Now(); }

// ---- Start-up -------------------------------------------------------------------------

void SaveGameManager::OnAwake() {
  Singleton::OnAwake();
  // The steps below dereference these assets without checking them.
  EnsureAssets();

  file = std::make_unique<engine::KeyedSaveFile>(SaveLocation::Of(GetRuntime()).Folder() / FILE_NAME);

  // The record decides whether the file reads cleanly: one that does not makes it a corrupt file,
  // so the file restores its backup instead of letting the next save replace it with defaults.
  const SaveData100 defaults = SaveData100::New(Now());
  std::optional<SaveData100> stored;
  UnlockRecord unlocks;
  PelkoBase::Meta::CityMapRecord city;
  file->Open([&](const nlohmann::json& document) -> std::string {
    // The check may run again on the backup, so each run starts empty; otherwise values from a
    // rejected file would remain wherever the backup lacks a key.
    stored.reset();
    unlocks = {};
    city = {};
    const auto read = [&document](const char* key, auto& record) -> std::string {
      const auto it = document.find(key);
      // A missing key is no error: the record stays empty and the file still counts as clean.
      if (it == document.end()) return {};
      try {
        it->get_to(record);
      } catch (const nlohmann::json::exception& e) {
        return fmt::format("\"{}\" cannot be read: {}", key, e.what());
      }
      return {};
    };
    if (std::string why = read(META_KIT_TAG, unlocks); !why.empty()) return why;
    if (std::string why = read(CITY_MAP_TAG, city); !why.empty()) return why;
    const auto it = document.find(saveData100Tag);
    // No record yet also reads cleanly; stored stays empty, which leads to the defaults and the
    // first save below.
    if (it == document.end()) return {};
    std::string why;
    stored = SaveData100::FromJson(*it, defaults, why);
    return why.empty() ? why : fmt::format("\"{}\" {}", saveData100Tag, why);
  });
  saveData = stored.value_or(defaults);
  gallery.Load(std::move(unlocks));
  cityRecord = std::move(city);

  SetCash(saveData.cash);
  currentLevel = saveData.level;
  // Has to come before the indexes are copied into the assets, because the next save copies the
  // assets back over the record.
  RepairRecord();

  currentNegativeCollectible->Set(saveData.negCollectible);
  currentPositveCollectible->Set(saveData.posCollectible);
  chestRoomKeys->Set(saveData.chestRoomKeys);
  inventory.LoadFromSave(*metaData, saveData.items);

  // Saving earlier would overwrite the new record with whatever the assets held before they were
  // filled.
  if (!stored) SaveAndSync();
  cashChanged =
      cashCurrency->Connect(engine::Listener<std::int64_t>::Bind(this, &SaveGameManager::OnCashCurrencyChanged));
  galleryUnlocked = gallery.Unlocked().Connect(
      engine::Listener<const UnlockableAsset&>::Bind(this, &SaveGameManager::OnGalleryUnlocked));
  gallerySelectionChanged =
      gallery.SelectionChanged().Connect(engine::Listener<const UnlockableType&, const UnlockableAsset&, int>::Bind(
          this, &SaveGameManager::OnGallerySelectionChanged));
}

void SaveGameManager::EnsureAssets() {
  const auto ensure = [this](auto& asset, const char* field) {
    if (asset) return;
    engine::Log::Warning("[SaveGameManager]: no \"{}\" set on {}; using a private one", field, Owner().Name());
    asset = std::make_shared<typename std::remove_reference_t<decltype(asset)>::element_type>();
  };
  ensure(cashCurrency, "cashCurrency");
  ensure(currentNegativeCollectible, "currentNegativeCollectible");
  ensure(currentPositveCollectible, "currentPositveCollectible");
  ensure(chestRoomKeys, "chestRoomKeys");
  ensure(metaData, "metaData");
}

// A stored record may come from an older build or a damaged file: every index
// it holds is brought into range here, so later code can index with it.
void SaveGameManager::RepairRecord() {
  if (saveData.negCollectsUnlocked.empty()) {
    saveData.negCollectsUnlocked = {0};
    saveData.posCollectsUnlocked = {0};
  }

  const auto repair = [](int& value, int repaired, const char* field) {
    if (value == repaired) return;
    engine::Log::Warning("[SaveGameManager]: saved {} {} is out of range; using {}", field, value, repaired);
    value = repaired;
  };
  const int pairs = TotalCollectPairs();
  // With 5 pairs, 7 becomes 2 and -1 becomes 4. WrapIndex divides by the count, so 0 pairs needs
  // its own answer.
  const auto pairIndex = [pairs](int index) { return pairs > 0 ? WrapIndex(index, pairs) : 0; };
  repair(saveData.negCollectible, pairIndex(saveData.negCollectible), "negCollectible");
  repair(saveData.posCollectible, pairIndex(saveData.posCollectible), "posCollectible");
  // -1 is a valid value here and is kept. With 4 pairs, -5 becomes -1 and 6 becomes 2; with no
  // pairs, large values stay as they are.
  if (saveData.unlocking < -1) {
    repair(saveData.unlocking, -1, "unlocking");
  } else if (pairs > 0 && saveData.unlocking >= pairs) {
    repair(saveData.unlocking, WrapIndex(saveData.unlocking, pairs), "unlocking");
  }
  // IsMale and IsFemale test for exactly 0 and 1, so any other value would make both false.
  repair(saveData.character, saveData.character == 1 ? 1 : 0, "character");
  const int tracks = rules.finishTrackCount;
  repair(saveData.winVehicleIndex, tracks > 0 ? WrapIndex(saveData.winVehicleIndex, tracks) : 0, "winVehicleIndex");
}

// ---- The file -----------------------------------------------------------------------------

bool SaveGameManager::SaveAndSync() {
  // The file exists only once OnAwake has created it; before that there is nothing to write to.
  if (!file) {
    engine::Log::Error("[SaveGameManager]: {} is not the started instance and cannot save", Owner().Name());
    return false;
  }
  // The mirrors win: a value written straight into these record fields is lost at the next save.
  saveData.negCollectible = currentNegativeCollectible->Value();
  saveData.posCollectible = currentPositveCollectible->Value();
  saveData.chestRoomKeys = chestRoomKeys->Value();
  saveData.items = inventory.ToItemSave();

  file->Store(saveData100Tag, saveData);
  file->Store(META_KIT_TAG, gallery.Record());
  file->Store(CITY_MAP_TAG, cityRecord);
  const engine::WriteResult written = file->Sync();
  if (written.Ok()) return true;
  engine::Log::Error("[SaveGameManager]: the game could not be saved ({}); {} keeps the last saved game", written.error,
                     file->Path().filename().string());
  return false;
}

// Sound, haptics and the rated flag go back to their defaults too. The mirrors must be reset
// before the final save, or it would copy the old keys, collectibles and items into the new
// record.
bool SaveGameManager::ClearSave() {
  saveData = SaveData100::New(Now());
  inventory.LoadFromSave(*metaData, {});
  gallery.Load({});
  cityRecord = {};
  chestRoomKeys->SetAndInvoke(saveData.chestRoomKeys);
  currentNegativeCollectible->SetAndInvoke(saveData.negCollectible);
  currentPositveCollectible->SetAndInvoke(saveData.posCollectible);
  SetCash(saveData.cash);
  currentLevel = saveData.level;
  return SaveAndSync();
}

void SaveGameManager::OnApplicationPause(bool paused) {
  // A mobile system may end a paused app without a quit message, so this can be the last chance to
  // save.
  if (paused) SaveAndSync();
}

void SaveGameManager::OnApplicationQuit() { SaveAndSync(); }

// ---- Levels ---------------------------------------------------------------------------------

void SaveGameManager::SetLevel(int level) {
  saveData.level = level;
  currentLevel = level;
}

// CurrentLevel catches up here: after level 5 is completed Level is 6, while CurrentLevel stays 5
// until the next level is created.
void SaveGameManager::OnLevelCreated(LevelType) { currentLevel = saveData.level; }

void SaveGameManager::OnLevelStarted(LevelType type) {
  if (type != LevelType::Normal) return;
  if (analytics) analytics->OnLevelStarted(saveData.level);
}

void SaveGameManager::OnLevelDone(LevelType type) {
  if (type != LevelType::Normal) return;
  if (analytics) analytics->OnLevelCompleted(saveData.level);
  if (attributionLevelHook) attributionLevelHook(type);
  // Advanced after the reports, so they carry the number of the level just played.
  ++saveData.level;
  SaveAndSync();
}

void SaveGameManager::OnLevelFailed(LevelType type) {
  if (type != LevelType::Normal) return;
  if (analytics) analytics->OnLevelFailed(saveData.level);
  SaveAndSync();
}

// ---- Cash and keys -----------------------------------------------------------------------------

void SaveGameManager::MoneyCollected(int amount) {
  // Spending does not lower networth; DecreaseCash changes cash alone.
  saveData.networth = SaturatingAdd(saveData.networth, amount);
  SetCash(SaturatingAdd(saveData.cash, amount));
}

// Widened before negating, because the negative of the smallest int does not fit an int.
void SaveGameManager::DecreaseCash(int amount) { SetCash(SaturatingAdd(saveData.cash, -std::int64_t{amount})); }

void SaveGameManager::SetCash(std::int64_t cash) {
  // Set before publishing, so a listener that asks for Cash() already sees the new amount.
  // OnCashCurrencyChanged then writes the same value again.
  saveData.cash = cash;
  cashCurrency->SetAndInvoke(cash);
}

void SaveGameManager::ChestRoomKeyCollected() {
  if (CanCollectChestRoomKeys()) chestRoomKeys->SetAndInvoke(chestRoomKeys->Value() + 1);
}

// A third key can still be collected while 2 are held, so collecting stops at 3.
bool SaveGameManager::CanCollectChestRoomKeys() const { return ChestRoomKeys() <= 2 && currentLevel > 2; }

bool SaveGameManager::WantsToShowRateOverlay() const {
  if (saveData.gameRated) return false;
  const int level = saveData.level;
  // With the defaults this holds at levels 2, 10, 20 and so on. It tests the saved level, so
  // completing level 9 makes it true. The check for a positive interval prevents a modulo by zero.
  return level == levelForFirstRate || (levelBetweenRates > 0 && level % levelBetweenRates == 0);
}

// ---- Character -------------------------------------------------------------------------------------

int SaveGameManager::GetCurrentCharacterIndex() const {
  if (saveData.changedCharacter) return saveData.character;
  const RemoteConfig* config = RemoteConfig::Instance();
  return config && config->StartWithFemale() ? 1 : 0;
}

std::shared_ptr<CharacterSkin> SaveGameManager::GetCurrentCharacterTemplate() const {
  return IsFemale() ? GetCurrentFemaleTemplate() : GetCurrentMaleTemplate();
}

std::shared_ptr<CharacterSkin> SaveGameManager::GetCurrentMaleTemplate() const { return SelectedSkin(rules.maleSkins); }

std::shared_ptr<CharacterSkin> SaveGameManager::GetCurrentFemaleTemplate() const {
  return SelectedSkin(rules.femaleSkins);
}

std::shared_ptr<CharacterSkin> SaveGameManager::SelectedSkin(const std::shared_ptr<UnlockableType>& list) const {
  return list ? SkinAt(list, gallery.SelectionIndex(*list)) : nullptr;
}

int SaveGameManager::GetCurrentHatIndex() const { return rules.hats ? gallery.SelectionIndex(*rules.hats) : 0; }

int SaveGameManager::CityBuilderEconomy() const { return RemoteConfig::Of(GetRuntime()).CityBuilderEconomy(); }

float SaveGameManager::RemoteItemPriceMultiplier() const {
  return RemoteConfig::Of(GetRuntime()).ItemPriceMultiplier();
}

void SaveGameManager::ChangeGender() {
  // Must be worked out before changedCharacter is set. If the remote config shows 1 while the
  // saved value is 0, this stores 0; with the flag set first it would store 1 and nothing would
  // change on screen.
  saveData.character = GetCurrentCharacterIndex() == 0 ? 1 : 0;
  saveData.changedCharacter = true;
}

// ---- Island and daily gift -----------------------------------------------------------------------

void SaveGameManager::OnReachedIsland() {
  if (!saveData.islandReachedFirstTime) {
    // Sent for the first arrival only, with the level padded to three digits, so level 7 gives
    // "007".
    if (analytics) analytics->TrackDesignEvent(fmt::format("Levels:IslandReached:{:03}", currentLevel), 0.0f);
    saveData.islandReachedFirstTime = true;
  }
  if (rules.finishTrackCount <= 0) {
    engine::Log::Warning("[SaveGameManager]: no finish tracks to rotate through; the win vehicle stays at {}",
                         saveData.winVehicleIndex);
    return;
  }
  // With 4 tracks, 3 is followed by 0. The sum is made in 64 bits so that the largest int cannot
  // overflow.
  saveData.winVehicleIndex = WrapIndex(std::int64_t{saveData.winVehicleIndex} + 1, rules.finishTrackCount);
}

void SaveGameManager::DailyGiftSuggested() { saveData.lastDailySuggested = Now(); }

bool SaveGameManager::CanShowDailyGift() const {
  // Compares local dates, not hours: a gift suggested at 23:50 can show again at 00:10. If the
  // clock is set back, none shows until the date passes the saved one.
  return currentLevel >= 2 && Now().LocalDate() > saveData.lastDailySuggested.LocalDate();
}
