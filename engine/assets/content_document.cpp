#include "engine/assets/content_document.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/json_reader.h"

namespace engine {
namespace {

struct KindInfo {
  const char* key;
  const char* noun;
};

// Indexed by the numeric value of DocumentKind, so the order must match the enum. The same holds
// for kBodyShapes.
constexpr KindInfo kKinds[] = {{"asset", "a data asset"}, {"template", "a template"}, {"scene", "a scene"}};

const KindInfo& InfoOf(DocumentKind kind) { return kKinds[static_cast<int>(kind)]; }

std::optional<std::string> ReadText(ContentLoad& load) {
  const std::filesystem::path path(load.File());
  std::error_code error;
  // With the error_code overload a failed lookup gives false instead of throwing. A directory is
  // reported as missing too.
  if (!std::filesystem::is_regular_file(path, error)) {
    load.FileError("does not exist");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file passes here with empty text and fails later, as invalid JSON.
  if (!in.is_open() || in.bad()) {
    load.FileError("cannot be read");
    return std::nullopt;
  }
  return text;
}

// The shape of the kind's own member: a type name, an object, a list of objects.
bool BodyFits(DocumentKind kind, const Json& body) {
  switch (kind) {
    case DocumentKind::Asset:
      return body.is_string();
    case DocumentKind::Template:
      return body.is_object();
    case DocumentKind::Scene:
      return body.is_array();
  }
  return false;
}

constexpr const char* kBodyShapes[] = {"a type name", "an object", "a list of objects"};

}  // namespace

std::optional<Json> ReadContentDocument(ContentLoad& load, DocumentKind kind) {
  const std::optional<std::string> text = ReadText(load);
  if (!text) return std::nullopt;
  std::string error;
  Json document = ParseJson<Json>(*text, &error);
  if (document.is_discarded()) {
    load.FileError(error);
    return std::nullopt;
  }
  const KindInfo& wanted = InfoOf(kind);
  if (!document.is_object()) {
    load.FileError(fmt::format("expected a document such as {{\"{}\": ...}}, got {}", wanted.key, ShortJson(document)));
    return std::nullopt;
  }
  if (!document.contains(wanted.key)) {
    for (const KindInfo& other : kKinds) {
      if (document.contains(other.key)) {
        load.FileError(fmt::format("is {}, not {}", other.noun, wanted.noun));
        return std::nullopt;
      }
    }
    load.FileError(fmt::format("has no \"{}\" member, so it is not {}", wanted.key, wanted.noun));
    return std::nullopt;
  }
  if (!BodyFits(kind, document[wanted.key])) {
    load.FileError(fmt::format("\"{}\" must be {}, got {}", wanted.key, kBodyShapes[static_cast<int>(kind)],
                               ShortJson(document[wanted.key])));
    return std::nullopt;
  }
  for (const auto& [name, value] : document.items()) {
    const bool known = name == wanted.key || (kind == DocumentKind::Asset && name == "fields");
    if (!known) load.Error("document", fmt::format("unknown member \"{}\"", name));
  }
  return document;
}

}  // namespace engine
