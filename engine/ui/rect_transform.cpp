/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into a rectangle and into the x and y of
 * the Transform's local position. Sizes are computed on demand by walking up through ParentRect,
 * while the position is written only by Refresh, which also picks up moves made straight to the
 * Transform. Setters therefore run Refresh before and after changing a field. World and screen
 * queries come in pairs: one refreshes the chain first, its AsLaidOut twin works from the
 * Transform as it stands.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field<&RectTransform::anchorMin>("anchorMin");
  t.Field<&RectTransform::anchorMax>("anchorMax");
  t.Field<&RectTransform::pivot>("pivot");
  t.Field<&RectTransform::sizeDelta>("sizeDelta");
  t.Field<&RectTransform::anchoredPosition>("anchoredPosition");
}

namespace {
// A name's index here is its property id: 0 and 1 are the axes of anchoredPosition, 2 and 3 those
// of sizeDelta, so the order must match the id tests in the getter and setter.
constexpr std::string_view ANIMATED[] = {"anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y"};
}  // namespace

int RectTransform::FindAnimatedProperty(std::string_view name) const {
  for (int i = 0; i < 4; ++i) {
    if (name == ANIMATED[i]) return i;
  }
  return -1;
}

float RectTransform::GetAnimatedProperty(int id) const { return id < 2 ? anchoredPosition[id] : sizeDelta[id - 2]; }

// Plain field writes: the next update places the object, as for any direct write.
void RectTransform::SetAnimatedProperty(int id, float value) {
  if (id < 2) {
    anchoredPosition[id] = value;
  } else {
    sizeDelta[id - 2] = value;
  }
}

// Sizes and anchors ask for the parent all the time; the lookup is cached
// while the parent object and its RectTransform stay the same.
RectTransform* RectTransform::ParentRect() const {
  const SceneObject* parent = Owner().Parent();
  if (!parent) return nullptr;
  // A missing RectTransform is not remembered: with a null reference the search runs again on each
  // call, so one added to the parent later is found.
  if (parent == cachedParentObject_ && cachedParentRect_) return cachedParentRect_.Get();
  cachedParentObject_ = parent;
  cachedParentRect_ = FindRect(*parent);
  return cachedParentRect_.Get();
}

Vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2(0.0f);
  // A parent 400 wide with anchors 0.25 to 0.75 gives 200, and a sizeDelta of 20 makes it 220;
  // with equal anchors the size is sizeDelta alone.
  return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

UiRect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, size};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return Vec2(0.0f);
  const UiRect area = parent->LocalRect();
  // With a parent running from -200 to 200, anchors 0.25 to 0.75 and pivot 0, the reference is
  // -200 + 400 * 0.25 = -100.
  return area.min + area.size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Refresh() {
  Transform& transform = GetTransform();
  const Vec3 local = transform.LocalPosition();
  const Vec2 current(local);
  // A move of the Transform counts only if anchoredPosition is unchanged since the last run; when
  // both changed, the field wins. Having written 100 + 10 = 110 and now finding 130, this sets
  // anchoredPosition to 30, measured from the old reference because that is what the written
  // position was based on.
  if (refreshed_ && anchoredPosition == lastAnchored_ && current != writtenLocal_) {
    anchoredPosition = current - lastReference_;  // the Transform was moved directly
  }
  const Vec2 reference = AnchorReference();
  const Vec2 wanted = reference + anchoredPosition;
  if (current != wanted) transform.SetLocalPosition(Vec3(wanted, local.z));
  writtenLocal_ = wanted;
  lastReference_ = reference;
  lastAnchored_ = anchoredPosition;
  refreshed_ = true;
}

void RectTransform::RefreshChain() {
  if (RectTransform* parent = ParentRect()) parent->RefreshChain();
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() {
  Refresh();
  return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  // Without this first Refresh, setting the value anchoredPosition already has would look like no
  // change, and a pending move of the Transform would then override it.
  Refresh();
  anchoredPosition = value;
  Refresh();
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax); }

void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Refresh();
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
  Refresh();
  pivot = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  Refresh();
  sizeDelta = value;
  Refresh();
}

void RectTransform::SetOffsetMin(Vec2 offset) {
  Refresh();
  // With offsets -50 and 50 and pivot 0.5, a new offset of -30 gives sizeDelta 80 and
  // anchoredPosition -30 + 40 = 10, so the top-right offset is still 10 + 40 = 50.
  const Vec2 max = OffsetMax();
  sizeDelta = max - offset;
  anchoredPosition = offset + sizeDelta * pivot;
  Refresh();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Refresh();
  const Vec2 min = OffsetMin();
  sizeDelta = offset - min;
  anchoredPosition = min + sizeDelta * pivot;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2(0.0f);
  SetSizeDelta(size - parentSize * (anchorMax - anchorMin));
}

void RectTransform::SetRectInParent(const UiRect& rect) {
  Refresh();
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2(0.0f);
  sizeDelta = rect.size - parentSize * (anchorMax - anchorMin);
  // The pivot's place in the parent less the anchor reference, which depends on the anchors and
  // pivot but not on the size just set.
  anchoredPosition = rect.min + pivot * rect.size - AnchorReference();
  Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
  RefreshChain();
  return WorldCornersAsLaidOut();
}

std::array<Vec3, 4> RectTransform::WorldCornersAsLaidOut() const {
  const UiRect rect = LocalRect();
  const Vec2 lo = rect.min;
  const Vec2 hi = rect.Max();
  const Mat4& toWorld = GetTransform().LocalToWorld();
  const auto world = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0.0f, 1.0f)); };
  return {world(lo.x, lo.y), world(lo.x, hi.y), world(hi.x, hi.y), world(hi.x, lo.y)};
}

UiRect RectTransform::WorldRect() {
  RefreshChain();
  return WorldRectAsLaidOut();
}

UiRect RectTransform::WorldRectAsLaidOut() const {
  const std::array<Vec3, 4> corners = WorldCornersAsLaidOut();
  Vec2 lo(corners[0]);
  Vec2 hi(corners[0]);
  for (const Vec3& corner : corners) {
    lo = glm::min(lo, Vec2(corner));
    hi = glm::max(hi, Vec2(corner));
  }
  return UiRect::FromMinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) {
  RefreshChain();
  return ScreenPointToLocalPointAsLaidOut(screen, local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  RefreshChain();
  return ContainsScreenPointAsLaidOut(screen);
}

bool RectTransform::ScreenPointToLocalPointAsLaidOut(Vec2 screen, Vec2& local) const {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  const Vec3 origin(toWorld[3]);
  const Vec3 axisX(toWorld[0]);
  const Vec3 axisY(toWorld[1]);
  const Vec3 normal = glm::cross(axisX, axisY);
  const float area = glm::length(normal);
  // The area is zero when an axis is scaled to nothing. Comparing normal.z with the area makes the
  // edge-on test independent of the element's scale, and returning here protects the divisions
  // below.
  if (area == 0.0f || std::abs(normal.z) < 1e-6f * area) return false;
  // The screen ray is the line (screen.x, screen.y, z) over all z; meet the element's plane.
  const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
  const Vec3 d = Vec3(screen, z) - origin;
  // Solve origin + x * axisX + y * axisY = hit in the plane (no inverse of the full matrix,
  // which a zero z scale would make singular).
  const float xx = glm::dot(axisX, axisX), xy = glm::dot(axisX, axisY), yy = glm::dot(axisY, axisY);
  const float det = xx * yy - xy * xy;
  const float dx = glm::dot(axisX, d), dy = glm::dot(axisY, d);
  // With axes of length 2 along x and y and d = (10, 4, 0): det is 16, dx 20 and dy 8, so local is
  // (80 / 16, 32 / 16) = (5, 2).
  local = Vec2((dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det);
  return true;
}

bool RectTransform::ContainsScreenPointAsLaidOut(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocalPointAsLaidOut(screen, local) && LocalRect().Contains(local);
}

RectTransform* FindRect(const SceneObject& object) {
  const TypeInfo& wanted = TypeOf<RectTransform>();
  for (const auto& component : object.Components()) {
    // Comparing type addresses is enough because the class is final, so there are no subclasses to
    // match.
    if (&component->Type() == &wanted && component->IsAlive()) return static_cast<RectTransform*>(component.get());
  }
  return nullptr;
}

RectTransform& RequireRect(SceneObject& object) {
  if (RectTransform* rect = FindRect(object)) return *rect;
  return object.AddComponent<RectTransform>();
}

}  // namespace engine
