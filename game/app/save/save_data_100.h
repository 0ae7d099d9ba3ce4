#pragma once
// SaveData100: the one record of the saved game, stored under one key of the
// keyed save file and serialised by field name. The record has no version
// field; a field missing from a stored record keeps its new-record value.
// Date-times are written as ISO 8601 with the device's UTC offset.
//
// Reading is strict about types and lenient about ranges: a field of the wrong
// type means the record (and so the file) does not read cleanly, while a number
// outside its field's range is read as the nearest valid one with a warning
// (level from 1; cash and networth saturate to the int64 range; counts of
// upgrades, trips and keys from 0; the other integers to the int range).

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/meta/items/item_save.h"

struct SaveData100 {
  int level = 1;
  std::int64_t networth = 0;
  std::int64_t cash = 0;
  bool gameRated = false;
  std::vector<int> negCollectsUnlocked{0};
  std::vector<int> posCollectsUnlocked{0};
  std::vector<int> collectiblePairsDiscovered{0};
  int negCollectible = 0;
  int posCollectible = 0;
  int unlocking = 1;
  int idleEarnUpgrades = 0;
  int startMoneyUpgrades = 0;
  engine::DateTime lastIdleClaim;
  int tripsToIsland = 0;
  bool islandReachedFirstTime = false;
  int chestRoomKeys = 0;
  std::vector<ItemSave> items;
  int character = 0;
  bool changedCharacter = false;
  bool soundOn = true;
  bool hapticsOn = true;
  int winVehicleIndex = 0;
  engine::DateTime lastDailySuggested;

  /// The record of a first launch, both dates at now.
  static SaveData100 New(const engine::DateTime& now);

  /// Reads a stored record over defaults, field by field: a field that is
  /// missing keeps its default. None, with why naming the field, when the
  /// record is not an object or a field has the wrong type (or a date does
  /// not parse): such a record does not read cleanly.
  static std::optional<SaveData100> FromJson(const nlohmann::json& stored, const SaveData100& defaults,
                                             std::string& why);

  bool operator==(const SaveData100&) const = default;
};

void to_json(nlohmann::json& json, const SaveData100& record);
