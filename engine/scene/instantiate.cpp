// Instantiate: clone an object tree through the reflected field descriptions,
// then point references that led into the original tree at the clone.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

// Original → clone, sorted by original once the tree is built.
class CloneMap {
 public:
  void Reserve(std::size_t size) { pairs_.reserve(size); }
  void Add(const Object* original, Object* clone) { pairs_.emplace_back(original, clone); }
  // Find is a binary search, so it works only after this sort and with nothing added later.
  void Seal() { std::sort(pairs_.begin(), pairs_.end()); }
  Object* Find(const Object* original) const {
    // The null clone makes the key sort no later than the stored pair for the same original. An
    // address that was not cloned lands on another pair or the end, hence the equality test.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair<const Object*, Object*>(original, nullptr));
    return it != pairs_.end() && it->first == original ? it->second : nullptr;
  }

 private:
  std::vector<std::pair<const Object*, Object*>> pairs_;
};

void RemapValue(void* value, const FieldType& type, const CloneMap& map);

void RemapRecord(void* record, const TypeInfo& type, const CloneMap& map) {
  for (const FieldInfo* field : type.AllFields()) RemapValue(field->address(record), *field->type, map);
}

bool MayHoldReferences(FieldKind kind) {
  return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef || kind == FieldKind::Record ||
         kind == FieldKind::List;
}

void RemapValue(void* value, const FieldType& type, const CloneMap& map) {
  switch (type.kind) {
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      // A target outside the cloned tree is not in the map, so the reference goes on pointing at
      // it.
      if (Object* clone = map.Find(type.getRef(value))) type.setRef(value, clone);
      break;
    }
    case FieldKind::List: {
      // One test on the element kind spares walking a list of plain values.
      if (!MayHoldReferences(type.element->kind)) break;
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

// Gives the size to reserve in the map: an object with 2 components and a child with 1 gives 3 + 2
// = 5. Destroyed entries count too although Clone skips them, so this is an upper bound.
std::size_t CountTree(const SceneObject& object) {
  std::size_t count = 1 + object.Components().size();
  for (const auto& child : object.Children()) count += CountTree(*child);
  return count;
}

}  // namespace

// Builds the clone detached and inactive, so no hook runs until it is attached.
class TreeCloner {
 public:
  TreeCloner(Runtime& runtime, std::size_t size) : runtime_(runtime) { map_.Reserve(size); }

  // Copies the object's own state, then its components, then its children by recursion. References
  // in the copied fields still lead to the original tree until RemapReferences runs.
  std::unique_ptr<SceneObject> Clone(const SceneObject& source) {
    auto clone = std::make_unique<SceneObject>(runtime_, source.Name());
    map_.Add(&source, clone.get());
    clone->layer_ = source.layer_;
    clone->tags_ = source.tags_;
    clone->activeSelf_ = source.activeSelf_;
    const Transform& from = source.GetTransform();
    Transform& to = clone->GetTransform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    clone->components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
      if (component->IsAlive()) CloneComponent(*component, *clone);
    }
    clone->children_.reserve(source.children_.size());
    for (const auto& child : source.children_) {
      if (!child->IsAlive()) continue;
      auto childClone = Clone(*child);
      childClone->parent_ = clone.get();
      clone->children_.push_back(std::move(childClone));
    }
    return clone;
  }

  // Runs after the whole tree is cloned, because a field may refer to an object or component that
  // is cloned later than its holder.
  void RemapReferences() {
    map_.Seal();
    for (Component* copy : components_) RemapRecord(static_cast<Object*>(copy), copy->Type(), map_);
  }

 private:
  void CloneComponent(const Component& source, SceneObject& owner) {
    const TypeInfo& type = source.Type();
    std::unique_ptr<Component> copy = type.CreateComponent();
    if (!copy) {
      Log::Error("Cannot clone component {} of \"{}\": its type cannot be constructed", type.Name(),
                 source.Owner().Name());
      return;
    }
    // Field addresses are computed from an Object pointer, here and in RemapReferences; once it is
    // passed as void* no base adjustment can happen.
    Object* from = const_cast<Component*>(&source);
    Object* to = copy.get();
    // Only described fields are copied; whatever a type leaves out of its description keeps the
    // value it was constructed with, unless set below.
    for (const FieldInfo* field : type.AllFields()) field->type->copy(field->address(to), field->address(from));
    copy->SetName(source.Name());
    copy->enabled_ = source.enabled_;
    copy->owner_ = &owner;
    copy->type_ = &type;
    map_.Add(&source, copy.get());
    components_.push_back(copy.get());
    owner.components_.push_back(std::move(copy));
  }

  Runtime& runtime_;
  CloneMap map_;
  std::vector<Component*> components_;
};

SceneObject& Runtime::Instantiate(const SceneObject& original, const InstantiateParams& params) {
  TreeCloner cloner(*this, CountTree(original));
  std::unique_ptr<SceneObject> root = cloner.Clone(original);
  cloner.RemapReferences();

  // The object stays at its address when root is moved into its parent or scene, so this reference
  // remains valid.
  SceneObject& ref = *root;
  if (!params.active) ref.activeSelf_ = false;
  if (params.parent) {
    root->parent_ = params.parent;
    params.parent->children_.push_back(std::move(root));
  } else {
    AttachRoot(std::move(root), ActiveScene());
  }
  ref.GetTransform().MarkDirty();
  // Done after attaching, since a world pose depends on the parent.
  if (params.worldPose) ref.GetTransform().SetPose(params.position, params.rotation);
  // Comes last, so that hooks run by the activation find the parent, pose and remapped references
  // in place.
  RefreshActive(ref);
  return ref;
}

}  // namespace engine
