#include "engine/device/keyed_save_file.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/device/json_written_size.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CleanRead {
  std::string text;
  nlohmann::json document;
};

// The file's text and document when it reads cleanly; otherwise none, and why not.
std::optional<CleanRead> ReadCleanly(const fs::path& file, const KeyedSaveFile::DocumentCheck& check,
                                     std::string& why) {
  auto text = ReadWholeFile(file);
  if (!text) {
    why = "it cannot be read";
    return std::nullopt;
  }
  std::string parseError;
  nlohmann::json parsed = ParseJson(*text, &parseError);
  if (parsed.is_discarded() || !parsed.is_object()) {
    why = parsed.is_discarded() ? "it " + parseError : "not a JSON object";
    return std::nullopt;
  }
  if (check) why = check(parsed);
  if (!why.empty()) return std::nullopt;
  return CleanRead{std::move(*text), std::move(parsed)};
}

}  // namespace

KeyedSaveFile::KeyedSaveFile(fs::path path) : path_(std::move(path)), backup_(path_.string() + ".bak") {}

KeyedSaveFile::OpenResult KeyedSaveFile::Open(const DocumentCheck& check) {
  document_ = nlohmann::json::object();
  lastGoodText_.reset();
  storedKeys_.clear();
  unknownKeysChecked_ = false;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return OpenResult::Fresh;
  std::string why;
  if (auto read = ReadCleanly(path_, check, why)) {
    document_ = std::move(read->document);
    lastGoodText_ = std::move(read->text);
    return OpenResult::Loaded;
  }
  const auto aside = SetFileAside(path_);
  const std::string kept = aside ? " (kept as " + aside->filename().string() + ")" : std::string();
  std::string backupWhy;
  if (auto restored = ReadCleanly(backup_, check, backupWhy)) {
    Log::Error("{} is corrupt: {}{}; restored the last good copy", path_.string(), why, kept);
    document_ = std::move(restored->document);
    return OpenResult::Restored;
  }
  Log::Error("{} is corrupt: {}{}; starting with a new save", path_.string(), why, kept);
  return OpenResult::SetAside;
}

WriteResult KeyedSaveFile::Sync() {
  DropOversizedUnknownKeys();
  // The file on disk becomes the backup before it is replaced, and only when it read cleanly
  // (lastGoodText_ is none after a restore or a fresh start: the backup is left as it is).
  const WriteResult backup = lastGoodText_ ? WriteFileAtomically(backup_, *lastGoodText_) : WriteResult{};
  std::string text = document_.dump(2);
  WriteResult saved = WriteFileAtomically(path_, text);
  if (!saved.Ok()) return saved;  // whatever stopped the backup is reported with it
  if (!backup.Ok())
    Log::Warning("{}: saved, but the last good copy was not refreshed: {}", path_.string(), backup.error);
  lastGoodText_ = std::move(text);
  return saved;
}

// Unknown keys are measured once, at the first Sync: later they only ever leave (Store, Delete).
void KeyedSaveFile::DropOversizedUnknownKeys() {
  if (unknownKeysChecked_) return;
  unknownKeysChecked_ = true;
  std::size_t left = UNKNOWN_KEYS_LIMIT;
  for (auto it = document_.begin(); it != document_.end();) {
    if (storedKeys_.contains(it.key())) {
      ++it;
      continue;
    }
    const std::size_t size = IndentedJsonSize(it.key(), it.value(), 1, left);
    if (size <= left) {
      left -= size;
      ++it;
      continue;
    }
    Log::Warning(
        "{}: key \"{}\" is not one this build uses and would take its unknown keys past {} bytes; "
        "it is not written back",
        path_.string(), it.key(), UNKNOWN_KEYS_LIMIT);
    it = document_.erase(it);
  }
}

// Kept out of the Load template so that the header needs no logging include.
void LogSaveValueError(const std::string& file, const std::string& key, const std::string& what) {
  Log::Error("{}: value \"{}\" cannot be read: {}", file, key, what);
}

}  // namespace engine
