/*
 * Registers the fields of both material types for reflection and implements the state that is set
 * from code: a texture held by texture_ and float properties kept by name.
 */
#include "engine/render/material.h"

namespace engine {

EnumInfo EnumNames<MaterialShading>::Make() { return {{{"Lit", 0}, {"Unlit", 1}}}; }

EnumInfo EnumNames<MaterialBlend>::Make() { return {{{"Opaque", 0}, {"Transparent", 1}}}; }

void Material::Describe(TypeBuilder<Material>& t) {
  t.Field<&Material::color>("color");
  t.Field<&Material::texturePath>("texturePath");
  t.Field<&Material::shading>("shading");
  t.Field<&Material::blend>("blend");
  t.Field<&Material::vertexColors>("vertexColors");
  t.Field<&Material::rimColor>("rimColor");
  t.Field<&Material::rimStrength>("rimStrength").Range(0, 10);
  t.Field<&Material::rimPower>("rimPower").Range(0.01, 64);
  t.Field<&Material::sortingPriority>("sortingPriority");
  t.Field<&Material::glowColor>("glowColor");
}

void SkyMaterial::Describe(TypeBuilder<SkyMaterial>& t) {
  t.Base<Material>();
  t.Field<&SkyMaterial::horizonColor>("horizonColor");
  t.Field<&SkyMaterial::groundColor>("groundColor");
  t.Field<&SkyMaterial::exponent>("exponent").Range(0.01, 64);
}

// texturePath is a public field that may have been edited since the last call, so its current
// value is handed over each time.
const std::shared_ptr<Texture>& Material::GetTexture() const { return texture_.Get(*this, texturePath); }

void Material::SetTexture(std::shared_ptr<Texture> texture) { texture_.Set(std::move(texture)); }

float Material::GetFloat(std::string_view name) const {
  // The map's std::less<> comparator accepts the string_view directly, so a lookup builds no
  // std::string. Reading an unknown name does not insert it.
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
  const auto found = floats_.find(name);
  if (found == floats_.end()) {
    // Only the first set of a name builds a key; setting "Illuminate" to 0.5 and then 1 leaves one
    // entry holding 1.
    floats_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

}  // namespace engine
