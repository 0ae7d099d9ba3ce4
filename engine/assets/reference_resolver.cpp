/*
 * Walks the references a load has left pending and sets each field from its JSON form, which names
 * an id in the same file, a template or a data asset. Templates and assets are fetched through
 * Resources, which may load further files and so come back here for their own loads. PointAt then
 * fits an object or component to the type the field wants.
 */
#include "engine/assets/reference_resolver.h"

#include <fmt/format.h>

#include "engine/assets/content_load.h"
#include "engine/assets/resources.h"

namespace engine {
namespace {

// Sets the reference and tells whether the target has the reference's type.
bool TrySetRef(const FieldType& type, void* address, Object* target) {
  type.setRef(address, target);
  // Success is judged by reading the reference back: a target of the wrong type, or a null one,
  // leaves it empty.
  return type.getRef(address) != nullptr;
}

// An ObjectRef takes the object; a ComponentRef takes the component, or the first component of
// its type on the object. named says how the file named the target ("the id \"coin\"").
void PointAt(const ContentLoad& load, const PendingReference& reference, Object& target, const std::string& named) {
  const FieldType& type = *reference.type;
  auto* object = dynamic_cast<SceneObject*>(&target);
  if (type.kind == FieldKind::ObjectRef) {
    // For a component target the cast above gave null, so the set fails and the error is logged.
    if (!TrySetRef(type, reference.address, object)) {
      load.Error(reference.where, fmt::format("{} names a component, not an object", named));
    }
    return;
  }
  if (!object) {
    if (!TrySetRef(type, reference.address, &target)) {
      // Targets are registered as objects or components, so one that is not a SceneObject can be
      // cast to Component.
      load.Error(reference.where, fmt::format("{} names a {}, not a {}", named,
                                              static_cast<Component&>(target).Type().Name(), type.Target()->Name()));
    }
    return;
  }
  for (const auto& component : object->Components()) {
    // Components that are no longer alive are passed over, and the first one the field accepts
    // wins.
    if (component->IsAlive() && TrySetRef(type, reference.address, component.get())) return;
  }
  load.Error(reference.where, fmt::format("{} names an object without a {}", named, type.Target()->Name()));
}

}  // namespace

void ResolveReferences(const ContentLoad& load, Resources& resources) {
  for (const PendingReference& reference : load.References()) {
    // A reference is a JSON object whose first member gives both the kind and the target, such as
    // {"ref": "coin"}. It is read through a pointer into the document, so the document must
    // outlive this call.
    const auto member = reference.value->begin();
    const std::string& key = member.key();
    const Json& target = member.value();
    const std::string requester = reference.where + " in " + load.File();
    if (key == "ref") {
      if (Object* object = load.FindId(target)) {
        // An id marked as failed was reported where its object or component could not be built, so
        // it gets no second line.
        PointAt(load, reference, *object, "the id " + ShortJson(target));
      } else if (!load.IsFailedId(target)) {
        load.Error(reference.where, fmt::format("nothing in this file has the id {}", ShortJson(target)));
      }
    } else if (key == "template") {
      const Ref<SceneObject> root = resources.AcquireTemplate(target.get<std::string>(), requester);
      if (root) PointAt(load, reference, *root, "the template " + ShortJson(target));
    } else {
      // Whatever is neither "ref" nor "template" is taken as a data asset's path.
      const std::shared_ptr<Asset> asset = resources.AcquireAsset(target.get<std::string>(), requester);
      if (asset && !reference.type->setAsset(reference.address, asset)) {
        const Asset& loaded = *asset;
        const TypeInfo* actual = Registry().Find(std::type_index(typeid(loaded)));
        load.Error(reference.where, fmt::format("the resource \"{}\" is a {}, not a {}", target.get<std::string>(),
                                                actual ? actual->Name() : DemangledName(typeid(loaded)),
                                                reference.type->Target()->Name()));
      }
    }
  }
}

}  // namespace engine
