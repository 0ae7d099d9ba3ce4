// The UI's per-frame work on a screen the size of the game's busiest ones: a
// scrolling list of 40 item rows (image, two labels, a button each) over a
// full-screen panel with a header, about 250 elements in all.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/scripted_fingers.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using engine::Vec2;

// Creates a child with its rectangle set in one go. Where the two anchors coincide, sizeDelta is
// the size itself; where they span the parent, it is the difference from the parent's size, so {0,
// 0} fills it and -80 makes it 80 narrower.
engine::RectTransform& Child(engine::Runtime& runtime, engine::SceneObject& parent, const std::string& name,
                             Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 position = Vec2(0.0f)) {
  auto& rect = runtime.CreateChild(parent, name).AddComponent<engine::RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchoredPosition(position);
  return rect;
}

// Centres a 300 by 60 text box in its parent, shifted by the given position.
engine::Text& Label(engine::Runtime& runtime, engine::SceneObject& parent, const std::string& text, Vec2 position) {
  auto& label = Child(runtime, parent, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, position)
                    .Owner()
                    .AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = 40;
  return label;
}

struct Screen {
  engine::Runtime runtime;
  // Initialised from runtime, so it has to stay declared after it.
  engine::UiSystem& ui = engine::UiSystem::Of(runtime);

  Screen() {
    auto& canvasObject = runtime.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& panel = Child(runtime, canvasObject, "Shop", {0, 0}, {1, 1}, {0, 0});
    panel.Owner().AddComponent<engine::Image>().color = {0.1f, 0.2f, 0.4f, 1.0f};
    // Stretches across the panel's top edge with a height of 200; the offset of -100 is half that
    // height and brings the strip down inside the panel.
    auto& header = Child(runtime, panel.Owner(), "Header", {0, 1}, {1, 1}, {0, 200}, {0, -100});
    header.Owner().AddComponent<engine::Image>();
    Label(runtime, header.Owner(), "Item shop", {0, 0});
    auto& list = Child(runtime, panel.Owner(), "List", {0, 0}, {1, 1}, {-80, -400}, {0, -60});
    list.Owner().AddComponent<engine::Image>().color = {1, 1, 1, 0.2f};
    list.Owner().AddComponent<engine::RectClip>();
    auto& scroll = list.Owner().AddComponent<engine::ScrollList>();
    // Starts with no height of its own, as resizeToContent lets the layout group set it from the
    // rows. The pivot at the top edge makes it grow downwards from there.
    auto& content = Child(runtime, list.Owner(), "Content", {0, 1}, {1, 1}, {0, 0});
    content.SetPivot({0.5f, 1.0f});
    auto& layout = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout.resizeToContent = true;
    layout.stretchChildren = true;
    layout.spacing = 20;
    // The scroll list needs to be told which rectangle it moves, which is possible only once the
    // content exists.
    scroll.content = &content;
    // Each row adds six elements: the row, its icon, two labels, the button and the button's
    // label. That makes 240, plus five for the panel, header, title, list and content. At 180 high
    // with gaps of 20, the rows add up to 7,980 units, far more than the list shows at once.
    for (int i = 0; i < 40; ++i) {
      auto& row = Child(runtime, content.Owner(), "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 180});
      row.Owner().AddComponent<engine::Image>();
      Child(runtime, row.Owner(), "Icon", {0, 0.5f}, {0, 0.5f}, {140, 140}, {100, 0})
          .Owner()
          .AddComponent<engine::Image>();
      // The number makes each row's name different, and the price below runs from 1250 to 50000,
      // so the rows do not all repeat the same text.
      Label(runtime, row.Owner(), "Golden hat " + std::to_string(i), {-50, 30});
      Label(runtime, row.Owner(), std::to_string(1250 * (i + 1)), {-50, -30});
      auto& buy = Child(runtime, row.Owner(), "Buy", {1, 0.5f}, {1, 0.5f}, {220, 110}, {-140, 0});
      auto& image = buy.Owner().AddComponent<engine::Image>();
      // The button refers to the image on its own object, so the image has to be added first.
      buy.Owner().AddComponent<engine::Button>().targetGraphic = &image;
      Label(runtime, buy.Owner(), "BUY", {0, 0});
    }
    runtime.Frame(1.0 / 60.0);  // fonts baked, layouts cached
  }
};

void BM_UiLayout(benchmark::State& state) {
  Screen screen;
  // Nothing changes between passes, so this is the cost of a layout update on a screen that is
  // already laid out.
  for (auto _ : state) screen.ui.UpdateLayout();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiPaint(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    screen.ui.Paint();
    // Touching the vertex data keeps the painted result from being treated as unused.
    benchmark::DoNotOptimize(screen.ui.DrawList().Vertices().data());
  }
}
BENCHMARK(BM_UiPaint)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  Screen screen;
  // The same point is tested on every pass, so the figure stands for one spot on the screen and
  // not for an average over it.
  for (auto _ : state) benchmark::DoNotOptimize(screen.ui.Raycast({900, 1200}));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// A whole idle frame with one finger held on the list: both UI stages and the runtime around them.
void BM_UiFrameWithFinger(benchmark::State& state) {
  Screen screen;
  // The finger goes down once and is never lifted or moved, so every timed frame handles a held
  // touch.
  engine::ScriptedFingers::Of(screen.runtime).Down(1, {540, 900});
  for (auto _ : state) screen.runtime.Frame(1.0 / 60.0);
}
BENCHMARK(BM_UiFrameWithFinger)->Unit(benchmark::kMicrosecond);

}  // namespace
