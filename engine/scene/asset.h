#pragma once
// Data assets: authored data shared by reference for the whole process
// (tuning, catalogues, observable values). Loaded by engine/assets.

#include <string>

#include "engine/core/object.h"

namespace engine {

class Asset : public Object {
 public:
  /// The resource path the asset was loaded from ("" for assets made in code).
  const std::string& ResourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }

  /// Runs once after every field was loaded and every reference resolved.
  virtual void OnLoaded() {}

 private:
  std::string resourcePath_;
};

}  // namespace engine
