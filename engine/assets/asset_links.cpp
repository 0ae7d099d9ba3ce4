#include "engine/assets/asset_links.h"

#include "engine/scene/reflection.h"

namespace engine {
namespace {

void ReleaseIn(void* value, const FieldType& type) {
  switch (type.kind) {
    case FieldKind::AssetRef:
      type.setAsset(value, nullptr);
      break;
    case FieldKind::Record:
      type.Target()->ForEachField([&](const FieldInfo& field) { ReleaseIn(field.address(value), *field.type); });
      break;
    case FieldKind::List: {
      const FieldKind element = type.element->kind;
      if (element != FieldKind::AssetRef && element != FieldKind::Record && element != FieldKind::List) break;
      for (std::size_t i = 0, size = type.listSize(value); i < size; ++i)
        ReleaseIn(type.listAt(value, i), *type.element);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void ReleaseAssetReferences(Asset& asset, const TypeInfo& type) {
  Object* owner = &asset;
  type.ForEachField([&](const FieldInfo& field) { ReleaseIn(field.address(owner), *field.type); });
}

}  // namespace engine
