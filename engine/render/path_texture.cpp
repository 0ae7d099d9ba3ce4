/*
 * Caches the texture of the last path, a failed load included; Set overrides the path, and
 * Set(nullptr) makes the next Get load from it again.
 */
#include "engine/render/path_texture.h"

#include "engine/render/texture.h"

namespace engine {

const std::shared_ptr<Texture>& PathTexture::Get(const std::string& path) const {
  if (setInCode_) return texture_;
  if (loadTried_ && loadedPath_ == path) return texture_;
  loadTried_ = true;
  loadedPath_ = path;
  texture_ = path.empty() ? nullptr : Texture::Load(path);
  return texture_;
}

void PathTexture::Set(std::shared_ptr<Texture> texture) {
  setInCode_ = texture != nullptr;
  texture_ = std::move(texture);
  loadTried_ = false;
}

}  // namespace engine
