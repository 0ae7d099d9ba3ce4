#pragma once
// Text layout: UTF-8 text broken into lines for a font, size and width, and
// the best-fit search over sizes. Pure measurement: no atlas, no drawing.
//
// Lines break at '\n' and, when wrapping, before the word that would cross
// the width (spaces at a break are dropped); a word wider than the width on
// its own breaks between characters. Without wrapping only '\n' breaks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

template <>
struct EnumNames<TextAnchor> {
  static EnumInfo Make();
};

/// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
Vec2 AnchorFractions(TextAnchor anchor);

/// Decodes UTF-8; each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

struct TextLayoutSettings {
  float fontSize = 48.0f;
  float maxWidth = 0.0f;  // used when wrap
  bool wrap = true;
  float lineSpacing = 1.0f;  // times the font's line height
};

struct PlacedGlyph {
  char32_t character;
  float x;  // pen position from the line's start
};

struct TextLine {
  std::size_t first = 0;  // into TextLayout::glyphs
  std::size_t count = 0;
  float width = 0.0f;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  float fontSize = 0.0f;
  float ascent = 0.0f;       // of the first line
  float lineAdvance = 0.0f;  // baseline to baseline
  /// Widest line, and first line's top to last line's bottom.
  Vec2 size{0.0f};
};

TextLayout LayOutText(const Font& font, std::u32string_view text, const TextLayoutSettings& settings);

/// The largest whole size in [minSize, maxSize] whose layout fits box
/// (wrapping at box.x when settings.wrap); minSize when none fits. The
/// search assumes that fitting is monotone in the size.
float BestFitSize(const Font& font, std::u32string_view text, Vec2 box, TextLayoutSettings settings, float minSize,
                  float maxSize);

}  // namespace engine
