/*
 * Maps C++ types to the functions that read them from JSON, and shortens JSON values for error
 * lines. The constructor registers the curve and gradient readers.
 */
#include "engine/assets/content_converters.h"

#include "engine/assets/curve_gradient_readers.h"

namespace engine {

ContentConverters::ContentConverters() {
  Add<AnimationCurve>(ReadAnimationCurve);
  Add<Gradient>(ReadGradient);
}

bool ContentConverters::Read(std::type_index type, const Json& value, void* out, std::string& error) const {
  const auto it = readers_.find(type);
  if (it == readers_.end()) {
    error = "no content reader for its C++ type";
    return false;
  }
  return it->second(value, out, error);
}

std::string ShortJson(const Json& value) {
  constexpr std::size_t kMaxLength = 60;
  std::string text = value.dump();
  if (text.size() > kMaxLength) {
    // 57 bytes plus three dots make the limit of 60. Stepping back from a split character makes
    // the text a little shorter.
    std::size_t cut = kMaxLength - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 sequence
    text = text.substr(0, cut) + "...";
  }
  return text;
}

ContentConverters& Converters() {
  static ContentConverters converters;
  return converters;
}

}  // namespace engine
