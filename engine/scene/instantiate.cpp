// Instantiate: clone an object tree through the reflected field descriptions,
// then point references that led into the original tree at the clone.

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

void RemapValue(void* value, const FieldType& type, const CloneMap& map);

void RemapRecord(void* record, const TypeInfo& type, const CloneMap& map) {
  type.ForEachField([&](const FieldInfo& field) { RemapValue(field.address(record), *field.type, map); });
}

void RemapValue(void* value, const FieldType& type, const CloneMap& map) {
  switch (type.kind) {
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      auto it = map.find(type.getRef(value));
      if (it != map.end()) type.setRef(value, it->second);
      break;
    }
    case FieldKind::List: {
      const FieldKind element = type.element->kind;
      if (element != FieldKind::ObjectRef && element != FieldKind::ComponentRef && element != FieldKind::Record &&
          element != FieldKind::List) {
        break;
      }
      const std::size_t size = type.listSize(value);
      for (std::size_t i = 0; i < size; ++i) RemapValue(type.listAt(value, i), *type.element, map);
      break;
    }
    case FieldKind::Record:
      RemapRecord(value, *type.Target(), map);
      break;
    default:
      break;
  }
}

}  // namespace

SceneObject& Runtime::Instantiate(const SceneObject& original, const InstantiateParams& params) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> clonedComponents;

  // Build the clone detached and inactive: no hook runs until it is attached.
  const std::function<std::unique_ptr<SceneObject>(const SceneObject&)> cloneTree =
      [&](const SceneObject& source) {
        auto clone = std::make_unique<SceneObject>(*this, source.Name());
        map[&source] = clone.get();
        clone->layer_ = source.layer_;
        clone->tags_ = source.tags_;
        clone->activeSelf_ = source.activeSelf_;
        const Transform& from = source.GetTransform();
        Transform& to = clone->GetTransform();
        to.localPosition_ = from.localPosition_;
        to.localRotation_ = from.localRotation_;
        to.localScale_ = from.localScale_;
        for (const auto& component : source.components_) {
          if (!component->IsAlive()) continue;
          const TypeInfo& type = component->Type();
          std::unique_ptr<Component> copy = type.CreateComponent();
          if (!copy) {
            Log::Error("Cannot clone component {} of \"{}\": its type cannot be constructed", type.Name(),
                       source.Name());
            continue;
          }
          type.ForEachField([&](const FieldInfo& field) {
            field.type->copy(field.address(copy.get()), field.address(const_cast<Component*>(component.get())));
          });
          copy->SetName(component->Name());
          copy->enabled_ = component->enabled_;
          copy->owner_ = clone.get();
          copy->type_ = &type;
          map[component.get()] = copy.get();
          clonedComponents.emplace_back(component.get(), copy.get());
          clone->components_.push_back(std::move(copy));
        }
        for (const auto& child : source.children_) {
          if (!child->IsAlive()) continue;
          auto childClone = cloneTree(*child);
          childClone->parent_ = clone.get();
          clone->children_.push_back(std::move(childClone));
        }
        return clone;
      };

  std::unique_ptr<SceneObject> root = cloneTree(original);
  for (auto& [source, copy] : clonedComponents) RemapRecord(copy, copy->Type(), map);

  SceneObject& ref = *root;
  if (params.parent) {
    root->parent_ = params.parent;
    params.parent->children_.push_back(std::move(root));
  } else {
    AttachRoot(std::move(root), ActiveScene());
  }
  ref.GetTransform().MarkDirty();
  if (params.worldPose) ref.GetTransform().SetPose(params.position, params.rotation);
  RefreshActive(ref);
  return ref;
}

}  // namespace engine
