/*
 * Bakes a fixed range of characters from a font file into one atlas texture and lays out UTF-8
 * text as quads that sample it. Load fills the metrics, atlas and glyph table; Layout then decodes
 * the text, finds each glyph and moves a pen along the line. Positions are in pixels at the baked
 * height, with y running down.
 */
#include "engine/render/mesh_font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;
constexpr char32_t kReplacement = U'?';

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // Picks the number of continuation bytes from the lead byte; a stray continuation byte gives -1
  // and uses up just itself.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return 0xFFFD;
  // Keeps the lead's payload bits. For C3 A9, extra is 1 and the mask 1F leaves 3, then (3 << 6) |
  // 29 hex gives E9, the letter é.
  char32_t code = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so decoding resumes with it.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (byte(i++) & 0x3F);
  }
  return code;
}

}  // namespace

std::shared_ptr<MeshFont> MeshFont::Load(const std::string& path, float pixelHeight) {
  const std::vector<unsigned char> data = ReadFile(path);
  stbtt_fontinfo info;
  if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    Log::Error("MeshFont: cannot read font '{}'", path);
    return nullptr;
  }
  auto font = std::make_shared<MeshFont>();
  font->pixelHeight_ = std::max(pixelHeight, 4.0f);
  const float scale = stbtt_ScaleForPixelHeight(&info, font->pixelHeight_);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  font->ascent_ = ascent * scale;
  // descent is negative for parts below the baseline, so subtracting it adds: 800, -200 and 90
  // make 1090 font units before scaling.
  font->lineHeight_ = (ascent - descent + lineGap) * scale;

  std::vector<unsigned char> coverage(kAtlasSize * kAtlasSize);
  const int count = static_cast<int>(kLast - kFirst + 1);
  // Entries start zeroed, so a character that does not get packed keeps an advance of 0, which
  // Find relies on.
  std::vector<stbtt_packedchar> packed(count);
  stbtt_pack_context pack;
  // The padding of 1 pixel keeps neighbouring glyphs from bleeding into each other when filtered.
  if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    Log::Error("MeshFont: cannot bake font '{}'", path);
    return nullptr;
  }
  const int baked =
      stbtt_PackFontRange(&pack, data.data(), 0, font->pixelHeight_, static_cast<int>(kFirst), count, packed.data());
  stbtt_PackEnd(&pack);
  if (!baked)
    Log::Warning("MeshFont: '{}' at {} px does not fit its atlas; some characters are missing", path, pixelHeight);

  font->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, Rgba8{255, 255, 255, 0});
  std::uint8_t* pixels = font->atlas_->MutablePixels();
  // Coverage goes into alpha alone; the colour stays white so that a tint can be multiplied in.
  for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i * 4 + 3] = coverage[i];
  font->atlas_->MarkChanged();

  font->glyphs_.resize(count);
  for (int i = 0; i < count; ++i) {
    const stbtt_packedchar& c = packed[i];
    MeshGlyph& glyph = font->glyphs_[i];
    glyph.uv = Vec4(c.x0, c.y0, c.x1, c.y1) / static_cast<float>(kAtlasSize);
    glyph.offset = {c.xoff, c.yoff};
    glyph.size = {c.xoff2 - c.xoff, c.yoff2 - c.yoff};
    glyph.advance = c.xadvance;
  }
  return font;
}

const MeshGlyph* MeshFont::Find(char32_t character) const {
  // Tested before the subtraction below, which would otherwise index outside the table.
  if (character < kFirst || character > kLast) return nullptr;
  const MeshGlyph& glyph = glyphs_[character - kFirst];
  // A character that did not fit the atlas has no advance at all.
  return glyph.advance > 0.0f ? &glyph : nullptr;
}

MeshTextLayout MeshFont::Layout(std::string_view utf8, float lineSpacing) const {
  MeshTextLayout layout;
  layout.lineHeight = lineHeight_ * lineSpacing;
  layout.lineWidths.push_back(0.0f);
  float pen = 0.0f;
  int line = 0;
  // NextCodePoint advances i, so the loop has no step of its own.
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t character = NextCodePoint(utf8, i);
    if (character == U'\r') continue;
    if (character == U'\n') {
      layout.lineWidths.push_back(0.0f);
      pen = 0.0f;
      ++line;
      continue;
    }
    const MeshGlyph* glyph = Find(character);
    // Characters outside the baked range become a question mark, or are dropped if that is missing
    // too.
    if (!glyph) glyph = Find(kReplacement);
    if (!glyph) continue;
    // A blank such as a space still moves the pen but needs no quad.
    if (glyph->size.x > 0.0f && glyph->size.y > 0.0f) {
      // The pen's y is the baseline: with ascent 24 and line height 32, the third line sits at 24
      // + 32 * 2 = 88.
      const Vec2 origin(pen, ascent_ + layout.lineHeight * static_cast<float>(line));
      layout.glyphs.push_back({origin + glyph->offset, origin + glyph->offset + glyph->size, glyph->uv, line});
    }
    pen += glyph->advance;
    layout.lineWidths.back() = pen;
  }
  return layout;
}

}  // namespace engine
