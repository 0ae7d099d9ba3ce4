#pragma once
// Text: a label drawn inside its rectangle with a font, size, colour and
// alignment, wrapped at the rectangle's width, and with best fit shrinking
// (or growing) the size to the largest whole size that fits the rectangle.
// Lines that do not fit vertically are still drawn. Text does not catch
// fingers unless raycastTarget is turned on.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;
struct AtlasGlyph;

class Text final : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& t);

  Text();

  void SetText(std::string value) { text = std::move(value); }

  /// The lines for the current rectangle, best fit applied; empty without a
  /// usable font. Valid until a field or the rectangle changes.
  const TextLayout& Layout();
  /// The size the text is drawn at.
  float ShownFontSize() { return Layout().fontSize; }

  void Paint(UiPainter& painter) override;

  std::string text;
  /// None: the UI system's default font.
  std::shared_ptr<Font> font;
  float fontSize = 48.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  float bestFitMinSize = 16.0f;
  float bestFitMaxSize = 96.0f;
  float lineSpacing = 1.0f;

 private:
  struct LayoutKey {
    std::string text;
    const Font* font = nullptr;
    Vec2 box{0.0f};
    float fontSize = 0.0f, bestFitMinSize = 0.0f, bestFitMaxSize = 0.0f, lineSpacing = 0.0f;
    bool wrap = false, bestFit = false;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };

  Font* UsedFont();

  LayoutKey key_;
  TextLayout layout_;
  std::vector<const AtlasGlyph*> baked_;  // scratch of Paint: steady frames allocate nothing
  bool laidOut_ = false;
};

}  // namespace engine
