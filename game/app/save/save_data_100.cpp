/*
 * Converts the saved record to and from JSON by walking one field list, ForEachField, with a
 * reading or a writing visitor. The visitor hands each field to the ReadValue or WriteValue
 * overload that fits its type; a field listed with a range goes to the range-checked readers.
 * Readers report a wrong type by throwing, and FromJson turns the first such exception into its
 * error text.
 */
#include "game/app/save/save_data_100.h"

#include <fmt/format.h>

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/device/saved_integer.h"

namespace {

// The values a saved integer field may hold; one outside reads as the nearest inside.
struct SavedRange {
  std::int64_t min;
  std::int64_t max;
};
constexpr SavedRange ANY_INT{INT_MIN, INT_MAX};
constexpr SavedRange ANY_INT64{INT64_MIN, INT64_MAX};
constexpr SavedRange COUNT{0, INT_MAX};
constexpr SavedRange LEVEL{1, INT_MAX};

// The result lies within range, so callers can cast it to the field's type without losing bits:
// 3000000000 read into an int field arrives as 2147483647.
std::int64_t ReadInteger(const nlohmann::json& json, const std::string& what, SavedRange range) {
  const auto read = engine::ReadSavedInteger(json, range.min, range.max, "[SaveGameManager]: saved " + what);
  if (!read) throw std::invalid_argument(fmt::format("expected a number, found {}", json.type_name()));
  return *read;
}

// Field types that need more than nlohmann's own conversion.
void ReadValue(const nlohmann::json& json, const char*, engine::DateTime& value) {
  // get throws when the value is not a string, which FromJson reports just like a date that does
  // not parse.
  auto parsed = engine::DateTime::ParseIso8601(json.get<std::string>());
  if (!parsed) throw std::invalid_argument("not an ISO 8601 date-time: " + json.dump());
  value = *parsed;
}

template <std::integral T>
void ReadValue(const nlohmann::json& json, const char* name, T& value, SavedRange range) {
  value = static_cast<T>(ReadInteger(json, name, range));
}

void ReadValue(const nlohmann::json& json, const char* name, std::vector<int>& value, SavedRange range) {
  if (!json.is_array()) throw std::invalid_argument(fmt::format("expected a list, found {}", json.type_name()));
  std::vector<int> read;
  read.reserve(json.size());
  for (const auto& entry : json)
    read.push_back(static_cast<int>(ReadInteger(entry, name + std::string(" entry"), range)));
  // Assigned only after every entry has been read, so a bad entry leaves the old list whole.
  value = std::move(read);
}

template <class T>
void ReadValue(const nlohmann::json& json, const char*, T& value) {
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

// The one list of the record's fields, in order, for reading and writing alike;
// integer fields name the range they are read into.
template <class Record, class Visit>
void ForEachField(Record& r, Visit&& visit) {
  // Each name is the stored key: after a rename, older saves no longer match it and the field
  // falls back to its default.
  visit("level", r.level, LEVEL);
  visit("networth", r.networth, ANY_INT64);
  visit("cash", r.cash, ANY_INT64);
  visit("gameRated", r.gameRated);
  visit("negCollectsUnlocked", r.negCollectsUnlocked, ANY_INT);
  visit("posCollectsUnlocked", r.posCollectsUnlocked, ANY_INT);
  visit("collectiblePairsDiscovered", r.collectiblePairsDiscovered, ANY_INT);
  visit("negCollectible", r.negCollectible, ANY_INT);
  visit("posCollectible", r.posCollectible, ANY_INT);
  // Negative and oversized indexes pass here, since the pair and track counts are not known;
  // SaveGameManager::RepairRecord brings them into range.
  visit("unlocking", r.unlocking, ANY_INT);
  visit("idleEarnUpgrades", r.idleEarnUpgrades, COUNT);
  visit("startMoneyUpgrades", r.startMoneyUpgrades, COUNT);
  visit("lastIdleClaim", r.lastIdleClaim);
  visit("tripsToIsland", r.tripsToIsland, COUNT);
  visit("islandReachedFirstTime", r.islandReachedFirstTime);
  visit("chestRoomKeys", r.chestRoomKeys, COUNT);
  visit("items", r.items);
  visit("character", r.character, ANY_INT);
  visit("changedCharacter", r.changedCharacter);
  visit("soundOn", r.soundOn);
  visit("hapticsOn", r.hapticsOn);
  visit("winVehicleIndex", r.winVehicleIndex, ANY_INT);
  visit("lastDailySuggested", r.lastDailySuggested);
}

}  // namespace

SaveData100 SaveData100::New(const engine::DateTime& now) {
  SaveData100 record;
  // Dating both at now starts the idle clock at once and holds the first daily gift back until the
  // next local date.
  record.lastIdleClaim = now;
  record.lastDailySuggested = now;
  return record;
}

std::optional<SaveData100> SaveData100::FromJson(const nlohmann::json& stored, const SaveData100& defaults,
                                                 std::string& why) {
  // find on a JSON value that is not an object returns end, so without this check a list would
  // read as a clean record made of defaults.
  if (!stored.is_object()) {
    why = fmt::format("the record is {}, not an object", stored.type_name());
    return std::nullopt;
  }
  SaveData100 record = defaults;
  // An empty why also means "go on" in the loop below; text left over from the caller would make
  // it skip every field.
  why.clear();
  ForEachField(record, [&](const char* name, auto& value, auto... range) {
    const auto it = stored.find(name);
    if (!why.empty() || it == stored.end()) return;
    try {
      ReadValue(*it, name, value, range...);
    } catch (const std::exception& e) {
      why = fmt::format("saved field \"{}\" cannot be read: {}", name, e.what());
    }
  });
  if (!why.empty()) return std::nullopt;
  return record;
}

void to_json(nlohmann::json& json, const SaveData100& record) {
  // nlohmann's object keeps keys sorted; the field order lives in ForEachField.
  json = nlohmann::json::object();
  ForEachField(record, [&](const char* name, const auto& value, auto...) { WriteValue(json, name, value); });
}
