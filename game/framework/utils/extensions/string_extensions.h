#pragma once

#include <string>
#include <string_view>

namespace Utils::Extensions::StringExtensions {

/// The UTF-8 text without its white-space characters (the Unicode white-space
/// class: tabs, line breaks, spaces of every width, ...). Bytes that are not
/// valid UTF-8 are kept as they are.
std::string Sanitize(std::string_view str);

}  // namespace Utils::Extensions::StringExtensions
