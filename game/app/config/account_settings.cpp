/*
 * Loads string settings from a JSON file into a map and looks them up by key.
 */
#include "game/app/config/account_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/device/atomic_file.h"

bool AccountSettings::Load(const std::filesystem::path& file) {
  const auto text = engine::ReadWholeFile(file);
  if (!text) {
    engine::Log::Error("{}: account settings cannot be read", file.string());
    return false;
  }
  const nlohmann::json document = engine::ParseJson(*text);
  if (document.is_discarded() || !document.is_object()) {
    engine::Log::Error("{}: account settings must be a JSON object of strings", file.string());
    return false;
  }
  // A value of another type is logged and skipped while the rest still load, so the result stays
  // true. Loading again overwrites the keys it finds and keeps earlier ones the file lacks.
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      engine::Log::Error("{}: account setting \"{}\" must be a string", file.string(), key);
    }
  }
  return true;
}

std::string AccountSettings::Get(std::string_view key) const {
  const auto it = values_.find(std::string(key));
  return it == values_.end() ? std::string() : it->second;
}
