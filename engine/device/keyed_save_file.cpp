#include "engine/device/keyed_save_file.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/device/atomic_file.h"

namespace engine {

namespace fs = std::filesystem;

KeyedSaveFile::KeyedSaveFile(fs::path path) : path_(std::move(path)) {}

std::optional<nlohmann::json> KeyedSaveFile::Parse(const fs::path& file) const {
  const auto text = ReadWholeFile(file);
  if (!text) return std::nullopt;
  nlohmann::json parsed = ParseJson(*text);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

KeyedSaveFile::OpenResult KeyedSaveFile::Open() {
  document_ = nlohmann::json::object();
  std::error_code ec;
  if (!fs::exists(path_, ec)) return OpenResult::Fresh;
  if (auto parsed = Parse(path_)) {
    document_ = std::move(*parsed);
    return OpenResult::Loaded;
  }
  const fs::path backup = path_.string() + ".bak";
  const auto aside = SetFileAside(path_);
  if (auto restored = Parse(backup)) {
    Log::Error("{} is corrupt{}; restored the last good copy", path_.string(),
               aside ? " (kept as " + aside->filename().string() + ")" : std::string());
    document_ = std::move(*restored);
    return OpenResult::Restored;
  }
  Log::Error("{} is corrupt{}; starting with a new save", path_.string(),
             aside ? " (kept as " + aside->filename().string() + ")" : std::string());
  return OpenResult::SetAside;
}

bool KeyedSaveFile::Sync() {
  std::error_code ec;
  const fs::path backup = path_.string() + ".bak";
  // The file on disk parsed when it was opened or written by us: keep it as the last good copy.
  if (fs::exists(path_, ec) && Parse(path_)) fs::copy_file(path_, backup, fs::copy_options::overwrite_existing, ec);
  return WriteFileAtomically(path_, document_.dump(2));
}

void LogSaveValueError(const std::string& file, const std::string& key, const std::string& what) {
  Log::Error("{}: value \"{}\" cannot be read: {}", file, key, what);
}

}  // namespace engine
