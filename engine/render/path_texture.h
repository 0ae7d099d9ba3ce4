#pragma once
// A texture named by a content path, loaded on first use (and again when the
// path changes), unless one was set in code. The path is kept as given, so a
// frame that draws an already loaded texture builds no file path.

#include <memory>
#include <string>

namespace engine {

class Asset;
class Texture;

class PathTexture {
 public:
  /// The texture set in code, else the one loaded from the content path, found
  /// as the owner finds its content files (nullptr for an empty path or a file
  /// that does not load, logged once).
  const std::shared_ptr<Texture>& Get(const Asset& owner, const std::string& contentPath) const;
  /// Replaces the texture (nullptr: back to the path).
  void Set(std::shared_ptr<Texture> texture);

 private:
  mutable std::shared_ptr<Texture> texture_;
  mutable std::string loadedPath_;
  mutable bool loadTried_ = false;
  bool setInCode_ = false;
};

}  // namespace engine
