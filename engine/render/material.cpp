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
}

void SkyMaterial::Describe(TypeBuilder<SkyMaterial>& t) {
  t.Base<Material>();
  t.Field<&SkyMaterial::horizonColor>("horizonColor");
  t.Field<&SkyMaterial::groundColor>("groundColor");
  t.Field<&SkyMaterial::exponent>("exponent").Range(0.01, 64);
}

const std::shared_ptr<Texture>& Material::GetTexture() const {
  if (textureSetInCode_) return texture_;
  // Content may change the path after a first load; load again then.
  if (loadTried_ && loadedPath_ == texturePath) return texture_;
  loadTried_ = true;
  loadedPath_ = texturePath;
  texture_ = texturePath.empty() ? nullptr : Texture::Load(texturePath);
  return texture_;
}

void Material::SetTexture(std::shared_ptr<Texture> texture) {
  textureSetInCode_ = texture != nullptr;
  texture_ = std::move(texture);
  loadTried_ = false;
}

}  // namespace engine
