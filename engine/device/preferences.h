#pragma once
// Preferences: the runtime's one preference store, the file "preferences.json"
// in the data folder. The app sets the folder before the first scene loads
// (tests point it at a temporary folder); until then it is the working
// directory. The store is read when first used after the folder is set, and
// written by Save, which the app shell calls when the application pauses and
// when it quits.

#include <filesystem>
#include <memory>

#include "engine/device/preference_store.h"
#include "engine/scene/runtime.h"

namespace engine {

class Preferences final : public RuntimeService {
 public:
  static constexpr const char* FILE_NAME = "preferences.json";

  explicit Preferences(Runtime&) {}
  static Preferences& Of(Runtime& runtime) { return runtime.Service<Preferences>(); }

  /// Moves the store to folder; unsaved changes of the previous store are written first.
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return folder_; }

  /// The store, read from the folder's file on first use.
  PreferenceStore& Store();

  /// Writes the store when it was used and changed; false (logged by the store) when the write failed.
  bool Save();

 private:
  std::filesystem::path folder_;
  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace engine
