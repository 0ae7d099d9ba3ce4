#pragma once
// Font: a TrueType font for UI text. Metrics are exact at any size, so text
// layout, wrapping and best fit work headless; glyph bitmaps are baked into
// one atlas texture per pixel size on first use, for drawing.
//
// Sizes are em sizes in the caller's units (canvas units for UI text).
// Content names the file in the field "file", a content path (Asset::ContentFile);
// a file that cannot be read or
// is not a font is logged and leaves the font empty: empty fonts measure 0
// and draw nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

struct stbtt_fontinfo;

namespace engine {

class FontAtlas;

class Font final : public Asset {
 public:
  static void Describe(TypeBuilder<Font>& t);

  /// Larger text is drawn from glyphs baked at this size, scaled up.
  static constexpr int MAX_PIXEL_SIZE = 160;

  Font();
  ~Font() override;

  /// Reads a .ttf file; nullptr (logged) when it cannot.
  static std::shared_ptr<Font> Load(const std::string& path);
  /// Builds a font from the bytes of a .ttf file; nullptr (logged) when they are not one.
  static std::shared_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, const std::string& name);

  void OnLoaded() override;

  bool IsLoaded() const { return info_ != nullptr; }

  /// Height above the baseline of the tallest glyphs, at em size `size`.
  float Ascent(float size) const;
  /// Depth below the baseline, as a negative number.
  float Descent(float size) const;
  /// Baseline to baseline.
  float LineHeight(float size) const;
  /// Horizontal advance of one character (the missing-glyph box for characters the font lacks).
  float Advance(char32_t character, float size) const;
  /// Extra advance between a pair (usually 0 or negative).
  float Kerning(char32_t left, char32_t right, float size) const;

  /// The font's glyph for a character (0, the missing-glyph box, when it has none).
  int GlyphIndex(char32_t character) const;
  /// The atlas of glyphs baked at pixelSize pixels per em (clamped to 4..MAX_PIXEL_SIZE),
  /// made on first use. Only for a loaded font.
  FontAtlas& AtlasFor(int pixelSize);

  std::string file;

 private:
  bool Init(std::vector<std::uint8_t> bytes, const std::string& name);
  float Scale(float size) const;

  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0, unitsPerEm_ = 1;
  mutable std::unordered_map<char32_t, int> glyphIndices_;
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
