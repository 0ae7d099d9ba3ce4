/*
 * Resolves a sprite's texture and converts its pixel rectangle into world size and UVs. PixelRect
 * does the clipping, and WorldSize and UvRect both build on it, so geometry and UVs shrink
 * together.
 */
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& t) {
  t.Field<&Sprite::texturePath>("texturePath");
  t.Field<&Sprite::rect>("rect");
  t.Field<&Sprite::pivot>("pivot");
  t.Field<&Sprite::pixelsPerUnit>("pixelsPerUnit").Range(0.001, 1e6);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->SetTexture(std::move(texture));
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const { return texture_.Get(*this, texturePath); }

void Sprite::SetTexture(std::shared_ptr<Texture> texture) { texture_.Set(std::move(texture)); }

// Both corners are clamped, so a rectangle starting left of the image loses width: (-10, 0, 30,
// 64) on a 64 x 64 texture becomes (0, 0, 20, 64).
Vec4 Sprite::PixelRect() const {
  const std::shared_ptr<Texture>& texture = GetTexture();
  if (!texture) return Vec4(0.0f);
  const Vec2 size(texture->Width(), texture->Height());
  if (rect.z <= 0.0f || rect.w <= 0.0f) return {0.0f, 0.0f, size.x, size.y};
  const Vec2 topLeft = glm::clamp(Vec2(rect.x, rect.y), Vec2(0.0f), size);
  const Vec2 bottomRight = glm::clamp(Vec2(rect.x + rect.z, rect.y + rect.w), topLeft, size);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Vec2 Sprite::WorldSize() const {
  const Vec4 pixels = PixelRect();
  // The floor guards the division, since code can set pixelsPerUnit directly, outside the
  // reflected range.
  return Vec2(pixels.z, pixels.w) / std::max(pixelsPerUnit, 0.001f);
}

// For (0, 0, 20, 64) on 64 x 64 this gives (0, 0, 0.3125, 1).
Vec4 Sprite::UvRect() const {
  const std::shared_ptr<Texture>& texture = GetTexture();
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0.0f, 0.0f, 1.0f, 1.0f};
  const Vec4 pixels = PixelRect();
  const Vec2 size(texture->Width(), texture->Height());
  return {pixels.x / size.x, pixels.y / size.y, (pixels.x + pixels.z) / size.x, (pixels.y + pixels.w) / size.y};
}

}  // namespace engine
