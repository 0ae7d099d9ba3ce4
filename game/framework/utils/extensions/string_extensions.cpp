/*
 * Strips white space from UTF-8 text by decoding one sequence at a time, testing its code point
 * and copying the original bytes of whatever stays.
 */
#include "game/framework/utils/extensions/string_extensions.h"

#include <cstdint>

namespace Utils::Extensions::StringExtensions {
namespace {

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Length of the UTF-8 sequence at text[at] and its code point; length 0 when it is not valid UTF-8.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  // ASCII bytes are their own code point; longer forms take their first bits from the lead byte
  // and six more from each continuation byte. E2 80 83 gives 0x2, then 0x80, then 0x2003, a
  // white-space character.
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop so that a sequence cut off by the end of the text is not read past it.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
  }
  return length;
}

}  // namespace

std::string Sanitize(std::string_view str) {
  std::string result;
  result.reserve(str.size());
  std::size_t at = 0;
  while (at < str.size()) {
    char32_t codePoint = 0;
    const std::size_t length = Decode(str, at, codePoint);
    if (length == 0) {
      // Advancing by a single byte lets decoding resume at the very next one.
      result.push_back(str[at++]);
      continue;
    }
    if (!IsWhiteSpace(codePoint)) result.append(str.substr(at, length));
    at += length;
  }
  return result;
}

}  // namespace Utils::Extensions::StringExtensions
