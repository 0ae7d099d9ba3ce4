/*
 * Builds the two run-time descriptions behind reflection, one per field type and one per described
 * class, each a function-local static created on first use and kept for the rest of the process.
 * Describing a class runs its Describe, which asks for the description of each field's type; that
 * one points back to classes only through an uncalled function. This laziness lets a class refer
 * to its own kind without re-entering a static that is still being initialised.
 */
#pragma once
// Template bodies of reflection.h. Included from there only.

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace detail {

// The type of &T::Update names the class that declares the method, so it differs from Component's
// as soon as T or a base between them overrides it.
template <class T>
std::uint32_t HooksOf() {
  std::uint32_t hooks = 0;
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  }
  return hooks;
}

template <class T>
void FillListOps(FieldType& type) {
  using E = typename IsVector<T>::Element;
  type.element = &FieldTypeOf<E>();
  type.listSize = [](const void* list) { return static_cast<const T*>(list)->size(); };
  // Growing may reallocate, so element pointers taken from listAt before a resize must not be used
  // after it.
  type.listResize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
  type.listAt = [](void* list, std::size_t index) -> void* {
    if constexpr (std::is_same_v<E, bool>) {
      return nullptr;  // std::vector<bool> has no addressable elements; use a vector of char
    } else {
      return &(*static_cast<T*>(list))[index];
    }
  };
}

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type = [] {
    FieldType t;
    t.cppType = typeid(T);
    t.typeName = DemangledName(typeid(T));
    t.copy = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
    // Order matters: bool and std::int64_t are integral too and must be matched before the general
    // integer case, whose size check would reject the 64-bit type.
    if constexpr (std::is_same_v<T, bool>) {
      t.kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      t.kind = FieldKind::Int64;
    } else if constexpr (std::is_integral_v<T>) {
      static_assert(sizeof(T) <= 4, "use int or std::int64_t");
      t.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
      t.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
      t.kind = FieldKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
      t.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<T, Vec2>) {
      t.kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
      t.kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<T, Vec4>) {
      t.kind = FieldKind::Vector4;
    } else if constexpr (std::is_same_v<T, Quat>) {
      t.kind = FieldKind::Quaternion;
    } else if constexpr (std::is_enum_v<T>) {
      t.kind = FieldKind::Enum;
      static const EnumInfo names = EnumNames<T>::Make();
      t.enumInfo = &names;
      t.getEnum = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const T*>(v)); };
      // The number is cast unchecked, so a value without an enumerator is stored as it is.
      t.setEnum = [](void* v, std::int64_t value) { *static_cast<T*>(v) = static_cast<T>(value); };
    } else if constexpr (detail::IsRef<T>::value) {
      using Target = typename detail::IsRef<T>::Target;
      t.kind = std::is_same_v<Target, SceneObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
      if constexpr (!std::is_same_v<Target, SceneObject>) t.targetOf = &TypeOf<Target>;
      t.getRef = [](const void* ref) -> Object* { return static_cast<const T*>(ref)->Get(); };
      // An object of another class fails the cast and leaves a null reference; unlike setAsset,
      // nothing reports the mismatch.
      t.setRef = [](void* ref, Object* object) { *static_cast<T*>(ref) = T(dynamic_cast<Target*>(object)); };
    } else if constexpr (detail::IsAssetPtr<T>::value) {
      using Target = typename detail::IsSharedPtr<T>::Target;
      t.kind = FieldKind::AssetRef;
      t.targetOf = &TypeOf<Target>;
      t.getAsset = [](const void* ref) -> std::shared_ptr<Asset> { return *static_cast<const T*>(ref); };
      t.setAsset = [](void* ref, std::shared_ptr<Asset> asset) {
        auto typed = std::dynamic_pointer_cast<Target>(asset);
        // A null asset passes and clears the field; one of the wrong class returns false and
        // leaves the field as it was.
        if (asset && !typed) return false;
        *static_cast<T*>(ref) = std::move(typed);
        return true;
      };
    } else if constexpr (detail::IsVector<T>::value) {
      t.kind = FieldKind::List;
      detail::FillListOps<T>(t);
    } else if constexpr (detail::Describable<T> && !std::is_base_of_v<Object, T>) {
      t.kind = FieldKind::Record;
      t.targetOf = &TypeOf<T>;
    } else {
      t.kind = FieldKind::Custom;
    }
    return t;
  }();
  return type;
}

template <class T>
const TypeInfo& TypeOf() {
  static TypeInfo info = [] {
    TypeInfo i;
    i.cppType_ = typeid(T);
    std::string full = DemangledName(typeid(T));
    const auto colon = full.rfind("::");
    // "engine::Coin" has its last "::" at 6, so the name starts at 8: "Coin". It is set before
    // Describe runs, so that Name() can replace it.
    i.name_ = colon == std::string::npos ? full : full.substr(colon + 2);
    if constexpr (std::is_base_of_v<Component, T>) {
      i.category_ = TypeCategory::Component;
      i.hooks_ = detail::HooksOf<T>();
      // Without a factory, CreateComponent returns null and IsAbstract reports true, even for a
      // concrete class that merely lacks a default constructor.
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        i.createComponent_ = [] { return std::unique_ptr<Component>(new T()); };
      }
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      i.category_ = TypeCategory::Asset;
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        i.createAsset_ = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
      }
    } else if constexpr (detail::Describable<T>) {
      i.category_ = TypeCategory::Record;
    }
    if constexpr (detail::Describable<T>) {
      TypeBuilder<T> builder(i);
      T::Describe(builder);
    }
    return i;
  }();
  // Linking waits until info sits at its final address with all its fields added. A base named in
  // Describe went through its own TypeOf by then, so it is already linked.
  static const bool linked = [] {
    info.LinkFields();
    return true;
  }();
  (void)linked;
  return info;
}

template <class T>
const TypeInfo& TypeRegistry::Add() {
  const TypeInfo& info = TypeOf<T>();
  Add(info);
  return info;
}

}  // namespace engine
