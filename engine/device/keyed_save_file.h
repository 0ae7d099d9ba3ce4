#pragma once
// A keyed save file: one JSON document of typed values by top-level key,
// read once at open and written back whole by Sync.
//
// Safety rules:
// - Sync writes crash-safely (engine/device/atomic_file.h) and keeps the
//   previous good file as "<name>.bak".
// - Keys this build does not know are kept and written back unchanged.
// - A file that exists but does not parse is never overwritten: the backup is
//   restored when it parses; otherwise the file is set aside under a new name.
//   Either way an error line says what happened, and the game takes the
//   first-run path when nothing could be restored.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class KeyedSaveFile {
 public:
  enum class OpenResult {
    Fresh,     // no file: first run
    Loaded,    // the file parsed
    Restored,  // the file was corrupt; the backup was restored
    SetAside,  // the file was corrupt and no backup parsed: starting fresh
  };

  explicit KeyedSaveFile(std::filesystem::path path);

  OpenResult Open();
  const std::filesystem::path& Path() const { return path_; }

  bool HasKey(const std::string& key) const { return document_.contains(key); }
  /// The stored value converted to T, or none when absent or of another shape (logged).
  template <class T>
  std::optional<T> Load(const std::string& key) const;
  template <class T>
  void Store(const std::string& key, const T& value) {
    document_[key] = value;
  }
  void Delete(const std::string& key) { document_.erase(key); }

  /// Writes the document; false when the write failed (the old file is kept).
  bool Sync();

 private:
  std::optional<nlohmann::json> Parse(const std::filesystem::path& file) const;

  std::filesystem::path path_;
  nlohmann::json document_ = nlohmann::json::object();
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
