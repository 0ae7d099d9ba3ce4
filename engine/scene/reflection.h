#pragma once
// Reflected fields: one static description per component, asset or record type.
//
// The same description drives loading from content (engine/assets), cloning on
// Instantiate (references inside the cloned tree are remapped to the clone) and
// validation (ranges). A type describes itself with a static member:
//
//   class Coin : public engine::Component {
//    public:
//     static void Describe(engine::TypeBuilder<Coin>& t) {
//       t.Field<&Coin::worth>("worth").Range(0, 1000);
//       t.Field<&Coin::target>("target");
//     }
//     int worth = 1;
//     engine::Ref<engine::SceneObject> target;
//   };
//
// and is registered by name once at start-up (Registry().Add<Coin>()), so content
// can name it. Fields of a base class come first: t.Base<BaseClass>().
// Fields of a type without a description are not cloned; a clone gets their
// defaults, as a freshly constructed component would.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class SceneObject;
class Asset;
class TypeInfo;
template <class T>
class TypeBuilder;

enum class FieldKind {
  Bool,
  Int,
  Int64,
  Float,
  Double,
  String,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Enum,
  Record,        // a described struct held by value
  List,          // std::vector of any field type
  ObjectRef,     // Ref<SceneObject>
  ComponentRef,  // Ref<C>, C a Component class
  AssetRef,      // std::shared_ptr<A>, A an Asset class: shared by reference for the process
  Custom,        // anything else: content converters are registered by C++ type (engine/assets)
};

struct EnumInfo {
  std::vector<std::pair<std::string, std::int64_t>> values;
  const std::string* NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(const std::string& name) const;
};

/// Specialise to give an enum its names for content: "Normal" reads as well as 0.
template <class E>
struct EnumNames {
  static EnumInfo Make() { return {}; }
};

struct FieldType {
  FieldKind kind = FieldKind::Custom;
  std::type_index cppType = typeid(void);
  std::string typeName;
  /// Record, ComponentRef, AssetRef: the described type. Resolved on first call,
  /// so a type may hold references to its own kind.
  const TypeInfo* Target() const { return targetOf ? &targetOf() : nullptr; }
  const TypeInfo& (*targetOf)() = nullptr;
  const FieldType* element = nullptr;  // List
  const EnumInfo* enumInfo = nullptr;  // Enum

  void (*copy)(void* dst, const void* src) = nullptr;
  // List
  std::size_t (*listSize)(const void* list) = nullptr;
  void (*listResize)(void* list, std::size_t size) = nullptr;
  void* (*listAt)(void* list, std::size_t index) = nullptr;
  // ObjectRef, ComponentRef: read and write the reference as an Object
  Object* (*getRef)(const void* ref) = nullptr;
  void (*setRef)(void* ref, Object* object) = nullptr;
  // AssetRef
  std::shared_ptr<Asset> (*getAsset)(const void* ref) = nullptr;
  bool (*setAsset)(void* ref, std::shared_ptr<Asset> asset) = nullptr;  // false: wrong type
  // Enum
  std::int64_t (*getEnum)(const void* value) = nullptr;
  void (*setEnum)(void* value, std::int64_t v) = nullptr;
};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  /// The field inside owner. For components and assets, owner is the object as
  /// an engine::Object* (so classes with several bases work); for records, the
  /// record itself (records describe single-inheritance structs only).
  void* (*address)(void* owner) = nullptr;
  std::optional<std::pair<double, double>> range;  // numbers outside are content errors
  bool runtimeOnly = false;                        // cloned, never loaded from content
};

/// A method without arguments that content may call (an AuthoredEvent's calls).
struct MethodInfo {
  std::string name;
  void (*call)(Object& owner) = nullptr;
};

enum class TypeCategory { Component, Asset, Record, Other };

class TypeInfo {
 public:
  const std::string& Name() const { return name_; }
  std::type_index CppType() const { return cppType_; }
  TypeCategory Category() const { return category_; }
  const TypeInfo* Base() const { return base_; }
  /// Own fields only; ForEachField walks the base chain first.
  const std::vector<FieldInfo>& OwnFields() const { return fields_; }
  void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
  /// Every field, the base chain's first.
  const std::vector<const FieldInfo*>& AllFields() const { return allFields_; }
  const FieldInfo* FindField(const std::string& name) const;
  /// The callable method of that name, the base chain's included; null when there is none.
  const MethodInfo* FindMethod(const std::string& name) const;
  bool IsA(const TypeInfo& other) const;

  /// Default-constructs an instance; null for abstract types.
  std::unique_ptr<Component> CreateComponent() const { return createComponent_ ? createComponent_() : nullptr; }
  std::shared_ptr<Asset> CreateAsset() const { return createAsset_ ? createAsset_() : nullptr; }
  bool IsAbstract() const { return !createComponent_ && !createAsset_ && category_ != TypeCategory::Record; }

  /// Bits of the per-frame hooks the component class overrides (ComponentHook).
  std::uint32_t Hooks() const { return hooks_; }

 private:
  template <class T>
  friend class TypeBuilder;
  template <class T>
  friend const TypeInfo& TypeOf();

  void LinkFields();

  std::string name_;
  std::type_index cppType_ = typeid(void);
  TypeCategory category_ = TypeCategory::Other;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<const FieldInfo*> allFields_;
  std::vector<MethodInfo> methods_;
  std::function<std::unique_ptr<Component>()> createComponent_;
  std::function<std::shared_ptr<Asset>()> createAsset_;
  std::uint32_t hooks_ = 0;
};

/// The types content may name, by name.
class TypeRegistry {
 public:
  template <class T>
  const TypeInfo& Add();
  void Add(const TypeInfo& type);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

/// The process-wide registry (type descriptions are immutable metadata, not state).
TypeRegistry& Registry();

std::string DemangledName(const std::type_info& type);

template <class T>
const TypeInfo& TypeOf();
template <class T>
const FieldType& FieldTypeOf();

namespace detail {
template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
  T::Describe(b);
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsAssetPtr : std::false_type {};
template <class T>
struct IsAssetPtr<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <auto Member>
struct MemberTraits;
template <class C, class M, M C::*Member>
struct MemberTraits<Member> {
  using Class = C;
  using Type = M;
};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// Fields of B come before this type's own.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base_ = &TypeOf<B>();
    return *this;
  }

  template <auto Member>
  TypeBuilder& Field(std::string name) {
    using Traits = detail::MemberTraits<Member>;
    static_assert(std::is_base_of_v<typename Traits::Class, T> || std::is_same_v<typename Traits::Class, T>);
    FieldInfo field;
    field.name = std::move(name);
    field.type = &FieldTypeOf<typename Traits::Type>();
    field.address = [](void* owner) -> void* {
      if constexpr (std::is_base_of_v<Object, T>) {
        return &(static_cast<T*>(static_cast<Object*>(owner))->*Member);
      } else {
        return &(static_cast<T*>(owner)->*Member);
      }
    };
    info_.fields_.push_back(std::move(field));
    return *this;
  }

  /// A field reached through a function instead of a member pointer, for fields
  /// a type keeps in an array or a tuple: ACCESS is a `M& (*)(T&)`.
  template <auto ACCESS>
  TypeBuilder& FieldThrough(std::string name) {
    using M = std::remove_reference_t<std::invoke_result_t<decltype(ACCESS), T&>>;
    FieldInfo field;
    field.name = std::move(name);
    field.type = &FieldTypeOf<M>();
    field.address = [](void* owner) -> void* {
      if constexpr (std::is_base_of_v<Object, T>) {
        return &ACCESS(*static_cast<T*>(static_cast<Object*>(owner)));
      } else {
        return &ACCESS(*static_cast<T*>(owner));
      }
    };
    info_.fields_.push_back(std::move(field));
    return *this;
  }

  /// A method content may call by name from an authored event: `void T::M()`.
  template <auto METHOD>
  TypeBuilder& Method(std::string name) {
    using Traits = detail::MemberTraits<METHOD>;
    static_assert(std::is_same_v<typename Traits::Type, void()>, "a callable method takes no arguments");
    static_assert(std::is_base_of_v<Object, T>, "only components and assets have callable methods");
    info_.methods_.push_back({std::move(name), [](Object& owner) { (static_cast<T&>(owner).*METHOD)(); }});
    return *this;
  }

  /// Limits the last field's numbers (both ends included).
  TypeBuilder& Range(double min, double max) {
    info_.fields_.back().range = std::make_pair(min, max);
    return *this;
  }

  /// The last field is cloned but never read from content.
  TypeBuilder& RuntimeOnly() {
    info_.fields_.back().runtimeOnly = true;
    return *this;
  }

  /// Overrides the content name (default: the unqualified C++ class name).
  TypeBuilder& Name(std::string name) {
    info_.name_ = std::move(name);
    return *this;
  }

 private:
  TypeInfo& info_;
};

}  // namespace engine

#include "engine/scene/reflection_impl.h"
