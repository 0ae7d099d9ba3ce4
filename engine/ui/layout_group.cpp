/*
 * Lines up child rectangles in a row or column and can size the group to fit them. Arrange resizes
 * the group if asked, gathers the children, gets their sizes from ChildSizes and moves a cursor
 * along the axis to place them. FittedSize measures without placing children, and goes down
 * through nested groups, so a parent can be measured before the groups inside it are arranged.
 * Axis() indexes vectors: 0 is x, 1 is y.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
  t.Field<&LayoutGroup::padding>("padding");
  t.Field<&LayoutGroup::spacing>("spacing");
  t.Field<&LayoutGroup::childAlignment>("childAlignment");
  t.Field<&LayoutGroup::expandChildren>("expandChildren");
  t.Field<&LayoutGroup::stretchChildren>("stretchChildren");
  t.Field<&LayoutGroup::resizeToContent>("resizeToContent");
}

void LayoutGroup::OnEnable() { AddUiPart<LayoutGroup>(*this); }

void LayoutGroup::OnDisable() { RemoveUiPart<LayoutGroup>(*this); }

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
  for (const auto& child : Owner().Children()) {
    // Children skipped here take up neither room nor spacing.
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    if (RectTransform* rect = FindRect(*child)) out.push_back(rect);
  }
}

namespace {

// A child's own size, or its fitted size when it is an enabled group that fits its content.
Vec2 MeasuredSize(const UiRegistry& registry, RectTransform& child) {
  const UiParts* parts = registry.Find(child.Owner());
  for (LayoutGroup* group : parts ? parts->layouts : std::vector<LayoutGroup*>{}) {
    if (group->IsAlive()) return group->FittedSize();
  }
  return child.Size();
}

}  // namespace

void LayoutGroup::ChildSizes(const std::vector<RectTransform*>& children, Vec2 inner, std::vector<Vec2>& out) {
  const int along = Axis();
  const int across = 1 - along;
  const float count = static_cast<float>(children.size());
  // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each.
  const float shared = count > 0.0f ? (inner[along] - spacing * (count - 1.0f)) / count : 0.0f;
  out.clear();
  const UiRegistry& registry = UiSystem::Of(GetRuntime()).Registry();
  for (RectTransform* child : children) {
    Vec2 size = MeasuredSize(registry, *child);
    // Spacing alone can exceed the room, which would make the share negative.
    if (expandChildren) size[along] = std::max(shared, 0.0f);
    if (stretchChildren) size[across] = inner[across];
    out.push_back(size);
  }
}

Vec2 LayoutGroup::FittedSize() {
  Vec2 size = RequireRect(Owner()).Size();
  if (!resizeToContent) return size;
  std::vector<RectTransform*> children;
  Children(children);
  std::vector<Vec2> sizes;
  // With expandChildren on, children split the present inner length, so the fitted length comes
  // back unchanged while there is room for them.
  ChildSizes(children, size - PaddingTotal(), sizes);
  const int along = Axis();
  float length = 0.0f;
  for (const Vec2& s : sizes) length += s[along];
  // The test matters because size() is unsigned, and 0 - 1 would wrap to a huge number of gaps.
  if (!sizes.empty()) length += spacing * static_cast<float>(sizes.size() - 1);
  size[along] = length + PaddingTotal()[along];
  return size;
}

void LayoutGroup::Arrange() {
  RectTransform& rect = RequireRect(Owner());
  // Must come before LocalRect is read, so that the children are placed in the new size.
  if (resizeToContent) rect.SetSize(FittedSize());
  std::vector<RectTransform*> children;
  Children(children);
  const UiRect area = rect.LocalRect();
  // The minimum corner is the bottom left, hence the left (x) and bottom (w) paddings.
  const Vec2 innerMin = area.min + Vec2(padding.x, padding.w);
  const Vec2 inner = area.size - PaddingTotal();
  std::vector<Vec2> sizes;
  ChildSizes(children, inner, sizes);

  const int along = Axis();
  const int across = 1 - along;
  float total = 0.0f;
  for (const Vec2& s : sizes) total += s[along];
  if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);

  // Fractions along each axis from the bottom-left; a vertical row runs top down.
  const Vec2 align = AnchorFractions(childAlignment);
  // Spare room is divided by the alignment: 300 inside, 200 used and align.x 0.5 start the row 50
  // in. A column starts from its top edge, so it uses 1 - align.y.
  float cursor = along == 0 ? innerMin.x + (inner.x - total) * align.x
                            : innerMin.y + inner.y - (inner.y - total) * (1.0f - align.y);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 size = sizes[i];
    Vec2 min;
    if (along == 0) {
      min.x = cursor;
      cursor += size.x + spacing;
    } else {
      // In a column the cursor is the next child's top edge, while min is its bottom.
      min.y = cursor - size.y;
      cursor -= size.y + spacing;
    }
    min[across] = innerMin[across] + (inner[across] - size[across]) * align[across];
    children[i]->SetRectInParent({min, size});
  }
}

}  // namespace engine
