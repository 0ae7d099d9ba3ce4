#pragma once
// Account settings: values that belong to the studio's accounts (the app-open
// ad units) and so stay out of the source. They live in
// "<content>/Settings/account.json", a JSON object of strings, and stand in as
// the built-in defaults of the matching remote keys.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/runtime.h"

class AccountSettings final : public engine::RuntimeService {
 public:
  explicit AccountSettings(engine::Runtime&) {}
  static AccountSettings& Of(engine::Runtime& runtime) { return runtime.Service<AccountSettings>(); }

  /// Reads the file; a missing or malformed file is logged and leaves the settings as they were.
  bool Load(const std::filesystem::path& file);
  /// The value of key, or "" when none was loaded.
  std::string Get(std::string_view key) const;

 private:
  std::unordered_map<std::string, std::string> values_;
};
