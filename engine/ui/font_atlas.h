#pragma once
// FontAtlas: the glyphs of one font at one pixel size, packed in rows into a
// texture (white, coverage in alpha). The texture is wide enough for about a
// dozen glyphs a row (512 to 2048 pixels) and doubles in height as rows run
// out, up to 2048. Glyphs that no longer fit are logged once and not drawn.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/math.h"

struct stbtt_fontinfo;

namespace engine {

class Texture;

struct AtlasGlyph {
  IVec2 position{0};  // top-left pixel in the atlas
  IVec2 size{0};      // 0 for blank glyphs (space)
  /// Bitmap top-left relative to the pen on the baseline, in pixels, y up.
  Vec2 offset{0.0f};
};

class FontAtlas {
 public:
  static constexpr int MIN_SIZE = 512;
  static constexpr int MAX_SIZE = 2048;

  FontAtlas(const stbtt_fontinfo& font, int pixelSize, float scale);
  ~FontAtlas();

  int PixelSize() const { return pixelSize_; }
  /// The glyph, baked on first use; nullptr when the atlas is full.
  const AtlasGlyph* Glyph(int glyphIndex);
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

 private:
  bool Reserve(IVec2 size, IVec2& at);

  const stbtt_fontinfo& font_;
  int pixelSize_;
  float scale_;
  std::shared_ptr<Texture> texture_;
  std::unordered_map<int, AtlasGlyph> glyphs_;
  IVec2 cursor_{1, 1};
  int rowHeight_ = 0;
  bool fullLogged_ = false;
};

}  // namespace engine
