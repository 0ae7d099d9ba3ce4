/*
 * Turns the saved record into a JSON object and back. Both directions walk the same list in
 * ForEachField, which hands each field's stored name and a reference to a visitor; FromJson passes
 * a visitor that reads, to_json one that writes. Reading starts from a copy of the defaults, and a
 * field that fails to convert is logged and skipped, so one bad entry does not cost the rest of
 * the record.
 */
#include "game/app/save/save_data_100.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"

namespace {

// Field types that need more than nlohmann's own conversion.
void ReadValue(const nlohmann::json& json, engine::DateTime& value) {
  auto parsed = engine::DateTime::ParseIso8601(json.get<std::string>());
  if (!parsed) throw std::invalid_argument("not an ISO 8601 date-time: " + json.dump());
  value = *parsed;
}

template <class T>
void ReadValue(const nlohmann::json& json, T& value) {
  // Converts into a local first, so a list that throws halfway, such as one with a string among
  // its numbers, leaves value at its default.
  T read = json.get<T>();
  value = std::move(read);
}

void WriteValue(nlohmann::json& json, const char* name, const engine::DateTime& value) {
  json[name] = value.ToIso8601();
}

template <class T>
void WriteValue(nlohmann::json& json, const char* name, const T& value) {
  json[name] = value;
}

template <class T>
void ReadField(const nlohmann::json& stored, const char* name, T& value) {
  const auto it = stored.find(name);
  if (it == stored.end()) return;
  try {
    ReadValue(*it, value);
  } catch (const std::exception& e) {
    engine::Log::Error("[SaveGameManager]: saved field \"{}\" cannot be read, using its default: {}", name, e.what());
  }
}

// The one list of the record's fields, in order, for reading and writing alike.
template <class Record, class Visit>
void ForEachField(Record& r, Visit&& visit) {
  // These strings are the keys in existing save files. Renaming one makes ReadField miss the
  // stored value and keep the default.
  visit("level", r.level);
  visit("networth", r.networth);
  visit("cash", r.cash);
  visit("gameRated", r.gameRated);
  visit("negCollectsUnlocked", r.negCollectsUnlocked);
  visit("posCollectsUnlocked", r.posCollectsUnlocked);
  visit("collectiblePairsDiscovered", r.collectiblePairsDiscovered);
  visit("negCollectible", r.negCollectible);
  visit("posCollectible", r.posCollectible);
  visit("unlocking", r.unlocking);
  visit("idleEarnUpgrades", r.idleEarnUpgrades);
  visit("startMoneyUpgrades", r.startMoneyUpgrades);
  visit("lastIdleClaim", r.lastIdleClaim);
  visit("tripsToIsland", r.tripsToIsland);
  visit("islandReachedFirstTime", r.islandReachedFirstTime);
  visit("chestRoomKeys", r.chestRoomKeys);
  visit("items", r.items);
  visit("character", r.character);
  visit("changedCharacter", r.changedCharacter);
  visit("soundOn", r.soundOn);
  visit("hapticsOn", r.hapticsOn);
  visit("winVehicleIndex", r.winVehicleIndex);
  visit("lastDailySuggested", r.lastDailySuggested);
}

}  // namespace

SaveData100 SaveData100::New(const engine::DateTime& now) {
  SaveData100 record;
  record.lastIdleClaim = now;
  record.lastDailySuggested = now;
  return record;
}

SaveData100 SaveData100::FromJson(const nlohmann::json& stored, const SaveData100& defaults) {
  SaveData100 record = defaults;
  // On a non-object, find reports every key as missing, so without this test the whole record
  // would fall back to defaults with nothing logged.
  if (!stored.is_object()) {
    engine::Log::Error("[SaveGameManager]: the saved record is not an object, using a new one");
    return record;
  }
  ForEachField(record, [&](const char* name, auto& value) { ReadField(stored, name, value); });
  return record;
}

void to_json(nlohmann::json& json, const SaveData100& record) {
  // nlohmann's object keeps keys sorted; the field order lives in ForEachField.
  json = nlohmann::json::object();
  ForEachField(record, [&](const char* name, const auto& value) { WriteValue(json, name, value); });
}
