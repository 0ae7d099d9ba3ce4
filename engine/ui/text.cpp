/*
 * Lays out a label's string when its inputs change and turns the result into textured quads. Paint
 * takes the layout, bakes its glyphs in the font's atlas at the on-screen pixel size, then places
 * each line by the alignment fractions. Layout stores a copy of its inputs beside the result, so a
 * direct write to a public field is noticed at the next call without any dirty flag.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& t) {
  t.Base<Graphic>();
  t.Field<&Text::text>("text");
  t.Field<&Text::font>("font");
  t.Field<&Text::fontSize>("fontSize").Range(1, 1000);
  t.Field<&Text::alignment>("alignment");
  t.Field<&Text::wrap>("wrap");
  t.Field<&Text::bestFit>("bestFit");
  t.Field<&Text::bestFitMinSize>("bestFitMinSize").Range(1, 1000);
  t.Field<&Text::bestFitMaxSize>("bestFitMaxSize").Range(1, 1000);
  t.Field<&Text::lineSpacing>("lineSpacing").Range(0, 10);
}

Text::Text() {
  color = Color(0.13f, 0.13f, 0.13f, 1.0f);
  raycastTarget = false;
}

// A chosen font that is not loaded yet gives null, not the default font. Since this is asked again
// on each call, the null in Layout's key gives way to the font once it has loaded, and the text is
// laid out then.
Font* Text::UsedFont() {
  Font* used = font ? font.get() : UiSystem::Of(GetRuntime()).DefaultFont().get();
  return used && used->IsLoaded() ? used : nullptr;
}

const TextLayout& Text::Layout() {
  const Font* used = UsedFont();
  LayoutKey key{text, used, Rect().Size(), fontSize, bestFitMinSize, bestFitMaxSize, lineSpacing, wrap, bestFit};
  if (laidOut_ && key == key_) return layout_;
  key_ = std::move(key);
  laidOut_ = true;
  if (!used) {
    layout_ = TextLayout{};
    return layout_;
  }
  const std::u32string characters = DecodeUtf8(text);
  TextLayoutSettings settings{fontSize, key_.box.x, wrap, lineSpacing};
  if (bestFit) settings.fontSize = BestFitSize(*used, characters, key_.box, settings, bestFitMinSize, bestFitMaxSize);
  layout_ = LayOutText(*used, characters, settings);
  return layout_;
}

void Text::Paint(UiPainter& painter) {
  Font* used = UsedFont();
  const TextLayout& layout = Layout();
  if (!used || layout.glyphs.empty()) return;
  // The atlas is chosen in screen pixels, the layout is in canvas units: size 48 at canvas scale
  // 1.5 asks for 72, and with an atlas of that pixel size unitsPerPixel is 48 / 72.
  FontAtlas& atlas = used->AtlasFor(static_cast<int>(std::lround(layout.fontSize * painter.CanvasScale())));
  // Bake every glyph first: baking may grow the atlas, which changes the UVs of all of them.
  baked_.resize(layout.glyphs.size());
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    baked_[i] = atlas.Glyph(used->GlyphIndex(layout.glyphs[i].character));
  }
  const std::vector<const AtlasGlyph*>& baked = baked_;
  const std::shared_ptr<const Texture> texture = atlas.GetTexture();
  const Vec2 texel(1.0f / static_cast<float>(texture->Width()), 1.0f / static_cast<float>(texture->Height()));
  const float unitsPerPixel = layout.fontSize / static_cast<float>(atlas.PixelSize());

  const UiRect rect = Rect().LocalRect();
  const Vec2 anchor = AnchorFractions(alignment);
  // With y pointing up, anchor.y shares out the spare height: in a rectangle 100 high from -50, a
  // block 40 high at 0.5 has its top at -50 + 60 * 0.5 + 40 = 20. A block taller than the
  // rectangle makes the spare height negative and sticks out.
  const float blockTop = rect.min.y + (rect.size.y - layout.size.y) * anchor.y + layout.size.y;
  const Color colour = DrawnColor();
  for (std::size_t lineIndex = 0; lineIndex < layout.lines.size(); ++lineIndex) {
    const TextLine& line = layout.lines[lineIndex];
    const float baseline = blockTop - layout.ascent - static_cast<float>(lineIndex) * layout.lineAdvance;
    const float start = rect.min.x + (rect.size.x - line.width) * anchor.x;
    for (std::size_t i = line.first; i < line.first + line.count; ++i) {
      const AtlasGlyph* glyph = baked[i];
      if (!glyph || glyph->size.x == 0) continue;
      const Vec2 topLeft(start + layout.glyphs[i].x + glyph->offset.x * unitsPerPixel,
                         baseline + glyph->offset.y * unitsPerPixel);
      const Vec2 size = Vec2(glyph->size) * unitsPerPixel;
      const Vec2 uvTopLeft = Vec2(glyph->position) * texel;
      const Vec2 uvBottomRight = Vec2(glyph->position + glyph->size) * texel;
      UiQuad quad;
      quad.corners = {Vec2(topLeft.x, topLeft.y - size.y), topLeft, Vec2(topLeft.x + size.x, topLeft.y),
                      Vec2(topLeft.x + size.x, topLeft.y - size.y)};
      // Atlas v runs downwards while the corners' y runs upwards, so the bottom corners take the
      // larger v.
      quad.uvs = {Vec2(uvTopLeft.x, uvBottomRight.y), uvTopLeft, Vec2(uvBottomRight.x, uvTopLeft.y), uvBottomRight};
      painter.Add(quad, colour, texture);
    }
  }
}

}  // namespace engine
