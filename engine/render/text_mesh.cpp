/*
 * Lays out a string with a font and writes one quad per glyph into the queue in world space. Size
 * and Collect both start from CurrentLayout, which caches the font and the layout, and scale its
 * pixels so that one line is characterSize high. Const methods change this cache, so calls on one
 * object must not overlap in time.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace engine {

// The numbers must equal the enum's values. Collect in turn relies on their order, three columns
// per row, to find the anchor point.
EnumInfo EnumNames<TextMeshAnchor>::Make() {
  return {{{"UpperLeft", 0},
           {"UpperCenter", 1},
           {"UpperRight", 2},
           {"MiddleLeft", 3},
           {"MiddleCenter", 4},
           {"MiddleRight", 5},
           {"LowerLeft", 6},
           {"LowerCenter", 7},
           {"LowerRight", 8}}};
}

EnumInfo EnumNames<TextMeshAlignment>::Make() { return {{{"Left", 0}, {"Center", 1}, {"Right", 2}}}; }

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Base<Renderable>();
  t.Field<&TextMesh::text>("text");
  t.Field<&TextMesh::fontPath>("fontPath");
  t.Field<&TextMesh::characterSize>("characterSize").Range(0, 1e4);
  t.Field<&TextMesh::lineSpacing>("lineSpacing").Range(0, 100);
  t.Field<&TextMesh::anchor>("anchor");
  t.Field<&TextMesh::alignment>("alignment");
  t.Field<&TextMesh::color>("color");
  t.Field<&TextMesh::material>("material");
}

// Refreshes in two stages: a changed font path, or no font held, asks the library again; then
// changed text or spacing redoes the layout. The returned pointer refers to a member, so its
// contents change with the next relayout.
const MeshTextLayout* TextMesh::CurrentLayout() const {
  if (!font_ || fontPathLoaded_ != fontPath) {
    font_ = MeshFontLibrary::Of(GetRuntime()).Get(fontPath);
    fontPathLoaded_ = fontPath;
    // A newly fetched font makes the old layout invalid even when the text is the same.
    laidOut_ = false;
  }
  if (!font_) return nullptr;
  if (!laidOut_ || textLaidOut_ != text || spacingLaidOut_ != lineSpacing) {
    layout_ = font_->Layout(text, lineSpacing);
    textLaidOut_ = text;
    spacingLaidOut_ = lineSpacing;
    laidOut_ = true;
  }
  return &layout_;
}

Vec2 TextMesh::Size() const {
  const MeshTextLayout* layout = CurrentLayout();
  if (!layout || font_->LineHeight() <= 0.0f) return Vec2(0.0f);
  const float scale = characterSize / font_->LineHeight();
  const float width = *std::max_element(layout->lineWidths.begin(), layout->lineWidths.end());
  return Vec2(width, layout->Height()) * scale;
}

void TextMesh::Collect(RenderQueue& queue) const {
  const MeshTextLayout* layout = CurrentLayout();
  if (!layout || layout->glyphs.empty() || font_->LineHeight() <= 0.0f) return;
  const float scale = characterSize / font_->LineHeight();
  const float blockWidth = *std::max_element(layout->lineWidths.begin(), layout->lineWidths.end());
  const int anchorIndex = static_cast<int>(anchor);
  // Column and row times half the block size: MiddleRight is 5, so column 2 and row 1 give the
  // full width and half the height.
  const Vec2 anchorPoint(static_cast<float>(anchorIndex % 3) * 0.5f * blockWidth,
                         static_cast<float>(anchorIndex / 3) * 0.5f * layout->Height());
  const float alignShare = alignment == TextMeshAlignment::Left     ? 0.0f
                           : alignment == TextMeshAlignment::Center ? 0.5f
                                                                    : 1.0f;

  const Mat4& model = GetTransform().LocalToWorld();
  const Vec3 normal = -glm::normalize(Vec3(model[2]));
  const Material& shading = material ? *material : RenderQueue::DefaultTransparentMaterial();
  const auto count = static_cast<std::uint32_t>(layout->glyphs.size());
  // The object's origin is the position given to the queue, whatever the anchor.
  GeometryWriter out =
      queue.AddGeometry(shading, font_->Atlas().get(), count * 4, count * 6, Vec3(model[3]), sortingOrder);
  for (std::uint32_t i = 0; i < count; ++i) {
    const MeshPlacedGlyph& glyph = layout->glyphs[i];
    const float lineShift = (blockWidth - layout->lineWidths[glyph.line]) * alignShare;
    // Layout pixels run y down from the block's top-left; local space runs y up from the anchor.
    const auto local = [&](float x, float y) {
      return Vec3(model * Vec4((x + lineShift - anchorPoint.x) * scale, (anchorPoint.y - y) * scale, 0.0f, 1.0f));
    };
    const Vec4& uv = glyph.uv;
    const float vBottom = 1.0f - uv.w, vTop = 1.0f - uv.y;
    out.vertices[i * 4 + 0] = {local(glyph.min.x, glyph.max.y), normal, {uv.x, vBottom}, color};
    out.vertices[i * 4 + 1] = {local(glyph.max.x, glyph.max.y), normal, {uv.z, vBottom}, color};
    out.vertices[i * 4 + 2] = {local(glyph.max.x, glyph.min.y), normal, {uv.z, vTop}, color};
    out.vertices[i * 4 + 3] = {local(glyph.min.x, glyph.min.y), normal, {uv.x, vTop}, color};
    // Each glyph owns four vertices, so glyph 1 uses indices 4, 5, 6 and 4, 6, 7.
    const std::uint32_t base = i * 4;
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, out.indices + i * 6);
  }
}

}  // namespace engine
