#pragma once
// LayoutGroup: places its active children with a RectTransform one after
// another along an axis, in sibling order (left to right, or top to bottom),
// inside its rectangle less the padding, spacing apart. The canvas layout
// pass runs it each frame before it lays out the children themselves.
//
// Children keep their own sizes unless expandChildren (the free length along
// the axis is shared out equally) or stretchChildren (they take the inner
// length across the axis). The row of children, and each child across the
// axis, is placed in the inner area by childAlignment. With resizeToContent
// the group sets its own length along the axis to fit the children (content
// of scroll lists); children that are such groups count at their fitted size.
// Children's anchors are kept: the group sets their size and position for them.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text_layout.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& t);

  void OnEnable() override;
  void OnDisable() override;

  /// 0: horizontal, 1: vertical.
  virtual int Axis() const = 0;

  /// Sizes and places the children now.
  void Arrange();
  /// The group's size with resizeToContent applied (its current size otherwise).
  Vec2 FittedSize();

  /// Left, right, top, bottom.
  Vec4 padding{0.0f};
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool expandChildren = false;
  bool stretchChildren = false;
  bool resizeToContent = false;

 private:
  void Children(std::vector<RectTransform*>& out) const;
  /// Children's sizes as the group will set them, for an inner area of `inner`.
  void ChildSizes(const std::vector<RectTransform*>& children, Vec2 inner, std::vector<Vec2>& out);
  Vec2 PaddingTotal() const { return {padding.x + padding.y, padding.z + padding.w}; }
};

}  // namespace engine
