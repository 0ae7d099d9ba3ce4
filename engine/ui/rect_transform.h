#pragma once
// RectTransform: the rectangle of a UI element, placed inside its parent's
// rectangle by anchors, and the owner of the x and y of its object's local
// position.
//
// Spaces. Each element's own space has its pivot at the origin, x right, y up,
// in canvas units. Its rectangle there runs from -pivot * Size() to
// (1 - pivot) * Size(). A parent without a RectTransform counts as an empty
// rectangle at its origin.
//
// Placement. The anchors pick a point or an area of the parent's rectangle
// (0..1 along each axis; (0, 0) is the parent's bottom-left). The size is the
// anchored area's size plus sizeDelta. The pivot sits at the anchor
// reference point (the anchored area at the pivot's fractions) plus
// anchoredPosition. Rotation, scale and z are the Transform's own.
//
// The RectTransform writes anchor reference + anchoredPosition into the local
// x and y whenever it updates: in its setters, in each canvas layout pass and
// before it reports world corners. Animators drive the anchoredPosition field
// (or any other field) directly; a move made to the Transform's local x/y is
// taken over into anchoredPosition at the next update. When it first updates,
// anchoredPosition places the object, whatever its local x/y was.

#include <array>
#include <string_view>

#include "engine/anim/animated_property_sink.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class SceneObject;

class RectTransform final : public Component, public AnimatedPropertySink {
 public:
  static void Describe(TypeBuilder<RectTransform>& t);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  /// Keeps anchoredPosition, so the rectangle moves around the new pivot.
  void SetPivot(Vec2 value);
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value);

  /// The bottom-left corner relative to the bottom-left anchor.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  /// The top-right corner relative to the top-right anchor.
  Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
  /// Move one corner; the other stays where it is.
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  /// Width and height in canvas units (may be negative when offsets cross).
  Vec2 Size() const;
  /// Sets sizeDelta so that Size() is size with the current anchors.
  void SetSize(Vec2 size);
  /// The rectangle in the element's own space.
  UiRect LocalRect() const;
  /// Places the rectangle at rect, given in the parent's own space (layout groups use it).
  void SetRectInParent(const UiRect& rect);

  /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> WorldCorners();
  /// The world x/y bounds of the corners. Under a canvas, world x/y are screen pixels.
  UiRect WorldRect();
  /// The same as of the last update, without updating first.
  UiRect WorldRectAsLaidOut() const;
  /// The point of the element's own space under a screen point (a canvas draws
  /// in screen space, so the screen ray runs along world z). False when the
  /// element is seen edge-on; local is then untouched.
  bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local);
  bool ContainsScreenPoint(Vec2 screen);
  /// The same as of the last update, without updating first: for the UI's own
  /// passes, which run right after the layout pass.
  bool ScreenPointToLocalPointAsLaidOut(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPointAsLaidOut(Vec2 screen) const;

  /// The parent's RectTransform, or nullptr.
  RectTransform* ParentRect() const;

  int FindAnimatedProperty(std::string_view name) const override;
  float GetAnimatedProperty(int id) const override;
  void SetAnimatedProperty(int id, float value) override;

  /// Writes the local x/y from the anchors (see the file comment). Cheap when nothing changed.
  void Refresh();
  /// Refresh of every RectTransform from the root down to this one.
  void RefreshChain();

  // Authored fields; read by the animator and content. Defaults: a 100 x 100
  // square centred in its parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100.0f};
  Vec2 anchoredPosition{0.0f};

 private:
  Vec2 AnchorReference() const;
  std::array<Vec3, 4> WorldCornersAsLaidOut() const;

  // The parent object's RectTransform as last found, for as long as the parent stays.
  mutable const SceneObject* cachedParentObject_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;

  // What the last Refresh wrote, to tell which side changed since.
  Vec2 writtenLocal_{0.0f};
  Vec2 lastReference_{0.0f};
  Vec2 lastAnchored_{0.0f};
  bool refreshed_ = false;
};

/// The object's RectTransform, or nullptr. Faster than GetComponent: the class is final.
RectTransform* FindRect(const SceneObject& object);
/// The object's RectTransform, added when it has none.
RectTransform& RequireRect(SceneObject& object);

}  // namespace engine
