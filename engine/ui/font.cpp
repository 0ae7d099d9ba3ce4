/*
 * Parses TrueType bytes with stb_truetype and answers text measurements by scaling the font's
 * integer units to the requested em size. Both factories and the asset hook end in Init, which
 * replaces the whole state; info_ is set last, so a non-null info_ means the metrics belong to the
 * current bytes. Glyph indices and per-size atlases are then filled in on demand.
 */
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/ui/font_atlas.h"

namespace engine {

void Font::Describe(TypeBuilder<Font>& t) { t.Field<&Font::file>("file"); }

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  auto font = std::make_shared<Font>();
  font->file = path;
  font->OnLoaded();
  // OnLoaded returns nothing, so success is read back from the state Init left.
  return font->IsLoaded() ? font : nullptr;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, const std::string& name) {
  auto font = std::make_shared<Font>();
  return font->Init(std::move(bytes), name) ? font : nullptr;
}

void Font::OnLoaded() {
  const std::string path = ContentFile(file).string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read font file \"{}\"", path);
    return;
  }
  Init(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), path);
}

bool Font::Init(std::vector<std::uint8_t> bytes, const std::string& name) {
  // Atlases hold a reference to the old info, which points into bytes_, so both go before the
  // bytes are replaced. The new info is parsed from the member buffer because it keeps pointing
  // there.
  atlases_.clear();
  glyphIndices_.clear();
  info_.reset();
  bytes_ = std::move(bytes);
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), bytes_.data(), offset)) {
    Log::Error("\"{}\" is not a TrueType font", name);
    bytes_.clear();
    return false;
  }
  stbtt_GetFontVMetrics(info.get(), &ascent_, &descent_, &lineGap_);
  // Em size in font units: the scale that maps one em to one unit, inverted.
  unitsPerEm_ = std::max(1, static_cast<int>(std::lround(1.0f / stbtt_ScaleForMappingEmToPixels(info.get(), 1.0f))));
  info_ = std::move(info);
  return true;
}

float Font::Scale(float size) const { return size / static_cast<float>(unitsPerEm_); }

float Font::Ascent(float size) const { return info_ ? static_cast<float>(ascent_) * Scale(size) : 0.0f; }

float Font::Descent(float size) const { return info_ ? static_cast<float>(descent_) * Scale(size) : 0.0f; }

// descent_ is normally negative, so subtracting it adds height: 1900, -500 and 0 make 2400 units,
// or 37.5 at size 32 with 2048 units per em.
float Font::LineHeight(float size) const {
  return info_ ? static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size) : 0.0f;
}

int Font::GlyphIndex(char32_t character) const {
  if (!info_) return 0;
  const auto it = glyphIndices_.find(character);
  if (it != glyphIndices_.end()) return it->second;
  const int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character));
  // Index 0 for a character the font lacks is cached as well, so it is not searched for again.
  glyphIndices_.emplace(character, index);
  return index;
}

float Font::Advance(char32_t character, float size) const {
  if (!info_) return 0.0f;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), GlyphIndex(character), &advance, &bearing);
  return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!info_) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), GlyphIndex(left), GlyphIndex(right))) * Scale(size);
}

FontAtlas& Font::AtlasFor(int pixelSize) {
  // Clamping before the lookup lets requests for 200 and 160 share one atlas.
  pixelSize = std::clamp(pixelSize, 4, MAX_PIXEL_SIZE);
  auto& atlas = atlases_[pixelSize];
  if (!atlas) atlas = std::make_unique<FontAtlas>(*info_, pixelSize, Scale(static_cast<float>(pixelSize)));
  return *atlas;
}

}  // namespace engine
