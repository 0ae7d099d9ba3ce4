#pragma once
// Data assets: authored data shared by reference for the whole process
// (tuning, catalogues, observable values). Loaded by engine/assets.

#include <filesystem>
#include <string>

#include "engine/core/object.h"

namespace engine {

/// A file named by a content path ("fonts/DejaVuSans.ttf"): inside the content folder root, or
/// as given when it is absolute or there is no root.
inline std::filesystem::path ResolveContentPath(const std::filesystem::path& root, const std::string& contentPath) {
  const std::filesystem::path path(contentPath);
  return path.is_absolute() || root.empty() ? path : root / path;
}

class Asset : public Object {
 public:
  /// The resource path the asset was loaded from ("" for assets made in code).
  const std::string& ResourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }
  /// The content folder the asset was loaded from ("" for assets made in code).
  const std::filesystem::path& ContentRoot() const { return contentRoot_; }
  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
  /// The file a content path in one of the asset's fields names (ResolveContentPath in ContentRoot()).
  std::filesystem::path ContentFile(const std::string& contentPath) const {
    return ResolveContentPath(contentRoot_, contentPath);
  }

  /// Runs once after every field was loaded and every reference resolved.
  virtual void OnLoaded() {}

 private:
  std::string resourcePath_;
  std::filesystem::path contentRoot_;
};

}  // namespace engine
