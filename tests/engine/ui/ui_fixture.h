#pragma once
// A runtime with one canvas on a 1080 x 1920 screen (scale 1: canvas units are
// pixels) and helpers to build elements under it.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/fingers.h"
#include "engine/input/scripted_fingers.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ui_test {

struct RectLayout {
  engine::Vec2 anchorMin{0.5f};
  engine::Vec2 anchorMax{0.5f};
  engine::Vec2 pivot{0.5f};
  engine::Vec2 sizeDelta{100.0f};
  engine::Vec2 anchoredPosition{0.0f};
};

class UiFixture : public testing::Test {
 protected:
  engine::Runtime runtime;
  engine::Fingers& fingers = engine::Fingers::Of(runtime);
  engine::ScriptedFingers& script = engine::ScriptedFingers::Of(runtime);
  engine::UiSystem& ui = engine::UiSystem::Of(runtime);
  engine::SceneObject& canvasObject = runtime.CreateObject("Canvas");
  engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();

  engine::RectTransform& Rect(engine::SceneObject& parent, const std::string& name, const RectLayout& layout = {}) {
    engine::SceneObject& object = runtime.CreateChild(parent, name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.sizeDelta);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    return rect;
  }
  engine::RectTransform& Rect(const std::string& name, const RectLayout& layout = {}) {
    return Rect(canvasObject, name, layout);
  }
  /// A plain image whose rectangle spans min..max in canvas space (origin at the screen centre).
  engine::Image& Box(engine::SceneObject& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    engine::RectTransform& rect = Rect(parent, name, {.sizeDelta = size, .anchoredPosition = centre});
    return rect.Owner().AddComponent<engine::Image>();
  }
  engine::Image& Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    return Box(canvasObject, name, centre, size);
  }
  /// Screen pixels of a canvas point (scale 1, origin at the screen centre).
  static engine::Vec2 Screen(engine::Vec2 canvasPoint) { return canvasPoint + engine::Vec2(540.0f, 960.0f); }

  void Frames(int count = 1) { runtime.RunFrames(count); }
};

}  // namespace ui_test
