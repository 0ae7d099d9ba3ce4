#include "engine/assets/field_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

// An integral JSON number (3 and 3.0 alike), or none.
std::optional<std::int64_t> IntegerOf(const Json& value) {
  // Unsigned is tested first because is_number_integer is true for unsigned numbers as well, and a
  // value above the int64 maximum must not turn negative.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(v);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    // 3.0 gives 3 and 3.5 gives none. The lower bound, -2^63, is itself a valid int64, so only the
    // upper one is exclusive.
    const double v = value.get<double>();
    // 2^63 is the first double past the int64 range.
    if (v != std::trunc(v) || v < -9223372036854775808.0 || v >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(v);
  }
  return std::nullopt;
}

// Integer fields of every width share FieldKind::Int; the C++ type says which one it is.
template <class I>
bool StoreIfType(const FieldType& type, void* address, std::int64_t value, bool& fits) {
  // The return value says whether the field has type I, and fits says whether the value was
  // stored. For an unsigned char, 300 returns true with fits false.
  if (type.cppType != std::type_index(typeid(I))) return false;
  fits = value >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
         value <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
  if (fits) *static_cast<I*>(address) = static_cast<I>(value);
  return true;
}

// The fold tries the types in order and stops at the first match. When none matches it returns
// false and leaves fits alone.
template <class... I>
bool StoreInteger(const FieldType& type, void* address, std::int64_t value, bool& fits) {
  return (StoreIfType<I>(type, address, value, fits) || ...);
}

std::string EnumValueNames(const EnumInfo& info) {
  std::string names;
  for (const auto& [name, value] : info.values) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

// Names in handledElsewhere are skipped without an error, but only at this top level: nested
// records get an empty list.
void FieldReader::ReadFields(const TypeInfo& type, void* owner, const Json& fields, const std::string& ownerText,
                             std::initializer_list<std::string_view> handledElsewhere) {
  // Where reads the owner's text through this pointer, so it must be set before the first Fail,
  // and the string must live as long as the read.
  ownerText_ = &ownerText;
  if (!fields.is_object()) {
    load_.Error(ownerText, "the fields must be an object of name: value, got " + ShortJson(fields));
    return;
  }
  ReadMembers(type, owner, fields, "", handledElsewhere);
}

// Loops over the members in the file, not the fields of the type, so a field the file leaves out
// keeps its current value.
void FieldReader::ReadMembers(const TypeInfo& type, void* owner, const Json& fields, const std::string& prefix,
                              std::initializer_list<std::string_view> handledElsewhere) {
  for (const auto& [name, value] : fields.items()) {
    if (std::find(handledElsewhere.begin(), handledElsewhere.end(), name) != handledElsewhere.end()) continue;
    const std::string path = prefix + name;
    const FieldInfo* field = type.FindField(name);
    if (!field) {
      Fail(path, "no such field");
    } else if (field->runtimeOnly) {
      Fail(path, "is set at run time and cannot be loaded");
    } else {
      // The result is not needed: the failure is already logged, and the other members are still
      // read.
      ReadValue(*field, *field->type, field->address(owner), value, path);
    }
  }
}

bool FieldReader::ReadValue(const FieldInfo& field, const FieldType& type, void* address, const Json& value,
                            const std::string& path) {
  switch (type.kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) {
        Fail(path, "expected true or false, got " + ShortJson(value));
        return false;
      }
      *static_cast<bool*>(address) = value.get<bool>();
      return true;
    case FieldKind::Int:
    case FieldKind::Int64:
      return ReadInteger(field, type, address, value, path);
    case FieldKind::Float: {
      double v = 0.0;
      if (!ReadReal(field, value, path, v)) return false;
      if (std::abs(v) > std::numeric_limits<float>::max()) {
        Fail(path, fmt::format("{} is too large for a float", v));
        return false;
      }
      *static_cast<float*>(address) = static_cast<float>(v);
      return true;
    }
    case FieldKind::Double:
      return ReadReal(field, value, path, *static_cast<double*>(address));
    case FieldKind::String:
      if (!value.is_string()) {
        Fail(path, "expected a string, got " + ShortJson(value));
        return false;
      }
      *static_cast<std::string*>(address) = value.get<std::string>();
      return true;
    case FieldKind::Vector2:
      return ReadFloats(field, value, path, &static_cast<Vec2*>(address)->x, 2);
    case FieldKind::Vector3:
      return ReadFloats(field, value, path, &static_cast<Vec3*>(address)->x, 3);
    case FieldKind::Vector4:
      return ReadFloats(field, value, path, &static_cast<Vec4*>(address)->x, 4);
    case FieldKind::Quaternion:
      return ReadQuat(value, path, *static_cast<Quat*>(address));
    case FieldKind::Enum:
      return ReadEnum(type, address, value, path);
    case FieldKind::Record:
      if (!value.is_object()) {
        Fail(path, "expected an object of fields, got " + ShortJson(value));
        return false;
      }
      ReadMembers(*type.Target(), address, value, path + ".", {});
      return true;
    case FieldKind::List:
      return ReadList(field, type, address, value, path);
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
    case FieldKind::AssetRef:
      return ReadReference(type, address, value, path);
    case FieldKind::Custom: {
      if (!Converters().Has(type.cppType)) {
        Fail(path, fmt::format("no content reader for the C++ type {} (add one with Converters().Add)", type.typeName));
        return false;
      }
      std::string error;
      if (!Converters().Read(type.cppType, value, address, error)) {
        Fail(path, error);
        return false;
      }
      return true;
    }
  }
  return false;
}

bool FieldReader::ReadInteger(const FieldInfo& field, const FieldType& type, void* address, const Json& value,
                              const std::string& path) {
  const std::optional<std::int64_t> v = IntegerOf(value);
  if (!v) {
    Fail(path, "expected an integer, got " + ShortJson(value));
    return false;
  }
  if (!InRange(field, static_cast<double>(*v), path)) return false;
  bool fits = false;
  const bool known = StoreInteger<std::int64_t, int, unsigned, short, unsigned short, char, signed char, unsigned char,
                                  char16_t, char32_t, wchar_t>(type, address, *v, fits);
  if (!known) {
    Fail(path, fmt::format("integers of the C++ type {} cannot be loaded", type.typeName));
    return false;
  }
  if (!fits) Fail(path, fmt::format("{} does not fit in {}", *v, type.typeName));
  return fits;
}

bool FieldReader::ReadReal(const FieldInfo& field, const Json& value, const std::string& path, double& out) {
  if (!value.is_number()) {
    Fail(path, "expected a number, got " + ShortJson(value));
    return false;
  }
  const double v = value.get<double>();
  if (!InRange(field, v, path)) return false;
  // Written only after both checks, because for a double field out is the field itself.
  out = v;
  return true;
}

bool FieldReader::ReadFloats(const FieldInfo& field, const Json& value, const std::string& path, float* out,
                             int count) {
  // Indexed by count, so the first two entries are placeholders. A count above 4 would overrun
  // both this table and the buffer below.
  static constexpr const char* kShapes[] = {"", "", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
  if (!value.is_array() || value.size() != static_cast<std::size_t>(count) ||
      !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
    Fail(path, fmt::format("expected {}, got {}", kShapes[count], ShortJson(value)));
    return false;
  }
  // Components are gathered here first, so a bad last one does not leave a half-changed vector.
  // The field's range applies to each component.
  float read[4] = {};
  for (int i = 0; i < count; ++i) {
    const double v = value[static_cast<std::size_t>(i)].get<double>();
    if (!InRange(field, v, path)) return false;
    if (std::abs(v) > std::numeric_limits<float>::max()) {
      Fail(path, fmt::format("{} is too large for a float", v));
      return false;
    }
    read[i] = static_cast<float>(v);
  }
  std::copy(read, read + count, out);
  return true;
}

bool FieldReader::ReadQuat(const Json& value, const std::string& path, Quat& out) {
  const bool numbers = value.is_array() && (value.size() == 3 || value.size() == 4) &&
                       std::all_of(value.begin(), value.end(), [](const Json& v) {
                         return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
                       });
  if (!numbers) {
    Fail(path, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], got " + ShortJson(value));
    return false;
  }
  const auto at = [&](std::size_t i) { return static_cast<float>(value[i].get<double>()); };
  if (value.size() == 3) {
    out = EulerDegrees(Vec3(at(0), at(1), at(2)));
    return true;
  }
  // The constructor takes w first while the file lists it last, so index 3 leads.
  const Quat q(at(3), at(0), at(1), at(2));
  const float length = glm::length(q);
  // The negated comparison also catches NaN. The length can be infinite even for finite
  // components: squaring 1e30 overflows a float.
  if (!(length > 1e-6f) || !std::isfinite(length)) {
    Fail(path, fmt::format("{} is not a rotation (its length is {})", ShortJson(value), length));
    return false;
  }
  // Content need not be normalised: [0, 0, 3, 4] has length 5 and becomes z 0.6, w 0.8.
  out = q / length;
  return true;
}

bool FieldReader::ReadEnum(const FieldType& type, void* address, const Json& value, const std::string& path) {
  const EnumInfo& info = *type.enumInfo;
  // Stays empty when a name is unknown or a number matches no named value. An enum without names
  // accepts any integer.
  std::optional<std::int64_t> v;
  if (value.is_string()) {
    v = info.ValueOf(value.get<std::string>());
  } else if (auto number = IntegerOf(value); number && (info.values.empty() || info.NameOf(*number))) {
    v = number;
  }
  if (!v) {
    if (info.values.empty()) {
      Fail(path, fmt::format("expected a number (the enum {} has no names), got {}", type.typeName, ShortJson(value)));
    } else {
      Fail(path, fmt::format("{} is not a value of {} ({})", ShortJson(value), type.typeName, EnumValueNames(info)));
    }
    return false;
  }
  type.setEnum(address, *v);
  return true;
}

bool FieldReader::ReadList(const FieldInfo& field, const FieldType& type, void* address, const Json& value,
                           const std::string& path) {
  if (!value.is_array()) {
    Fail(path, "expected a list, got " + ShortJson(value));
    return false;
  }
  // Refused before the resize, so the field keeps its contents.
  if (type.element->kind == FieldKind::Bool) {
    Fail(path, "a list of bool cannot be loaded (its elements have no address); use a list of char");
    return false;
  }
  // Fresh elements: one that does not fit holds its type's default, not a leftover of the old list.
  type.listResize(address, 0);
  type.listResize(address, value.size());
  // The list already has its final size, so element addresses no longer move. A reference element
  // queues its address, which a later resize could leave dangling.
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A failed element does not fail the list, so the others keep their positions. Errors name the
    // element, as in "tags[2]", and the list field's range applies to each one.
    ReadValue(field, *type.element, type.listAt(address, i), value[i], fmt::format("{}[{}]", path, i));
  }
  return true;
}

bool FieldReader::ReadReference(const FieldType& type, void* address, const Json& value, const std::string& path) {
  if (value.is_null()) {
    if (type.kind == FieldKind::AssetRef) {
      type.setAsset(address, nullptr);
    } else {
      type.setRef(address, nullptr);
    }
    return true;
  }
  const bool isAsset = type.kind == FieldKind::AssetRef;
  const bool shaped =
      value.is_object() && value.size() == 1 &&
      (isAsset ? value.contains("asset") && value["asset"].is_string()
               : value.contains("ref") || (value.contains("template") && value["template"].is_string()));
  if (!shaped) {
    Fail(path, isAsset ? "expected {\"asset\": \"resource/path\"} or null, got " + ShortJson(value)
                       : "expected {\"ref\": id}, {\"template\": \"resource/path\"} or null, got " + ShortJson(value));
    return false;
  }
  load_.AddReference(PendingReference{address, &type, &value, Where(path)});
  return true;
}

// Both ends are allowed: with 0..31, 31 passes and 32 fails. A field without a range accepts any
// value. The failure is logged here, so callers just return false.
bool FieldReader::InRange(const FieldInfo& field, double value, const std::string& path) {
  if (!field.range || (value >= field.range->first && value <= field.range->second)) return true;
  Fail(path, fmt::format("{} is outside {}..{}", value, field.range->first, field.range->second));
  return false;
}

void FieldReader::Fail(const std::string& path, std::string_view message) { load_.Error(Where(path), message); }

std::string FieldReader::Where(const std::string& path) const {
  return fmt::format("field \"{}\" of {}", path, *ownerText_);
}

}  // namespace engine
