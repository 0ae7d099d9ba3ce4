/*
 * Checks how text is split into lines, measured and fitted to a box, how UTF-8 is decoded, and how
 * fonts load and fill their glyph atlas. Layout tests share one real font from TestFont and avoid
 * fixed pixel widths: they compare layouts with each other or with the font's own metrics, through
 * helpers such as LineText and WidthOf. They therefore hold for whichever default font is found.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/ui_system.h"
#include "tests/support/log_capture.h"

namespace {

using engine::TextLayout;
using engine::TextLayoutSettings;

// The UI's default font, found where the UI system looks for it (in the content folder tests run beside).
std::shared_ptr<engine::Font> TestFont() {
  // Built on the first call and kept until the program ends, so every test uses the same font. The
  // runtime serves just to resolve paths and is gone afterwards. The first path that exists
  // decides the result; if none does, the pointer is null.
  static const std::shared_ptr<engine::Font> font = [] {
    engine::Runtime runtime;
    for (const char* path : engine::UiSystem::DEFAULT_FONT_PATHS) {
      const std::filesystem::path file = engine::Resources::Of(runtime).ContentFile(path);
      if (std::filesystem::exists(file)) return engine::Font::Load(file.string());
    }
    return std::shared_ptr<engine::Font>();
  }();
  return font;
}

std::u32string U(const char* text) { return engine::DecodeUtf8(text); }

std::u32string LineText(const TextLayout& layout, std::size_t line) {
  std::u32string out;
  const engine::TextLine& l = layout.lines[line];
  // A line owns no text: first and count select its range in the layout's shared glyph list.
  for (std::size_t i = l.first; i < l.first + l.count; ++i) out += layout.glyphs[i].character;
  return out;
}

float WidthOf(const std::u32string& text, float size) {
  TextLayoutSettings settings;
  settings.fontSize = size;
  // Without wrapping the text stays on one line, so size.x is its full width.
  settings.wrap = false;
  return engine::LayOutText(*TestFont(), text, settings).size.x;
}

class UiTextLayout : public testing::Test {
 protected:
  // Stops a test with a clear failure when no default font was found.
  void SetUp() override { ASSERT_TRUE(TestFont()); }
  const engine::Font& font = *TestFont();
};

TEST_F(UiTextLayout, WrapsGreedilyAtSpacesWithinTheWidth) {
  const std::u32string text = U("Collect money and pick the best stock to grow rich");
  for (const float width : {200.0f, 350.0f, 600.0f}) {
    // The settings are font size, maximum width, wrapping and line spacing, in that order.
    const TextLayout layout = engine::LayOutText(font, text, {40.0f, width, true, 1.0f});
    ASSERT_GT(layout.lines.size(), 1u) << width;
    std::u32string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const std::u32string line = LineText(layout, i);
      EXPECT_LE(layout.lines[i].width, width + 1e-3f) << width;
      EXPECT_NE(line.front(), U' ') << "a wrapped line starts with the dropped space";
      if (i + 1 < layout.lines.size()) {
        // Greedy: the next line's first word would not have fitted here.
        const std::u32string next = LineText(layout, i + 1);
        // When the next line is a single word, find gives npos and substr returns the whole line.
        const std::u32string word = next.substr(0, next.find(U' '));
        std::u32string trimmed = line;
        while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
        EXPECT_GT(WidthOf(trimmed + U" " + word, 40.0f), width) << width;
      }
      std::u32string trimmed = line;
      while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
      // A break uses up the space it falls on, so putting one space back between the lines must
      // give the original text: nothing lost, nothing repeated.
      joined += (i ? U" " : U"") + trimmed;
    }
    EXPECT_EQ(joined, text) << width;
  }
}

TEST_F(UiTextLayout, NewlinesBreakWithAndWithoutWrapping) {
  for (const bool wrap : {true, false}) {
    // 10000 units is wide enough that wrapping adds no breaks of its own. The empty middle line
    // still counts as a line, with no glyphs.
    const TextLayout layout = engine::LayOutText(font, U("Cash\n\nNet worth"), {40.0f, 10000.0f, wrap, 1.0f});
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(layout, 0), U"Cash");
    EXPECT_EQ(layout.lines[1].count, 0u);
    EXPECT_EQ(LineText(layout, 2), U"Net worth");
  }
  const TextLayout unwrapped =
      engine::LayOutText(font, U("a very long line that never wraps"), {40.0f, 50.0f, false, 1.0f});
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  EXPECT_GT(unwrapped.size.x, 50.0f);
}

TEST_F(UiTextLayout, WordWiderThanTheLineBreaksBetweenCharacters) {
  // The long word first moves to a line of its own, leaving "go" without its space, and is then
  // cut wherever the width runs out.
  const TextLayout layout = engine::LayOutText(font, U("go 12345678901234567890"), {40.0f, 120.0f, true, 1.0f});
  ASSERT_GE(layout.lines.size(), 3u);
  EXPECT_EQ(LineText(layout, 0), U"go");
  for (const engine::TextLine& line : layout.lines) EXPECT_LE(line.width, 120.0f + 1e-3f);
  // Each line takes at least one character even when that is already too wide; otherwise the
  // layout could not move forward.
  const TextLayout narrow = engine::LayOutText(font, U("abc"), {40.0f, 1.0f, true, 1.0f});
  EXPECT_EQ(narrow.lines.size(), 3u) << "one character a line when nothing fits";
}

TEST_F(UiTextLayout, HeightCountsLinesAtTheLineSpacing) {
  for (const float spacing : {1.0f, 1.5f}) {
    const TextLayout layout = engine::LayOutText(font, U("a\nb\nc"), {50.0f, 1000.0f, true, spacing});
    const float advance = font.LineHeight(50.0f) * spacing;
    EXPECT_FLOAT_EQ(layout.lineAdvance, advance);
    // Three lines are two advances apart from first to last baseline, plus the ascent above and
    // the descent below. The descent is negative, so subtracting it adds height. Line spacing
    // stretches the advances but not the outer edges.
    EXPECT_FLOAT_EQ(layout.size.y, 2.0f * advance + font.Ascent(50.0f) - font.Descent(50.0f));
  }
  EXPECT_GT(font.Ascent(50.0f), 0.0f);
  EXPECT_LT(font.Descent(50.0f), 0.0f);
  EXPECT_FLOAT_EQ(font.Advance(U'M', 100.0f), 2.0f * font.Advance(U'M', 50.0f));
}

TEST_F(UiTextLayout, BestFitPicksTheLargestWholeSizeThatFits) {
  struct Case {
    const char* text;
    engine::Vec2 box;
    bool wrap;
  };
  const Case cases[] = {
      {"PLAY", {300, 120}, true},
      {"Tap and hold to run", {400, 200}, true},
      {"Tap and hold to run", {400, 200}, false},
      {"1.2M", {90, 300}, false},
  };
  for (const Case& c : cases) {
    const std::u32string text = U(c.text);
    TextLayoutSettings settings{0.0f, c.box.x, c.wrap, 1.0f};
    const float size = engine::BestFitSize(font, text, c.box, settings, 10.0f, 300.0f);
    // Measures the text afresh at a given size, as an independent check on BestFitSize; it
    // overwrites fontSize in the settings it captures.
    const auto fits = [&](float s) {
      settings.fontSize = s;
      const engine::Vec2 measured = engine::LayOutText(font, text, settings).size;
      return measured.x <= c.box.x + 1e-3f && measured.y <= c.box.y + 1e-3f;
    };
    EXPECT_TRUE(fits(size)) << c.text;
    // Together the three checks pin the answer down: it fits, one size larger does not, and it is
    // a whole number.
    EXPECT_FALSE(fits(size + 1.0f)) << c.text;
    EXPECT_EQ(size, std::floor(size)) << c.text;
  }
  TextLayoutSettings settings{0.0f, 0.0f, true, 1.0f};
  EXPECT_EQ(engine::BestFitSize(font, U("x"), {1000, 1000}, settings, 10.0f, 64.0f), 64.0f) << "capped at the max";
  // The minimum is returned although the text overflows the box at that size, so a caller cannot
  // take the result as proof of a fit.
  EXPECT_EQ(engine::BestFitSize(font, U("WWWW"), {5, 5}, settings, 10.0f, 64.0f), 10.0f) << "the min when none fits";
}

TEST(UiUtf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // Each rejected byte gives its own U+FFFD, so the overlong pair yields two and the surrogate
  // three, and decoding resumes at the next byte. Some literals are split because a hex escape
  // takes in every hex digit after it: "\xFFb" would be read as one escape.
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xE2\x82\xAC"
       "5",
       U"\u20AC5"},
      {"\xF0\x9F\x92\xB0", U"\U0001F4B0"},
      {"\xC3", U"\uFFFD"},                      // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"a\xFF"
       "b",
       U"a\uFFFDb"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.expected);
}

TEST(UiFont, UnreadableFilesAreLoggedAndGiveNoFont) {
  // The expected message is announced before the call that logs it. Both ways of failing return
  // null rather than throw.
  test_support::ExpectErrorLog("Cannot read font file");
  EXPECT_EQ(engine::Font::Load("content/fonts/missing.ttf"), nullptr);
  test_support::ExpectErrorLog("is not a TrueType font");
  EXPECT_EQ(engine::Font::FromBytes({1, 2, 3, 4}, "junk"), nullptr);
}

TEST(UiFont, AtlasKeepsEarlierGlyphsWhenItGrows) {
  auto font = TestFont();
  ASSERT_TRUE(font);
  // The largest pixel size makes big glyphs, so the atlas fills up after fewer of them.
  engine::FontAtlas& atlas = font->AtlasFor(engine::Font::MAX_PIXEL_SIZE);
  // A copy, so it still holds the position given before the atlas grew.
  const engine::AtlasGlyph first = *atlas.Glyph(font->GlyphIndex(U'W'));
  const int startHeight = atlas.GetTexture()->Height();
  // Adds glyphs until the texture gets taller, giving up after 400 characters; the assertion below
  // catches an atlas that never grew.
  for (char32_t c = U'A'; c < U'A' + 400 && atlas.GetTexture()->Height() == startHeight; ++c) {
    atlas.Glyph(font->GlyphIndex(c));
  }
  ASSERT_GT(atlas.GetTexture()->Height(), startHeight);
  int covered = 0;
  for (int y = 0; y < first.size.y; ++y) {
    for (int x = 0; x < first.size.x; ++x)
      covered += atlas.GetTexture()->Pixel(first.position.x + x, first.position.y + y).a > 0;
  }
  // The old position must still hold the letter's pixels: over a quarter of its box has some
  // alpha, which a cleared or moved glyph would be unlikely to show.
  EXPECT_GT(covered, first.size.x * first.size.y / 4);
}

}  // namespace
