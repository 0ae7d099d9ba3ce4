#pragma once
// SaveGameManager: everything the game keeps between launches and the rules
// on it. One record (SaveData100) under the key "SaveData100" of the keyed save
// file "savegame.json" in the runtime's SaveLocation folder. Other code changes
// cash, levels and collectibles only through its operations.
//
// Wiring: the asset fields below come from content (a missing one is replaced
// by a private asset, with a warning); rules, the collectible model counts,
// analytics and the attribution hook are set by the app before the object is
// activated, because start-up runs in the creation step.
//
// The file is written by SaveAndSync: on the first run, when the application
// pauses or quits, when a level ends (completed or failed), after an idle-earnings
// claim, after every item purchase or unlock (the manager is the catalogue's ItemLedger),
// after every change of the skin gallery, after every collectible unlock, after every
// city purchase (the manager is the city's CityLedger), and by ClearSave. Other changes
// stay in memory until then. The gallery's unlock record is kept under its own key, "MetaKit"
// (game/meta/kit/unlock_record.h), the city under "CityMap" (game/meta/city/city_map_record.h);
// a save without either loads with an empty record. A failed write (full disk, read-only folder) logs one error line
// and returns false; the file on disk, its backup and the record in memory are kept, and the game carries on.
//
// A stored record that does not read cleanly (not an object, a field of the
// wrong type) makes the whole file corrupt: it is set aside and the backup is
// restored when that reads cleanly (engine/device/keyed_save_file.h). Numbers
// out of their field's range read as the nearest valid value (save_data_100.h).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/device/keyed_save_file.h"
#include "engine/scene/reflection.h"
#include "game/app/main/level_type.h"
#include "game/app/save/cash_currency.h"
#include "game/app/save/save_data_100.h"
#include "game/app/save/save_rules.h"
#include "game/app/save/upgrade_type.h"
#include "game/framework/ads/pelko_analytics.h"
#include "game/framework/core/singleton.h"
#include "game/framework/core/value_assets.h"
#include "game/meta/city/city_ledger.h"
#include "game/meta/city/city_map_record.h"
#include "game/meta/items/character_skin.h"
#include "game/meta/items/item_ledger.h"
#include "game/meta/items/meta_data.h"
#include "game/meta/items/player_inventory.h"
#include "game/meta/kit/skin_gallery.h"

class SaveGameManager final : public PelkoBase::Singleton<SaveGameManager>,
                              public ItemLedger,
                              public PelkoBase::Meta::CityLedger {
 public:
  static constexpr const char* FILE_NAME = "savegame.json";
  /// The key of the kit's unlock record in the file.
  static constexpr const char* META_KIT_TAG = "MetaKit";
  /// The key of the city's record in the file.
  static constexpr const char* CITY_MAP_TAG = "CityMap";
  /// Idle earnings are claimable only once this long after the last claim.
  static constexpr std::chrono::minutes IDLE_CLAIM_DELAY{30};

  static void Describe(engine::TypeBuilder<SaveGameManager>& t);

  // ---- Wiring (before activation) ---------------------------------------------
  void SetRules(SaveRules value) { rules = std::move(value); }
  const SaveRules& Rules() const { return rules; }
  /// The model counts of the positive and negative collectible pickups.
  void SetCollectibleModelCounts(int positive, int negative);
  /// The analytics facade; none skips the reports. It must outlive the manager.
  void SetAnalytics(PelkoBase::PelkoAnalytics* value) { analytics = value; }
  /// Called with the level type when a normal level is completed, before Level advances.
  void SetAttributionLevelHook(std::function<void(LevelType)> hook) { attributionLevelHook = std::move(hook); }

  // ---- Properties -----------------------------------------------------------------
  /// The level on screen (copied from Level at load, when a level is created and by SetLevel).
  int CurrentLevel() const { return currentLevel; }
  /// The saved next level, advanced as soon as a normal level is completed.
  int Level() const { return saveData.level; }
  std::int64_t Networth() const { return saveData.networth; }
  std::int64_t Cash() const override { return saveData.cash; }
  int UnlockingIndex() const { return saveData.unlocking; }
  int TripsToIsland() const { return saveData.tripsToIsland; }
  int ChestRoomKeys() const { return chestRoomKeys->Value(); }
  PlayerInventory& Inventory() override { return inventory; }
  const PlayerInventory& Inventory() const override { return inventory; }
  /// The skin gallery over the saved unlock record.
  SkinGallery& Gallery() { return gallery; }
  const SkinGallery& Gallery() const { return gallery; }
  /// The saved city (its buildings' unlock and upgrade state).
  PelkoBase::Meta::CityMapRecord& CityRecord() override { return cityRecord; }
  /// The remote city economy (1 is the first price table).
  int CityBuilderEconomy() const override;
  int WinVehicleIndex() const { return saveData.winVehicleIndex; }
  bool SoundOn() const { return saveData.soundOn; }
  void SetSoundOn(bool on) { saveData.soundOn = on; }
  bool HapticsOn() const { return saveData.hapticsOn; }
  void SetHapticsOn(bool on) { saveData.hapticsOn = on; }
  /// The record in memory (the values the inventory, keys and collectibles mirror are copied in at save).
  const SaveData100& SaveData() const { return saveData; }

  // ---- Levels -----------------------------------------------------------------------
  void SetLevel(int level);
  void OnLevelCreated(LevelType type);
  void OnLevelStarted(LevelType type);
  /// Normal: reports the level completed, runs the attribution hook, advances Level, saves.
  void OnLevelDone(LevelType type);
  /// Normal: reports the level failed, saves.
  void OnLevelFailed(LevelType type);

  // ---- Cash and keys ------------------------------------------------------------------
  void MoneyCollected(int amount);
  /// No lower bound: cash may go negative.
  void DecreaseCash(int amount) override;
  void SetCash(std::int64_t cash);
  void ChestRoomKeyCollected();
  bool CanCollectChestRoomKeys() const;

  // ---- Rating ----------------------------------------------------------------------------
  bool WantsToShowRateOverlay() const;
  void OnGameRated() { saveData.gameRated = true; }

  // ---- The file ---------------------------------------------------------------------------
  /// Copies the mirrors into the record, stores it and writes the file. False (logged)
  /// when the write failed: the file on disk and the record in memory are both kept.
  bool SaveAndSync() override;
  /// Replaces the record by a new one, resets the inventory, keys, collectibles, cash
  /// and CurrentLevel to match, and writes the file. False when the write failed.
  bool ClearSave();

  // ---- Collectible pairs --------------------------------------------------------------------
  /// The smaller of the two pickups' model counts (0 when unset).
  int TotalCollectPairs() const;
  void UnlockCollectibles();
  int FindNextCollectibleToUnlock();
  bool HasCollectibleToUnlock() const { return saveData.unlocking > 0; }
  bool IsCollectiblePairDiscovered(int index) const;
  bool IsPositiveCollectibleUnlocked(int index) const;
  bool IsNegativeCollectibleUnlocked(int index) const;
  bool IsUnlocked(int index) const {
    return IsPositiveCollectibleUnlocked(index) && IsNegativeCollectibleUnlocked(index);
  }
  void UnlockNegativeCollectible(int index);
  void UnlockPositiveCollectible(int index);

  // ---- Idle earnings and upgrades -------------------------------------------------------------
  bool HasIdleEarningsToClaim() const;
  /// Curve value times the hours since the last claim, rounded half to even; saturates at the int range.
  int GetIdleEarnings() const;
  /// Banks amount, restarts the idle clock and writes the file.
  void ClaimIdleEarnings(int amount);
  int GetUpgradesBought(UpgradeType type) const;
  /// The price curve at the count bought, rounded half to even; saturates at the int range.
  int GetUpgradePrice(UpgradeType type) const;
  void BuyUpgrade(UpgradeType type, bool paidWithCash);
  void ResetUpgrade(UpgradeType type);
  int GetStartMoney() const;

  // ---- Character ------------------------------------------------------------------------------------
  /// The chosen character once chosen; before that 1 (female) when the remote config says so, else 0.
  int GetCurrentCharacterIndex() const;
  void ChangeGender();
  bool IsMale() const { return GetCurrentCharacterIndex() == 0; }
  bool IsFemale() const { return GetCurrentCharacterIndex() == 1; }
  std::string GetCharacterName() const { return IsFemale() ? "Female" : "Male"; }
  /// The female or the male template, by the current character index.
  std::shared_ptr<CharacterSkin> GetCurrentCharacterTemplate() const;
  /// The entry of the male (female) skins' list at the gallery's selection in it; none without
  /// the list (SaveRules) or when the entry is no CharacterSkin.
  std::shared_ptr<CharacterSkin> GetCurrentMaleTemplate() const;
  std::shared_ptr<CharacterSkin> GetCurrentFemaleTemplate() const;
  /// The gallery's selection index in the hat list: 0 no hat, k + 1 the character's k-th hat; 0
  /// without the list.
  int GetCurrentHatIndex() const;

  // ---- Island and daily gift ----------------------------------------------------------------------
  void OnTripToIslandStarted() { ++saveData.tripsToIsland; }
  void OnReachedIsland();
  void DailyGiftSuggested();
  bool CanShowDailyGift() const;

  // ---- Application messages --------------------------------------------------------------------------
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // ---- Content fields ----------------------------------------------------------------------------------
  std::shared_ptr<CashCurrency> cashCurrency;
  std::shared_ptr<PelkoBase::IntValue> currentNegativeCollectible;
  std::shared_ptr<PelkoBase::IntValue> currentPositveCollectible;
  std::shared_ptr<PelkoBase::IntValue> chestRoomKeys;
  std::shared_ptr<MetaData> metaData;
  int levelForFirstRate = 2;
  int levelBetweenRates = 10;
  std::string saveData100Tag = "SaveData100";

 protected:
  void OnAwake() override;

 private:
  engine::DateTime Now() const;
  std::shared_ptr<CharacterSkin> SelectedSkin(const std::shared_ptr<UnlockableType>& list) const;
  void EnsureAssets();
  void RepairRecord();
  void OnCashCurrencyChanged(std::int64_t cash) { saveData.cash = cash; }
  float RemoteItemPriceMultiplier() const override;
  void OnGalleryUnlocked(const UnlockableAsset&) { SaveAndSync(); }
  void OnGallerySelectionChanged(const UnlockableType&, const UnlockableAsset&, int) { SaveAndSync(); }

  SaveRules rules;
  int positiveModelCount = 0;
  int negativeModelCount = 0;
  PelkoBase::PelkoAnalytics* analytics = nullptr;
  std::function<void(LevelType)> attributionLevelHook;

  PlayerInventory inventory;
  SkinGallery gallery;
  PelkoBase::Meta::CityMapRecord cityRecord;
  SaveData100 saveData;
  std::unique_ptr<engine::KeyedSaveFile> file;
  int currentLevel = 1;
  engine::ScopedConnection cashChanged;  // the saved cash follows the currency
  engine::ScopedConnection galleryUnlocked;
  engine::ScopedConnection gallerySelectionChanged;
};
