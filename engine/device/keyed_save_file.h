#pragma once
// A keyed save file: one JSON document of typed values by top-level key,
// read once at open and written back whole by Sync.
//
// Safety rules:
// - Sync writes crash-safely (engine/device/atomic_file.h), and keeps the last
//   file that read cleanly as "<name>.bak", written the same crash-safe way.
// - "Reads cleanly" means the file parses as a JSON object and the caller's
//   check (given to Open) accepts it: the file knows JSON, the caller knows its
//   records. The backup is only ever a copy of a file that read cleanly.
// - A file that exists but does not read cleanly is never overwritten: it is set
//   aside under a new name, and the backup is restored when it reads cleanly.
//   Either way an error line says what happened, and the game takes the
//   first-run path when nothing could be restored.
// - Keys this build does not know (not stored since Open) are written back
//   unchanged, up to UNKNOWN_KEYS_LIMIT bytes of the written file in all; a key
//   that would take them past it is dropped with a warning, so a damaged or
//   hostile key cannot grow the file without bound.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/device/atomic_file.h"

namespace engine {

class KeyedSaveFile {
 public:
  enum class OpenResult {
    Fresh,     // no file: first run
    Loaded,    // the file read cleanly
    Restored,  // the file did not read cleanly; the backup was restored
    SetAside,  // the file did not read cleanly and neither did the backup: starting fresh
  };

  /// Why a parsed document does not read cleanly, or empty when it does.
  using DocumentCheck = std::function<std::string(const nlohmann::json& document)>;

  /// What the keys this build does not know may add to the written file, in all (indented, as written).
  /// Our own records are a few kilobytes; a megabyte leaves a newer build ample room.
  static constexpr std::size_t UNKNOWN_KEYS_LIMIT = 1024 * 1024;

  explicit KeyedSaveFile(std::filesystem::path path);

  /// Reads the file. check, when given, is asked about the file and, when that fails, about the backup;
  /// the document kept is the last one it accepted.
  OpenResult Open(const DocumentCheck& check = {});
  const std::filesystem::path& Path() const { return path_; }

  bool HasKey(const std::string& key) const { return document_.contains(key); }
  /// The stored value converted to T, or none when absent or of another shape (logged).
  template <class T>
  std::optional<T> Load(const std::string& key) const;
  template <class T>
  void Store(const std::string& key, const T& value) {
    document_[key] = value;
    storedKeys_.insert(key);
  }
  void Delete(const std::string& key) { document_.erase(key); }

  /// Writes the document. On failure the files on disk and the document in memory are kept,
  /// and the result says why (nothing is logged here: the caller reports it once).
  [[nodiscard]] WriteResult Sync();

 private:
  void DropOversizedUnknownKeys();

  std::filesystem::path path_;
  std::filesystem::path backup_;
  nlohmann::json document_ = nlohmann::json::object();
  /// The text of the file on disk when it read cleanly at Open or was written by Sync: the next backup.
  std::optional<std::string> lastGoodText_;
  std::set<std::string> storedKeys_;
  bool unknownKeysChecked_ = false;
};

void LogSaveValueError(const std::string& file, const std::string& key, const std::string& what);

template <class T>
std::optional<T> KeyedSaveFile::Load(const std::string& key) const {
  auto it = document_.find(key);
  if (it == document_.end()) return std::nullopt;
  try {
    return it->template get<T>();
  } catch (const nlohmann::json::exception& e) {
    LogSaveValueError(path_.string(), key, e.what());
    return std::nullopt;
  }
}

}  // namespace engine
