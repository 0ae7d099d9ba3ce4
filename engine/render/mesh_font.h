#pragma once
// MeshFont: the font of world-space text (TextMesh): a TrueType font baked at
// one pixel height into a texture atlas (white, coverage in alpha), covering
// Latin-1 (U+0020..U+00FF). Characters outside it are drawn as '?'. Text
// layout is in atlas pixels with y down.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct MeshGlyph {
  Vec4 uv{0.0f};      // left u, top v, right u, bottom v (v = 0 at the atlas's top row)
  Vec2 offset{0.0f};  // top-left corner relative to the pen on the baseline, pixels, y down
  Vec2 size{0.0f};    // pixels
  float advance = 0.0f;
};

struct MeshPlacedGlyph {
  Vec2 min{0.0f};  // top-left, pixels from the top-left of the first line, y down
  Vec2 max{0.0f};
  Vec4 uv{0.0f};
  int line = 0;
};

struct MeshTextLayout {
  std::vector<MeshPlacedGlyph> glyphs;
  std::vector<float> lineWidths;  // pen advance of each line, pixels
  float lineHeight = 0.0f;        // distance between baselines, pixels
  float Height() const { return lineHeight * static_cast<float>(lineWidths.size()); }
};

class MeshFont {
 public:
  /// nullptr (and an error log naming the path) when the file is missing or not a font.
  static std::shared_ptr<MeshFont> Load(const std::string& path, float pixelHeight = 64.0f);

  float PixelHeight() const { return pixelHeight_; }
  float Ascent() const { return ascent_; }
  float LineHeight() const { return lineHeight_; }
  const std::shared_ptr<Texture>& Atlas() const { return atlas_; }
  /// The glyph of a character, or nullptr when the atlas lacks it.
  const MeshGlyph* Find(char32_t character) const;

  /// Lays out UTF-8 text ('\n' starts a line; invalid bytes count as missing
  /// characters). lineSpacing scales the distance between lines.
  MeshTextLayout Layout(std::string_view utf8, float lineSpacing = 1.0f) const;

 private:
  static constexpr char32_t kFirst = 0x20;
  static constexpr char32_t kLast = 0xFF;

  float pixelHeight_ = 0.0f;
  float ascent_ = 0.0f;
  float lineHeight_ = 0.0f;
  std::vector<MeshGlyph> glyphs_;  // kFirst..kLast
  std::shared_ptr<Texture> atlas_;
};

}  // namespace engine
