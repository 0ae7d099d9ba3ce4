/*
 * Caches one texture for a content path: Get loads again when the path changes, while Set
 * overrides the path or, given nullptr, hands control back to it.
 */
#include "engine/render/path_texture.h"

#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace engine {

const std::shared_ptr<Texture>& PathTexture::Get(const Asset& owner, const std::string& contentPath) const {
  if (setInCode_) return texture_;
  // A load that failed counts as tried too, so a missing file is not retried each frame.
  if (loadTried_ && loadedPath_ == contentPath) return texture_;
  loadTried_ = true;
  loadedPath_ = contentPath;
  texture_ = contentPath.empty() ? nullptr : Texture::Load(owner.ContentFile(contentPath).string());
  return texture_;
}

void PathTexture::Set(std::shared_ptr<Texture> texture) {
  setInCode_ = texture != nullptr;
  texture_ = std::move(texture);
  loadTried_ = false;
}

}  // namespace engine
