#pragma once
// FieldReader: reads content values into reflected fields, by the field's kind.
// A value that does not fit its field is one error line; the field keeps what
// it held (a list element or a record member that does not fit keeps its
// default and the rest of the list or record loads). References are handed to
// the ContentLoad to be resolved once the file is built.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/assets/content_converters.h"
#include "engine/assets/content_load.h"
#include "engine/scene/reflection.h"

namespace engine {

class FieldReader {
 public:
  explicit FieldReader(ContentLoad& load) : load_(load) {}

  /// Reads each member of fields (an object of field name -> value) into owner, laid out as type
  /// describes it (a component or asset as engine::Object*, or a record). ownerText names the owner in
  /// error lines (`Player on "Runner"`). Members listed in handledElsewhere are skipped.
  void ReadFields(const TypeInfo& type, void* owner, const Json& fields, const std::string& ownerText,
                  std::initializer_list<std::string_view> handledElsewhere = {});

 private:
  void ReadMembers(const TypeInfo& type, void* owner, const Json& fields, const std::string& prefix,
                   std::initializer_list<std::string_view> handledElsewhere);
  /// False (after logging) when the value does not fit; address is then untouched.
  bool ReadValue(const FieldInfo& field, const FieldType& type, void* address, const Json& value,
                 const std::string& path);
  bool ReadInteger(const FieldInfo& field, const FieldType& type, void* address, const Json& value,
                   const std::string& path);
  bool ReadReal(const FieldInfo& field, const Json& value, const std::string& path, double& out);
  bool ReadFloats(const FieldInfo& field, const Json& value, const std::string& path, float* out, int count);
  bool ReadQuat(const Json& value, const std::string& path, Quat& out);
  bool ReadEnum(const FieldType& type, void* address, const Json& value, const std::string& path);
  bool ReadList(const FieldInfo& field, const FieldType& type, void* address, const Json& value,
                const std::string& path);
  bool ReadReference(const FieldType& type, void* address, const Json& value, const std::string& path);
  bool InRange(const FieldInfo& field, double value, const std::string& path);
  void Fail(const std::string& path, std::string_view message);
  std::string Where(const std::string& path) const;

  ContentLoad& load_;
  const std::string* ownerText_ = nullptr;
};

}  // namespace engine
