/*
 * Turns boxes and box casts into single line segments, all of which pass through DrawLine, the one
 * function here that depends on the build and the runtime. A Box is built axis aligned and then
 * turned by rotating its four front offsets; the back corners are computed from those on demand,
 * so they follow without being stored. The cast drawing places a second box with
 * CastCenterOnCollision and reuses DrawBox for both ends.
 */
#include "game/framework/debug/debug_helper.h"

#include "engine/scene/debug_lines.h"
#include "engine/scene/runtime.h"

namespace PelkoBase::DebugHelper {
namespace {

void DrawLine(engine::Vec3 from, engine::Vec3 to, engine::Color color) {
#if defined(MONEYRUN_DEV_TOOLS)
  // With no current runtime the line is dropped, so drawing needs no check by the caller.
  if (engine::Runtime* runtime = engine::Runtime::Current()) engine::DebugLines::Of(*runtime).Add(from, to, color);
#else
  (void)from;
  (void)to;
  (void)color;
#endif
}

// Returns the zero vector for a near-zero input, where dividing by the length could give NaN or
// huge components. (0, 0, 5) becomes (0, 0, 1).
engine::Vec3 Unit(engine::Vec3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : engine::Vec3(0.0f);
}

// The corners are offsets from the centre, so the pivot is zero and origin is copied unturned: the
// box spins in place. A quarter turn about z takes the offset (-1, 2, -3) to (-2, -1, -3), and the
// opposite back corner then reads (2, 1, 3).
Box Rotated(const Box& box, engine::Quat orientation) {
  const engine::Vec3 pivot(0.0f);
  Box turned;
  turned.localFrontTopLeft = RotatePointAroundPivot(box.localFrontTopLeft, pivot, orientation);
  turned.localFrontTopRight = RotatePointAroundPivot(box.localFrontTopRight, pivot, orientation);
  turned.localFrontBottomLeft = RotatePointAroundPivot(box.localFrontBottomLeft, pivot, orientation);
  turned.localFrontBottomRight = RotatePointAroundPivot(box.localFrontBottomRight, pivot, orientation);
  turned.origin = box.origin;
  return turned;
}

}  // namespace

// The offsets do not include the centre. Half extents (1, 2, 3) give a front top left of (-1, 2,
// -3).
Box::Box(engine::Vec3 center, engine::Vec3 halfExtents)
    : localFrontTopLeft(-halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontTopRight(halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontBottomLeft(-halfExtents.x, -halfExtents.y, -halfExtents.z),
      localFrontBottomRight(halfExtents.x, -halfExtents.y, -halfExtents.z),
      origin(center) {}

// The delegated constructor must set the corners first, because Rotate turns the offsets already
// stored.
Box::Box(engine::Vec3 center, engine::Vec3 halfExtents, engine::Quat orientation) : Box(center, halfExtents) {
  Rotate(orientation);
}

// Turns from the current orientation, so repeated calls add up.
void Box::Rotate(engine::Quat orientation) {
  // Built apart, then copied: GCC 12 at -O2 miscompiles the in-place form
  // `corner = RotatePointAroundPivot(corner, ...)`. Its mod/ref analysis takes
  // the store of the result as overwriting the corner before the call has read
  // it, so the stores that set the corners before Rotate are dropped as dead,
  // and every rotated box came out with its corners unset.
  const Box turned = Rotated(*this, orientation);
  *this = turned;
}

engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation) {
  return rotation * (point - pivot) + pivot;
}

// The length of direction does not matter: from the zero point, (0, 0, 4) with distance 3 gives
// (0, 0, 3).
engine::Vec3 CastCenterOnCollision(engine::Vec3 origin, engine::Vec3 direction, float hitInfoDistance) {
  return origin + Unit(direction) * hitInfoDistance;
}

void DrawBox(const Box& box, engine::Color color) {
  DrawLine(box.FrontTopLeft(), box.FrontTopRight(), color);
  DrawLine(box.FrontTopRight(), box.FrontBottomRight(), color);
  DrawLine(box.FrontBottomRight(), box.FrontBottomLeft(), color);
  DrawLine(box.FrontBottomLeft(), box.FrontTopLeft(), color);

  DrawLine(box.BackTopLeft(), box.BackTopRight(), color);
  DrawLine(box.BackTopRight(), box.BackBottomRight(), color);
  DrawLine(box.BackBottomRight(), box.BackBottomLeft(), color);
  DrawLine(box.BackBottomLeft(), box.BackTopLeft(), color);

  // Joins the two closed loops drawn above, corner to like-named corner.
  DrawLine(box.FrontTopLeft(), box.BackTopLeft(), color);
  DrawLine(box.FrontTopRight(), box.BackTopRight(), color);
  DrawLine(box.FrontBottomRight(), box.BackBottomRight(), color);
  DrawLine(box.FrontBottomLeft(), box.BackBottomLeft(), color);
}

void DrawBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Color color) {
  DrawBox(Box(origin, halfExtents, orientation), color);
}

void DrawBoxCastBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Vec3 direction,
                    float distance, engine::Color color) {
  const Box start(origin, halfExtents, orientation);
  // Same extents and orientation as the start box, so the joining lines all run along the cast. A
  // zero direction puts both boxes in one place.
  const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);

  DrawLine(start.BackTopLeft(), end.BackTopLeft(), color);
  DrawLine(start.BackTopRight(), end.BackTopRight(), color);
  DrawLine(start.BackBottomLeft(), end.BackBottomLeft(), color);
  DrawLine(start.BackBottomRight(), end.BackBottomRight(), color);
  DrawLine(start.FrontTopLeft(), end.FrontTopLeft(), color);
  DrawLine(start.FrontTopRight(), end.FrontTopRight(), color);
  DrawLine(start.FrontBottomLeft(), end.FrontBottomLeft(), color);
  DrawLine(start.FrontBottomRight(), end.FrontBottomRight(), color);

  DrawBox(start, color);
  DrawBox(end, color);
}

}  // namespace PelkoBase::DebugHelper
