#pragma once
// Content readers for reflected fields of the Custom kind: types the reflection
// does not know by shape (curves, gradients, a library's own value types). They
// are keyed by C++ type, so any library adds its own at start-up:
//
//   engine::Converters().Add<Range>([](const engine::Json& value, Range& out, std::string& error) {
//     if (!value.is_array() || value.size() != 2) { error = "expected [min, max]"; return false; }
//     ...
//   });

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Content documents keep their members in file order (error lines follow it).
using Json = nlohmann::ordered_json;

class ContentConverters {
 public:
  /// Fills out from value and returns true, or returns false with error saying what was expected.
  template <class T>
  using Reader = std::function<bool(const Json& value, T& out, std::string& error)>;

  ContentConverters();

  /// Replaces an earlier reader of T. T must be default-constructible and assignable.
  template <class T>
  void Add(Reader<T> reader) {
    readers_[std::type_index(typeid(T))] = [reader = std::move(reader)](const Json& value, void* out,
                                                                        std::string& error) {
      T read{};
      if (!reader(value, read, error)) return false;
      *static_cast<T*>(out) = std::move(read);
      return true;
    };
  }

  bool Has(std::type_index type) const { return readers_.count(type) != 0; }
  /// Reads value into the object of the given type at out. On failure returns false with the
  /// reason in error and leaves out untouched. A type without a reader fails too.
  bool Read(std::type_index type, const Json& value, void* out, std::string& error) const;

 private:
  std::unordered_map<std::type_index, std::function<bool(const Json&, void*, std::string&)>> readers_;
};

/// The value as it stands in the file, shortened for an error line.
std::string ShortJson(const Json& value);

/// The process-wide converters (type metadata, like the type registry); they read
/// AnimationCurve and Gradient from the start.
ContentConverters& Converters();

}  // namespace engine
