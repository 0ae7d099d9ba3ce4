#pragma once
// TextMesh: text drawn in the world, in its object's x-y plane, readable from
// the -z side (facing a camera that looks down +z). Without a material it is
// drawn unlit and alpha blended in its colour.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_font.h"
#include "engine/render/mesh_font_library.h"
#include "engine/render/renderable.h"

namespace engine {

enum class TextMeshAnchor {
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
enum class TextMeshAlignment { Left, Center, Right };

template <>
struct EnumNames<TextMeshAnchor> {
  static EnumInfo Make();
};
template <>
struct EnumNames<TextMeshAlignment> {
  static EnumInfo Make();
};

class TextMesh final : public Renderable {
 public:
  static void Describe(TypeBuilder<TextMesh>& t);

  std::string text;
  std::string fontPath = MeshFontLibrary::kDefaultFontPath;
  /// Height of one line in world units (before the object's scale).
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  /// The point of the text block placed at the object's origin.
  TextMeshAnchor anchor = TextMeshAnchor::MiddleCenter;
  /// How lines of different widths line up within the block.
  TextMeshAlignment alignment = TextMeshAlignment::Center;
  Color color{1.0f};
  std::shared_ptr<Material> material;  // optional

  /// The block's width and height in world units (before the object's scale); zero without a font.
  Vec2 Size() const;

  void Collect(RenderQueue& queue) const override;

 private:
  /// The laid-out text, redone when the text, font or spacing changed; nullptr without a font.
  const MeshTextLayout* CurrentLayout() const;

  mutable std::shared_ptr<MeshFont> font_;
  mutable std::string fontPathLoaded_;
  mutable std::string textLaidOut_;
  mutable float spacingLaidOut_ = 0.0f;
  mutable MeshTextLayout layout_;
  mutable bool laidOut_ = false;
};

}  // namespace engine
