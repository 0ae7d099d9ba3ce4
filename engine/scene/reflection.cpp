/*
 * Answers lookups by name and by C++ type over type descriptions linked through base_. Searches
 * for a field or method climb from the type itself to its bases, so the nearest declaration wins,
 * while field lists run from the base down. The registry stores pointers, so a registered type
 * must stay alive.
 */
#include "engine/scene/reflection.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // The returned buffer comes from malloc and must go back through free; on failure the mangled
  // name is used.
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

}  // namespace

const std::string* EnumInfo::NameOf(std::int64_t value) const {
  for (const auto& [name, v] : values) {
    if (v == value) return &name;
  }
  return nullptr;
}

std::optional<std::int64_t> EnumInfo::ValueOf(const std::string& name) const {
  for (const auto& [n, v] : values) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// The base must be linked first, as its list is copied: 2 base fields and 3 own ones give 5, base
// first.
void TypeInfo::LinkFields() {
  allFields_ = base_ ? base_->AllFields() : std::vector<const FieldInfo*>{};
  for (const FieldInfo& field : fields_) allFields_.push_back(&field);
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
  if (base_) base_->ForEachField(visit);
  for (const FieldInfo& field : fields_) visit(field);
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    for (const FieldInfo& field : type->fields_) {
      if (field.name == name) return &field;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    for (const MethodInfo& method : type->methods_) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

void TypeRegistry::Add(const TypeInfo& type) {
  auto [it, inserted] = byName_.emplace(type.Name(), &type);
  // Adding the same type again changes nothing. A second type under a taken name is refused as a
  // whole: it is not entered in byType_ either.
  if (!inserted && it->second != &type) {
    Log::Error("Type name \"{}\" is registered twice ({} and {})", type.Name(), Demangle(it->second->CppType().name()),
               Demangle(type.CppType().name()));
    return;
  }
  byType_.emplace(type.CppType(), &type);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

TypeRegistry& Registry() {
  // Built on the first call, so types can register during static initialisation in any file order.
  static TypeRegistry registry;
  return registry;
}

std::string DemangledName(const std::type_info& type) { return Demangle(type.name()); }

}  // namespace engine
