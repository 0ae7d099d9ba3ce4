/*
 * Turns an image's settings into coloured quads. Paint packs them into an ImageShape, has
 * BuildImageQuads work out the geometry, and passes each quad on with the tinted colour and the
 * sprite's texture, if there is one. Animation reaches fillAmount through its own id, while other
 * names and ids fall through to Graphic.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& t) {
  t.Base<Graphic>();
  t.Field<&Image::sprite>("sprite");
  t.Field<&Image::type>("type");
  t.Field<&Image::sliceBorder>("sliceBorder");
  t.Field<&Image::fillMethod>("fillMethod");
  t.Field<&Image::fillOrigin>("fillOrigin");
  t.Field<&Image::fillAmount>("fillAmount").Range(0, 1);
  t.Field<&Image::fillClockwise>("fillClockwise");
}

void Image::SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

namespace {
constexpr int FILL_AMOUNT = 100;  // past the Graphic's ids
}  // namespace

int Image::FindAnimatedProperty(std::string_view name) const {
  return name == "fillAmount" ? FILL_AMOUNT : Graphic::FindAnimatedProperty(name);
}

float Image::GetAnimatedProperty(int id) const {
  return id == FILL_AMOUNT ? fillAmount : Graphic::GetAnimatedProperty(id);
}

void Image::SetAnimatedProperty(int id, float value) {
  if (id == FILL_AMOUNT) {
    SetFillAmount(value);
  } else {
    Graphic::SetAnimatedProperty(id, value);
  }
}

void Image::Paint(UiPainter& painter) {
  std::shared_ptr<const Texture> texture;
  Vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
  ImageShape shape{type, fillMethod, fillOrigin, fillAmount, fillClockwise, sliceBorder, Vec2(0.0f)};
  if (sprite && sprite->GetTexture()) {
    texture = sprite->GetTexture();
    uv = sprite->UvRect();
    const Vec4 pixels = sprite->PixelRect();
    shape.spritePixels = {pixels.z, pixels.w};
  } else if (type == ImageType::Sliced) {
    // Changes only the local shape; the type field stays Sliced, so a sprite assigned later is
    // sliced.
    shape.type = ImageType::Simple;  // nothing to slice
  }
  // BuildImageQuads appends, so last frame's quads must go first; clearing keeps the vector's
  // capacity.
  quads_.clear();
  BuildImageQuads(shape, Rect().LocalRect(), uv, quads_);
  const Color colour = DrawnColor();
  for (const UiQuad& quad : quads_) painter.Add(quad, colour, texture);
}

}  // namespace engine
