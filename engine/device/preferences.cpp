/*
 * Opens the preference store on first use and drops it when the folder changes, so the next use
 * reads the new folder's file.
 */
#include "engine/device/preferences.h"

namespace engine {

void Preferences::SetFolder(std::filesystem::path folder) {
  Save();
  store_.reset();
  folder_ = std::move(folder);
}

PreferenceStore& Preferences::Store() {
  if (!store_) store_ = std::make_unique<PreferenceStore>(folder_ / FILE_NAME);
  return *store_;
}

bool Preferences::Save() { return !store_ || store_->Save(); }

}  // namespace engine
