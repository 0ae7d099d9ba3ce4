#pragma once
// SaveData100: the one record of the saved game, stored under one key of the
// keyed save file and serialised by field name. The record has no version
// field; a field missing from a stored record keeps its new-record value.
// Date-times are written as ISO 8601 with the device's UTC offset.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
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
  /// missing keeps its default, one of the wrong type (or a date that does not
  /// parse) keeps it too and logs an error naming the field.
  static SaveData100 FromJson(const nlohmann::json& stored, const SaveData100& defaults);

  bool operator==(const SaveData100&) const = default;
};

void to_json(nlohmann::json& json, const SaveData100& record);
