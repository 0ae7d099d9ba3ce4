#pragma once
// ScrollList: a viewport (its own rectangle) over a content rectangle that
// fingers drag along the enabled axes. The content is a direct, unrotated and
// unscaled child of the list; it is kept covering the viewport (or pinned to
// its top-left when smaller). Let go, it glides on and slows by
// decelerationRate (the share of speed kept after one second), in real time.
// Put a RectClip on the list's object to hide the content outside the viewport.
//
// A finger that goes down on an element inside the list and then moves
// further than DRAG_THRESHOLD_INCHES drags the list; the element it pressed
// is released without a click.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectTransform;

class ScrollList final : public Component {
 public:
  static void Describe(TypeBuilder<ScrollList>& t);
  static constexpr float DRAG_THRESHOLD_INCHES = 0.06f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// 0 at the start (left, top) to 1 at the end (right, bottom) per axis; 0
  /// on an axis whose content is not longer than the viewport.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  Vec2 Velocity() const { return velocity_; }
  bool IsDragging() const { return dragging_; }

  /// Keeps the content covering the viewport (the layout pass calls it).
  void ClampContent();

  // Called by the UI's finger routing only; positions are screen pixels.
  void BeginDrag();
  void Drag(Vec2 fromScreen, Vec2 toScreen);
  void EndDrag();

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;

 private:
  /// Content bounds in the viewport's space, and the viewport's rectangle.
  bool Bounds(UiRect& contentRect, UiRect& view);
  void MoveContent(Vec2 delta);

  Vec2 velocity_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine
