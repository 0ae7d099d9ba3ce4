/*
 * Turns UTF-8 into characters and characters into measured lines, and searches for the largest
 * size that fits a box. LayOutText splits the text into paragraphs and words and feeds them to a
 * LineBuilder, which appends glyphs to one flat array and records each line as a range in it.
 * BestFitSize runs that same layout for each size it tries, so what it measures agrees with what
 * is later drawn.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace engine {

EnumInfo EnumNames<TextAnchor>::Make() {
  return {{{"UpperLeft", 0},
           {"UpperCenter", 1},
           {"UpperRight", 2},
           {"MiddleLeft", 3},
           {"MiddleCenter", 4},
           {"MiddleRight", 5},
           {"LowerLeft", 6},
           {"LowerCenter", 7},
           {"LowerRight", 8}}};
}

// Relies on the enum's order, three columns per row from the top: MiddleRight is 5, so column 2
// and row 1 give (1, 0.5).
Vec2 AnchorFractions(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  const int column = index % 3;
  const int row = index / 3;  // 0 upper .. 2 lower
  return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead. For C3 A9 the length is 2 and the value (0x03 << 6) | 0x29 = 0xE9.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t MIN_FOR_LENGTH[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, surrogates and values past the Unicode range. C0 80 decodes to 0,
    // below the 0x80 minimum for two bytes, and so is malformed.
    valid = valid && value >= MIN_FOR_LENGTH[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (!valid) {
      out.push_back(U'\uFFFD');
      // Skipping a single byte lets decoding resume at the next valid lead: E2 82 41 gives two
      // replacement characters and then 'A', which is not swallowed.
      ++i;
      continue;
    }
    out.push_back(value);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

namespace {

class LineBuilder {
 public:
  LineBuilder(const Font& font, const TextLayoutSettings& settings, TextLayout& layout)
      : font_(font), settings_(settings), layout_(layout) {}

  // A word joins the line when it fits after the spaces before it; otherwise
  // it starts the next line and those spaces are dropped.
  void AddWord(std::u32string_view spaces, std::u32string_view word) {
    // At width 100 with the pen at 70, a space of 10 and a word of 30 would reach 110, so the word
    // moves down. On an empty line the spaces are kept, which preserves a paragraph's indentation.
    if (!word.empty() && line_.count > 0 && !Fits(PenAfter(spaces, word))) {
      EndLine();
    } else {
      Append(spaces);
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      const std::u32string_view character = word.substr(i, 1);
      // The count check puts at least one character on each line, so even a zero width box makes
      // progress instead of ending empty lines forever.
      if (line_.count > 0 && !Fits(PenAfter(character, {}))) EndLine();  // a word wider than a line
      Append(character);
    }
  }

  void EndLine() {
    layout_.lines.push_back(line_);
    line_ = TextLine{layout_.glyphs.size(), 0, 0.0f};
    pen_ = 0.0f;
  }

 private:
  bool Fits(float width) const { return !settings_.wrap || width <= settings_.maxWidth + 1e-3f; }

  // The first character of a line gets no kerning, which is why EndLine can leave previous_ as it
  // was.
  float Step(char32_t previous, bool first, char32_t c) const {
    return (first ? 0.0f : font_.Kerning(previous, c, settings_.fontSize)) + font_.Advance(c, settings_.fontSize);
  }

  // Measures without appending, using the same steps as Append, so the decision to break matches
  // where the glyphs would land.
  float PenAfter(std::u32string_view a, std::u32string_view b) const {
    float pen = pen_;
    char32_t previous = previous_;
    bool first = line_.count == 0;
    for (const std::u32string_view part : {a, b}) {
      for (const char32_t c : part) {
        pen += Step(previous, first, c);
        previous = c;
        first = false;
      }
    }
    return pen;
  }

  void Append(std::u32string_view characters) {
    for (const char32_t c : characters) {
      const float step = Step(previous_, line_.count == 0, c);
      // Equals the pen plus the kerning: pen 20, kerning -1 and advance 10 give x = 19 and a new
      // pen of 29.
      layout_.glyphs.push_back({c, pen_ + step - font_.Advance(c, settings_.fontSize)});
      ++line_.count;
      pen_ += step;
      if (c != U' ') line_.width = pen_;  // trailing spaces do not widen the line
      previous_ = c;
    }
  }

  const Font& font_;
  const TextLayoutSettings& settings_;
  TextLayout& layout_;
  TextLine line_;
  float pen_ = 0.0f;
  char32_t previous_ = 0;
};

}  // namespace

TextLayout LayOutText(const Font& font, std::u32string_view text, const TextLayoutSettings& settings) {
  TextLayout layout;
  layout.fontSize = settings.fontSize;
  layout.ascent = font.Ascent(settings.fontSize);
  layout.lineAdvance = font.LineHeight(settings.fontSize) * settings.lineSpacing;
  LineBuilder builder(font, settings, layout);
  std::size_t i = 0;
  // The <= gives empty text one empty line and gives "a\n" a second one, so there is at least one
  // line for the height below.
  while (i <= text.size()) {
    const std::size_t end = std::min(text.find(U'\n', i), text.size());
    const std::u32string_view paragraph = text.substr(i, end - i);
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t wordStart = std::min(paragraph.find_first_not_of(U' ', at), paragraph.size());
      const std::size_t wordEnd = std::min(paragraph.find(U' ', wordStart), paragraph.size());
      builder.AddWord(paragraph.substr(at, wordStart - at), paragraph.substr(wordStart, wordEnd - wordStart));
      at = wordEnd;
    }
    builder.EndLine();
    i = end + 1;
  }
  float width = 0.0f;
  for (const TextLine& line : layout.lines) width = std::max(width, line.width);
  const float lines = static_cast<float>(layout.lines.size());
  // Descent is subtracted, so a negative one adds height: 3 lines with advance 50, ascent 40 and
  // descent -10 measure 2 * 50 + 40 + 10 = 150.
  layout.size = {width, (lines - 1.0f) * layout.lineAdvance + layout.ascent - font.Descent(settings.fontSize)};
  return layout;
}

float BestFitSize(const Font& font, std::u32string_view text, Vec2 box, TextLayoutSettings settings, float minSize,
                  float maxSize) {
  // Bounds are rounded inwards to whole sizes, at least 1; a maximum below the minimum leaves the
  // minimum as the one candidate.
  int low = static_cast<int>(std::ceil(std::max(minSize, 1.0f)));
  int high = static_cast<int>(std::floor(std::max(maxSize, static_cast<float>(low))));
  settings.maxWidth = box.x;
  const auto fits = [&](int size) {
    settings.fontSize = static_cast<float>(size);
    // Each probe lays out the whole text. The width still matters when wrapping, since a single
    // character can be wider than the box.
    const Vec2 measured = LayOutText(font, text, settings).size;
    return measured.x <= box.x + 1e-3f && measured.y <= box.y + 1e-3f;
  };
  int best = low;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    if (fits(middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return static_cast<float>(best);
}

}  // namespace engine
