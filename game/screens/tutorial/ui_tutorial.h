#pragma once
// UITutorial: the overlay tutorials draw on. It has two independent parts,
// each shown and hidden only by its own operations:
//   - the message, a text that can be placed anywhere on the screen or moved
//     to one of two authored markers (above the highlight, at the top);
//   - the highlight, a dimmed screen with a clear circle, centred on a screen
//     point, on a point of the 3D world as the main camera sees it, or on a UI
//     element.
// It has no sequence of its own: a tutorial drives it step by step.
//
// Points. Screen points are pixels, (0, 0) at the bottom-left. Our canvas draws
// in screen space, so a UI element's world x/y are screen pixels and no canvas
// camera takes part: an element is placed at a screen point by taking the
// point onto canvasRect's plane and setting the element's world position
// there. A point the conversion cannot take (canvasRect seen edge-on) places
// the element at canvasRect's pivot.
//
// In the template the dimmed background is a child of the circle, drawn around
// the circle's hole, so it follows the circle wherever it is placed; the
// above-the-highlight marker is a child of the circle too.
//
// A message moved to a marker is moved on the least that keeps its plate whole
// on canvasRect, so a highlight near an edge does not push half the text off
// the screen; one shown at a screen point stands exactly there.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/ui/base_panel.h"

namespace Game::UI {

class UITutorial final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<UITutorial>& t);

  /// The UI manager's tutorial overlay, shown (created from its template on
  /// first use); none, logged, without a UI manager or a template.
  static UITutorial* Instance();

  /// Finds the main camera.
  void Awake() override;

  /// Shows the message with text where it stands.
  void ShowMessage(const std::string& text);
  /// Shows the message with text at a screen point.
  void ShowMessage(const std::string& text, engine::Vec2 screenPosition);
  /// Shows the message with text at the screen point of target's position plus worldOffset.
  void ShowMessage(const std::string& text, const engine::Transform& target, engine::Vec3 worldOffset);
  /// Moves the message to the marker above the highlight.
  void SetMessageAboveHighlight();
  /// Moves the message to the marker at the top of the screen.
  void SetMessageOnTop();
  void HideMessage();

  /// The main camera's screen point of target's position plus worldOffset;
  /// (0, 0) when the scene has no camera.
  engine::Vec2 GetScreenPosition(const engine::Transform& target, engine::Vec3 worldOffset);
  /// Highlights the world point target's position plus worldOffset.
  void Highlight(const engine::Transform& target, engine::Vec3 worldOffset);
  void Highlight(engine::Vec2 screenPosition);
  /// Highlights the screen point of rt's position (its pivot) moved by (offsetX, offsetY) pixels.
  void HighlightUI(engine::RectTransform& rt, float offsetX, float offsetY);
  void HideHighlight();

  engine::Ref<engine::RectTransform> canvasRect;  // the area screen points are placed in
  engine::Ref<engine::SceneObject> highlightCircle;
  engine::Ref<engine::SceneObject> highlightBackground;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::RectTransform> aboveMaskPosition;   // marker: the message above the highlight
  engine::Ref<engine::RectTransform> topMessagePosition;  // marker: the message at the top of the screen

 private:
  void PlaceOnCanvas(engine::Transform& element, engine::Vec2 screenPosition);
  void MoveMessageTo(engine::RectTransform* marker);
  /// Moves the placed message the least that keeps it whole on canvasRect.
  void KeepMessageOnCanvas();

  // Found at creation, and again should the scene's camera be replaced.
  engine::Ref<engine::Camera> mainCam;
};

}  // namespace Game::UI
