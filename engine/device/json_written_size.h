#pragma once
// The size a JSON value takes in a file written with two-space indentation,
// counted without writing it: a value nested deep costs far more written than
// parsed (each level indents every line below it), and writing a very deep one
// overflows the stack.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

/// The bytes value adds when written with dump(2) as a member of an object at
/// depth (1 for a key of the document), its key included: exact to a few bytes
/// per value (escapes in strings are not counted). Counting stops as soon as
/// the total passes limit, so the cost is bounded by limit, not by the value.
std::size_t IndentedJsonSize(const std::string& key, const nlohmann::json& value, std::size_t depth, std::size_t limit);

}  // namespace engine
