#pragma once
// Material: how a surface is shaded. A data asset, so content can author it and
// renderers share it; the renderer reads it every frame (edits show at once).
//
// Lit surfaces take the scene's ambient colour, one directional light and a rim
// term (a glow at grazing angles); unlit ones show their colour as it is. Both
// glow toward glowColor by the float property ILLUMINATE (0 none, 1 all glow).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/path_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

enum class MaterialShading { Lit, Unlit };
enum class MaterialBlend {
  Opaque,
  Transparent,  // alpha blended, drawn after opaque surfaces, far to near
};

template <>
struct EnumNames<MaterialShading> {
  static EnumInfo Make();
};
template <>
struct EnumNames<MaterialBlend> {
  static EnumInfo Make();
};

class Material : public Asset {
 public:
  /// The float property the shader turns into a glow toward glowColor.
  static constexpr std::string_view ILLUMINATE = "Illuminate";

  static void Describe(TypeBuilder<Material>& t);

  Color color{1.0f};
  /// Image file multiplied with the colour ("" for none), loaded on first use: a content path
  /// (Asset::ContentFile).
  std::string texturePath;
  MaterialShading shading = MaterialShading::Lit;
  MaterialBlend blend = MaterialBlend::Opaque;
  /// Multiplies the colour by the mesh's vertex colours.
  bool vertexColors = false;
  Color rimColor{1.0f};
  float rimStrength = 0.0f;  // 0: no rim
  float rimPower = 3.0f;     // higher: a thinner rim
  /// Added to the renderer's sorting order among transparent surfaces.
  int sortingPriority = 0;
  /// The colour an illuminated surface glows toward.
  Color glowColor{1.0f, 0.95f, 0.7f, 1.0f};

  /// A named float property set in code (animations, effects); 0 when never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

  /// The texture set in code, else the one loaded from texturePath (nullptr for
  /// none or when it cannot be read; the failure is logged once).
  const std::shared_ptr<Texture>& GetTexture() const;
  /// Replaces the texture (nullptr: back to texturePath).
  void SetTexture(std::shared_ptr<Texture> texture);

  bool IsTransparent() const { return blend == MaterialBlend::Transparent; }

 private:
  PathTexture texture_;
  std::map<std::string, float, std::less<>> floats_;
};

/// The scene's sky: a vertical gradient from groundColor below the horizon,
/// through horizonColor, to color at the top. Any other Material used as the
/// sky fills it with its colour.
class SkyMaterial final : public Material {
 public:
  static void Describe(TypeBuilder<SkyMaterial>& t);

  Color horizonColor{0.8f, 0.9f, 1.0f, 1.0f};
  Color groundColor{0.35f, 0.4f, 0.45f, 1.0f};
  /// Shapes the blend from horizon to top: 1 is linear, larger keeps the horizon colour higher.
  float exponent = 1.0f;
};

}  // namespace engine
