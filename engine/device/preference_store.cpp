/*
 * Loads typed values from a JSON file into one map and writes them back in three sections, one per
 * type. The constructor reads the file once; after that the getters and setters touch only memory,
 * and dirty_ tells Save whether there is anything to write. Both ways of finding damage in the
 * file go through SetAside.
 */
#include "engine/device/preference_store.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/device/atomic_file.h"
#include "engine/device/saved_integer.h"

namespace engine {

namespace {

// The error is logged even when the file could not be moved; the line then just leaves out the new
// name. The text in what ends the line and tells what becomes of the preferences.
void SetAside(const std::filesystem::path& path, const char* what) {
  const auto aside = SetFileAside(path);
  Log::Error("{} is corrupt{}; {}", path.string(),
             aside ? " (kept as " + aside->filename().string() + ")" : std::string(), what);
}

}  // namespace

// File layout: {"ints": {...}, "floats": {...}, "strings": {...}}.
PreferenceStore::PreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
  const auto text = ReadWholeFile(path_);
  if (!text) return;
  const nlohmann::json doc = ParseJson(*text);
  // A missing section is valid and reads as empty. Each contains test must come before its lookup,
  // because operator[] on a const document needs the key to exist.
  const bool valid = !doc.is_discarded() && doc.is_object() && (!doc.contains("ints") || doc["ints"].is_object()) &&
                     (!doc.contains("floats") || doc["floats"].is_object()) &&
                     (!doc.contains("strings") || doc["strings"].is_object());
  if (!valid) {
    SetAside(path_, "preferences start empty");
    return;
  }
  const nlohmann::json ints = doc.value("ints", nlohmann::json::object());
  const nlohmann::json floats = doc.value("floats", nlohmann::json::object());
  const nlohmann::json strings = doc.value("strings", nlohmann::json::object());
  bool allRead = true;
  for (const auto& [key, value] : ints.items()) {
    // An integer outside the int range still counts as read: 3000000000 becomes 2147483647 and
    // does not cause the file to be set aside.
    const auto read = ReadSavedInteger(value, INT_MIN, INT_MAX, fmt::format("{}: int \"{}\"", path_.string(), key));
    if (read) values_[key] = static_cast<int>(*read);
    allRead = allRead && read;
  }
  for (const auto& [key, value] : floats.items()) {
    if (value.is_number()) values_[key] = value.get<float>();
    allRead = allRead && value.is_number();
  }
  for (const auto& [key, value] : strings.items()) {
    // A key found in several sections keeps the value read last, so a string replaces a float,
    // which replaces an int.
    if (value.is_string()) values_[key] = value.get<std::string>();
    allRead = allRead && value.is_string();
  }
  // Our writer never stores an entry of the wrong type: the file is damaged. It is set aside so the
  // next save cannot overwrite it, and the entries that did read are kept and written by that save.
  if (!allRead) {
    SetAside(path_, "the entries of the wrong type are dropped");
    // Without this, Save would see no change and write nothing, and the kept entries would be gone
    // at the next start.
    dirty_ = true;
  }
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  // There is no conversion between types: after SetFloat("x", 1.5f), GetInt("x", 7) returns 7. The
  // type test also keeps std::get from throwing.
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                : fallback;
}

void PreferenceStore::Set(const std::string& key, Value value) {
  // Assigning the variant drops a value of another type under the same key. The store counts as
  // changed even when the new value equals the old one.
  values_[key] = std::move(value);
  dirty_ = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the store unchanged, so it causes no write.
  if (values_.erase(key) > 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PreferenceStore::Save() {
  if (!dirty_) return true;
  nlohmann::json doc = {
      {"ints", nlohmann::json::object()}, {"floats", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
  for (const auto& [key, value] : values_) {
    std::visit(
        [&, &key = key](const auto& v) {  // named: clang 14 cannot capture a structured binding
          using V = std::decay_t<decltype(v)>;
          // The type held by the variant picks the section: a float 0.5 under "x" is written as
          // doc["floats"]["x"].
          const char* section = std::is_same_v<V, int> ? "ints" : std::is_same_v<V, float> ? "floats" : "strings";
          doc[section][key] = v;
        },
        value);
  }
  if (const WriteResult written = WriteFileAtomically(path_, doc.dump(2)); !written.Ok()) {
    Log::Error("Preferences not saved ({}); {} keeps the last saved ones", written.error, path_.filename().string());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
