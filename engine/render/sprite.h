#pragma once
// Sprite: a rectangle of a texture with a pivot and a scale from pixels to
// world units. A data asset shared by sprite renderers (and UI images).

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/path_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

class Sprite final : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& t);

  /// A sprite showing the whole texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  /// Image file ("" when the texture is set in code), loaded on first use: a content path
  /// (Asset::ContentFile).
  std::string texturePath;
  /// x, y (top-left, pixels), width, height; a zero width or height takes the whole texture.
  Vec4 rect{0.0f};
  /// 0..1 within the rectangle, (0, 0) bottom-left: the point placed at the renderer's origin.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100.0f;

  /// nullptr when there is none or it cannot be read (logged once per path).
  const std::shared_ptr<Texture>& GetTexture() const;
  void SetTexture(std::shared_ptr<Texture> texture);

  /// The rectangle in pixels, clipped to the texture (zero size without a texture).
  Vec4 PixelRect() const;
  /// Width and height in world units.
  Vec2 WorldSize() const;
  /// The rectangle in texture UVs as DrawList2D uses them (v = 0 at the top row):
  /// left u, top v, right u, bottom v. The whole texture without one.
  Vec4 UvRect() const;

 private:
  PathTexture texture_;
};

}  // namespace engine
