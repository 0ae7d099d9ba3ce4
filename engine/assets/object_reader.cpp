#include "engine/assets/object_reader.h"

#include <fmt/format.h>

#include "engine/assets/content_records.h"
#include "engine/assets/field_reader.h"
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
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string text = ObjectText(path);

  ObjectContent content;
  content.name = name;
  FieldReader(load_).ReadFields(TypeOf<ObjectContent>(), &content, description, text, {"id", "components", "children"});
  object.SetName(content.name);
  object.SetLayer(content.layer);
  for (const std::string& tag : content.tags) object.AddTag(tag);
  Transform& transform = object.GetTransform();
  transform.SetLocalPosition(content.transform.position);
  transform.SetLocalRotation(content.transform.rotation);
  transform.SetLocalScale(content.transform.scale);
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
    SceneObject& child = runtime_.CreateChild(object, NameIn(description, kDefaultName));
    child.SetActive(Read(description, child, path));
  }
}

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

  Component& added = object.AddComponent(std::move(component), *type);
  added.SetEnabled(content.enabled);
  const std::string ownerText = fmt::format("{} on \"{}\"", type->Name(), path);
  if (id) load_.AddId(*id, added, ownerText);
  if (description.contains("fields")) {
    FieldReader(load_).ReadFields(*type, static_cast<Object*>(&added), description["fields"], ownerText);
  }
}

}  // namespace engine
