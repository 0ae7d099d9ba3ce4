#pragma once
// ParseJson: the one way the engine and the game turn text into a JSON document
// (content, save file, preferences, remote configuration, account settings).
//
// Documents that nest arrays and objects deeper than MAX_JSON_DEPTH are refused
// while they are parsed, before any value is built past the limit. nlohmann's
// parser is iterative, but copying, dumping and our own readers walk a document
// recursively, so an unbounded document would overflow the stack afterwards.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// The deepest nesting of arrays and objects a document may have. Our deepest
/// content file nests 18 levels; 128 leaves room to grow while every recursive
/// walk of a document stays a few hundred frames deep, well inside a phone's
/// smallest thread stack (512 KiB) even in a sanitizer build.
inline constexpr int MAX_JSON_DEPTH = 128;

/// Parses one whole JSON document. On failure returns a discarded value (as
/// nlohmann's non-throwing parse does) and, when `error` is given, sets it to why,
/// worded to follow the file's name: "is not valid JSON: parse error at line 1,
/// column 5: ..." or "nests arrays and objects deeper than 128 levels".
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, std::string* error = nullptr);

extern template nlohmann::json ParseJson<nlohmann::json>(std::string_view, std::string*);
extern template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view, std::string*);

}  // namespace engine
