/*
 * Bakes glyphs into a texture the first time each is asked for. Glyph looks in its map, and on a
 * miss measures the glyph, lets Reserve find room, rasterises it and writes the pixels. Stored
 * positions are in pixels and survive a growing texture, since only its height changes; a
 * normalised v worked out before the growth does not.
 */
#include "engine/ui/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Doubles until twelve em widths fit or the limit is reached: 40 px needs 480 and stays at 512,
// 100 px needs 1200 and gets 2048.
int AtlasWidth(int pixelSize) {
  int width = FontAtlas::MIN_SIZE;
  while (width < pixelSize * 12 && width < FontAtlas::MAX_SIZE) width *= 2;
  return width;
}

}  // namespace

FontAtlas::FontAtlas(const stbtt_fontinfo& font, int pixelSize, float scale)
    : font_(font),
      pixelSize_(pixelSize),
      scale_(scale),
      texture_(std::make_shared<Texture>(AtlasWidth(pixelSize), MIN_SIZE, Rgba8{255, 255, 255, 0})) {}

FontAtlas::~FontAtlas() = default;

const AtlasGlyph* FontAtlas::Glyph(int glyphIndex) {
  if (const auto it = glyphs_.find(glyphIndex); it != glyphs_.end()) return &it->second;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&font_, glyphIndex, scale_, scale_, &x0, &y0, &x1, &y1);
  AtlasGlyph glyph;
  glyph.size = {std::max(0, x1 - x0), std::max(0, y1 - y0)};
  glyph.offset = {static_cast<float>(x0), static_cast<float>(-y0)};  // stb boxes run y down
  if (glyph.size.x > 0 && glyph.size.y > 0) {
    if (!Reserve(glyph.size, glyph.position)) {
      if (!fullLogged_) {
        Log::Warning("Font atlas at {} px is full; further glyphs are not drawn", pixelSize_);
        fullLogged_ = true;
      }
      // The failure is not cached, so the glyph is tried again on the next call.
      return nullptr;
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(glyph.size.x * glyph.size.y));
    stbtt_MakeGlyphBitmap(&font_, coverage.data(), glyph.size.x, glyph.size.y, glyph.size.x, scale_, scale_,
                          glyphIndex);
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    texture_->WriteRegion(glyph.position.x, glyph.position.y, glyph.size.x, glyph.size.y, rgba.data());
  }
  // Elements of an unordered_map keep their address when it rehashes, so pointers handed out
  // earlier stay valid.
  return &glyphs_.emplace(glyphIndex, glyph).first->second;
}

// Rows left to right, one pixel apart; the texture doubles in height when the rows run out.
bool FontAtlas::Reserve(IVec2 size, IVec2& at) {
  const int width = texture_->Width();
  // Counts a free pixel on both sides; a glyph too wide for an empty row would not fit at any
  // height.
  if (size.x + 2 > width) return false;
  if (cursor_.x + size.x + 1 > width) {
    cursor_ = {1, cursor_.y + rowHeight_ + 1};
    rowHeight_ = 0;
  }
  while (cursor_.y + size.y + 1 > texture_->Height()) {
    const int height = texture_->Height();
    if (height * 2 > MAX_SIZE) return false;
    // Reset gets a new size and fill colour, so the old pixels are copied out first and then put
    // back at the same coordinates.
    const std::vector<std::uint8_t> old = texture_->Pixels();
    texture_->Reset(width, height * 2, Rgba8{255, 255, 255, 0});
    texture_->WriteRegion(0, 0, width, height, old.data());
  }
  at = cursor_;
  cursor_.x += size.x + 1;
  rowHeight_ = std::max(rowHeight_, size.y);
  return true;
}

}  // namespace engine
