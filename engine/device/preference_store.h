#pragma once
// The platform's preference store: integers, floats and strings by key, kept
// in one JSON file under the data folder and written crash-safely on Save
// (engine/device/atomic_file.h). A key holds one type at a time; setting
// another type replaces it. A file that does not read cleanly is never
// overwritten: it is set aside under a new name first (logged).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  /// Reads the file when it exists. One that does not parse is set aside and the store starts empty; one
  /// with entries of the wrong type is set aside too, keeping the entries that read. An int stored out of
  /// the int range reads as the nearest int (engine/device/saved_integer.h). Both logged.
  explicit PreferenceStore(std::filesystem::path path);

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes the store when it changed. False, with one error line, when the write failed: the file on
  /// disk is kept and the changes stay to be written by the next Save.
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;
  void Set(const std::string& key, Value value);

  std::filesystem::path path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace engine
