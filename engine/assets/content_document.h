#pragma once
// Content documents: one JSON file each, of one of three kinds
//   data asset  {"asset": "TypeName", "fields": {...}}
//   template    {"template": {object}}
//   scene       {"scene": [{object}, ...]}
// (docs/content-format.md describes the whole format).

#include <optional>

#include "engine/assets/content_converters.h"
#include "engine/assets/content_load.h"

namespace engine {

enum class DocumentKind { Asset, Template, Scene };

/// Reads and parses load.File() and checks that it is a document of that kind. When it cannot
/// be read, is not JSON or is another kind of document, logs one whole-file failure and returns none.
std::optional<Json> ReadContentDocument(ContentLoad& load, DocumentKind kind);

}  // namespace engine
