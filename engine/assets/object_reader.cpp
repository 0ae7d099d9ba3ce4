/*
 * Turns parsed JSON descriptions into live objects. Read fills one object's own fields, then
 * passes its component list to ReadComponent and its child list to ReadChildren, which calls Read
 * again for a plain child or ReadInstance for a copy of a template. Faults go to the shared
 * ContentLoad as error lines, and the walk goes on with the next entry. Ids are collected in the
 * same ContentLoad, so that references can be resolved once the whole tree stands.
 */
#include "engine/assets/object_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <typeindex>

#include "engine/assets/content_records.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

constexpr const char* kDefaultName = "Object";

std::string ObjectText(const std::string& path) { return fmt::format("object \"{}\"", path); }

// For members of an object or component that are not reflected fields ("components", "children").
std::string MemberText(const char* member, const std::string& ownerText) {
  return fmt::format("field \"{}\" of {}", member, ownerText);
}

}  // namespace

std::string ObjectReader::NameIn(const Json& description, const std::string& fallback) {
  if (description.is_object() && description.contains("name") && description["name"].is_string()) {
    return description["name"].get<std::string>();
  }
  return fallback;
}

bool ObjectReader::Read(const Json& description, SceneObject& object, const std::string& parentPath) {
  const std::string name = NameIn(description, object.Name());
  // A root "Level" with a child "Door" gives "Level/Door". The path only serves error texts;
  // nothing is looked up by it.
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string text = ObjectText(path);

  ObjectContent content;
  // Preset, so that a description without a usable name writes the object's fallback name back
  // through SetName below.
  content.name = name;
  // The listed members are no fields of ObjectContent; the code below reads them itself.
  FieldReader(load_).ReadFields(TypeOf<ObjectContent>(), &content, description, text, {"id", "components", "children"});
  object.SetName(content.name);
  object.SetLayer(content.layer);
  for (const std::string& tag : content.tags) object.AddTag(tag);
  Transform& transform = object.GetTransform();
  transform.SetLocalPosition(content.transform.position);
  transform.SetLocalRotation(content.transform.rotation);
  transform.SetLocalScale(content.transform.scale);
  // The id stands for the object itself, so it is registered before the components and children
  // and holds even when one of those fails.
  if (description.contains("id")) load_.AddId(description["id"], object, text);

  if (description.contains("components")) {
    const Json& components = description["components"];
    if (components.is_array()) {
      for (std::size_t i = 0; i < components.size(); ++i) ReadComponent(components[i], i, object, path);
    } else {
      load_.Error(MemberText("components", text), "expected a list, got " + ShortJson(components));
    }
  }
  if (description.contains("children")) ReadChildren(description["children"], object, path);
  return content.active;
}

void ObjectReader::ReadChildren(const Json& children, SceneObject& object, const std::string& path) {
  if (!children.is_array()) {
    load_.Error(MemberText("children", ObjectText(path)), "expected a list, got " + ShortJson(children));
    return;
  }
  for (const Json& description : children) {
    if (!description.is_object()) {
      load_.Error(MemberText("children", ObjectText(path)), "expected objects, got " + ShortJson(description));
      continue;
    }
    if (description.contains("instance")) {
      ReadInstance(description, object, path);
      continue;
    }
    SceneObject& child = runtime_.CreateChild(object, NameIn(description, kDefaultName));
    // Read builds the child's whole subtree before SetActive runs, so flags are applied from the
    // bottom up: a grandchild has its own flag before its parent gets one.
    child.SetActive(Read(description, child, path));
  }
}

void ObjectReader::ReadInstance(const Json& description, SceneObject& parent, const std::string& parentPath) {
  const Json& source = description["instance"];
  const std::string fallback = source.is_string() ? source.get<std::string>() : kDefaultName;
  // Without a name of its own the copy is called after the last path segment: "Props/Crate" gives
  // "Crate". For "Crate" rfind returns npos, and npos + 1 wraps to 0, which keeps the whole
  // string.
  const std::string name = NameIn(description, fallback.substr(fallback.rfind('/') + 1));
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string text = ObjectText(path);
  if (!source.is_string()) {
    load_.Error(MemberText("instance", text), "expected a template's resource path, got " + ShortJson(source));
    return;
  }
  // A member outside the list is reported but does not stop the copy; the rest of the description
  // still applies.
  for (const auto& member : description.items()) {
    static constexpr const char* kAllowed[] = {"instance", "name", "id", "active", "transform", "overrides"};
    if (std::find(std::begin(kAllowed), std::end(kAllowed), member.key()) == std::end(kAllowed)) {
      load_.Error(MemberText(member.key().c_str(), text),
                  "an instance takes only name, id, active, transform and overrides");
    }
  }
  Resources& resources = Resources::Of(runtime_);
  // Must come before InstanceSource. A template under construction is already in the cache, so the
  // lookup would hand back its half-built root and the copy would be made from that.
  if (resources.IsReadingTemplate(source.get<std::string>())) {
    load_.Error(MemberText("instance", text), fmt::format("the template \"{}\" would contain itself", fallback));
    // Marks the id as known but failed, so that ResolveReferences does not report each reference
    // to it as a second fault.
    if (description.contains("id")) load_.AddFailedId(description["id"]);
    return;
  }
  const Ref<SceneObject> original = resources.InstanceSource(source.get<std::string>(), text + " in " + load_.File());
  if (!original) {
    if (description.contains("id")) load_.AddFailedId(description["id"]);
    return;
  }

  // The copy keeps the template's own pose, flag and name where the instance does not set them.
  ObjectContent content;
  content.name = name;
  content.active = original->ActiveSelf();
  content.transform.position = original->GetTransform().LocalPosition();
  content.transform.rotation = original->GetTransform().LocalRotation();
  content.transform.scale = original->GetTransform().LocalScale();
  FieldReader(load_).ReadFields(TypeOf<ObjectContent>(), &content, description, text,
                                {"instance", "id", "overrides", "layer", "tags", "components", "children"});
  // Cloned inactive and switched on only at the end, so the copy does not become active with the
  // template's values before its pose and overrides are set.
  SceneObject& clone = runtime_.Instantiate(*original, {.parent = &parent, .active = false});
  clone.SetName(content.name);
  clone.GetTransform().SetLocalPosition(content.transform.position);
  clone.GetTransform().SetLocalRotation(content.transform.rotation);
  clone.GetTransform().SetLocalScale(content.transform.scale);
  // The id leads to the copy, not to the template's root, so references in this file reach this
  // one instance.
  if (description.contains("id")) load_.AddId(description["id"], clone, text);
  if (description.contains("overrides")) {
    const Json& overrides = description["overrides"];
    if (overrides.is_array()) {
      for (std::size_t i = 0; i < overrides.size(); ++i) ReadOverride(overrides[i], i, clone, text);
    } else {
      load_.Error(MemberText("overrides", text), "expected a list, got " + ShortJson(overrides));
    }
  }
  clone.SetActive(content.active);
}

// Changes fields of one component on the copy's root; components on its children are not searched.
// The component is picked by type name, and with two of the same type the first one in the list is
// taken.
void ObjectReader::ReadOverride(const Json& description, std::size_t index, SceneObject& clone,
                                const std::string& text) {
  const std::string where = fmt::format("override {} of {}", index, text);
  if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
    load_.Error(where, "expected {\"type\": \"TypeName\", \"fields\": {...}}, got " + ShortJson(description));
    return;
  }
  const std::string typeName = description["type"].get<std::string>();
  Component* target = nullptr;
  const TypeInfo* targetType = nullptr;
  for (const std::unique_ptr<Component>& component : clone.Components()) {
    const Component& candidate = *component;
    // typeid on a reference gives the dynamic type, so the name must match the component's exact
    // class; naming a base class finds nothing.
    const TypeInfo* type = Registry().Find(std::type_index(typeid(candidate)));
    if (type && type->Name() == typeName) {
      target = component.get();
      targetType = type;
      break;
    }
  }
  if (!target) {
    load_.Error(where, fmt::format("the copy's root has no {}", typeName));
    return;
  }
  if (description.contains("fields")) {
    // Passed as the Object base, the same form ReadComponent uses for a new component. Fields that
    // the override leaves out keep the values copied from the template.
    FieldReader(load_).ReadFields(*targetType, static_cast<Object*>(target), description["fields"],
                                  fmt::format("{} on \"{}\"", typeName, clone.Name()));
  }
}

// Creates one component from its type name, attaches it and then reads its fields. The type must
// be known before "fields" can be read, which is why that member is skipped in the first pass and
// read in a second one against the found type.
void ObjectReader::ReadComponent(const Json& description, std::size_t index, SceneObject& object,
                                 const std::string& path) {
  const std::string where = fmt::format("component {} of {}", index, ObjectText(path));
  if (!description.is_object()) {
    load_.Error(where, "expected {\"type\": \"TypeName\", \"fields\": {...}}, got " + ShortJson(description));
    return;
  }
  ComponentContent content;
  FieldReader(load_).ReadFields(TypeOf<ComponentContent>(), &content, description, where, {"id", "fields"});
  const Json* id = description.contains("id") ? &description["id"] : nullptr;

  const TypeInfo* type = content.type.empty() ? nullptr : Registry().Find(content.type);
  std::unique_ptr<Component> component;
  // The first failing test reports its own error and leaves component null, so a bad entry gives
  // one line from this chain and shares the exit below.
  if (content.type.empty()) {
    load_.Error(where, "has no \"type\"");
  } else if (!type) {
    load_.Error(where, fmt::format("unknown type \"{}\"", content.type));
  } else if (type->Category() != TypeCategory::Component) {
    load_.Error(where, fmt::format("type \"{}\" is not a component", content.type));
  } else if (!(component = type->CreateComponent())) {
    load_.Error(where,
                fmt::format("type \"{}\" cannot be created (abstract or without a default constructor)", content.type));
  }
  if (!component) {
    if (id) load_.AddFailedId(*id);
    return;
  }

  // Ownership moves to the object here; from now on only the returned reference may be used, as
  // the local pointer is empty.
  Component& added = object.AddComponent(std::move(component), *type);
  added.SetEnabled(content.enabled);
  const std::string ownerText = fmt::format("{} on \"{}\"", type->Name(), path);
  if (id) load_.AddId(*id, added, ownerText);
  if (description.contains("fields")) {
    FieldReader(load_).ReadFields(*type, static_cast<Object*>(&added), description["fields"], ownerText);
  }
}

}  // namespace engine
