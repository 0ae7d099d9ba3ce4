#pragma once
// SaveLocation: the folder the saved game lives in, one per runtime. The app
// sets it from its data folder before the boot scene is loaded; tests point it
// at a temporary folder. Until set, it is the working directory.

#include <filesystem>

#include "engine/scene/runtime.h"

class SaveLocation final : public engine::RuntimeService {
 public:
  explicit SaveLocation(engine::Runtime&) {}
  static SaveLocation& Of(engine::Runtime& runtime) { return runtime.Service<SaveLocation>(); }

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};
