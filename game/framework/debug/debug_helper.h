#pragma once
// DebugHelper: oriented boxes and box casts drawn as debug lines for one frame
// (engine/scene/debug_lines.h). Drawing happens only in development builds
// (MONEYRUN_DEV_TOOLS); in a shipped build the draw calls do nothing.

#include "engine/core/math.h"

namespace PelkoBase::DebugHelper {

/// A box by its centre and the offsets of its four front corners; each back
/// corner is the negation of the diagonally opposite front corner.
struct Box {
  Box() = default;
  /// Axis aligned: the front face is the -z face of the half extents.
  Box(engine::Vec3 origin, engine::Vec3 halfExtents);
  Box(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation);

  /// Rotates the front offsets about the origin.
  void Rotate(engine::Quat orientation);

  engine::Vec3 LocalBackTopLeft() const { return -localFrontBottomRight; }
  engine::Vec3 LocalBackTopRight() const { return -localFrontBottomLeft; }
  engine::Vec3 LocalBackBottomLeft() const { return -localFrontTopRight; }
  engine::Vec3 LocalBackBottomRight() const { return -localFrontTopLeft; }

  engine::Vec3 FrontTopLeft() const { return origin + localFrontTopLeft; }
  engine::Vec3 FrontTopRight() const { return origin + localFrontTopRight; }
  engine::Vec3 FrontBottomLeft() const { return origin + localFrontBottomLeft; }
  engine::Vec3 FrontBottomRight() const { return origin + localFrontBottomRight; }
  engine::Vec3 BackTopLeft() const { return origin + LocalBackTopLeft(); }
  engine::Vec3 BackTopRight() const { return origin + LocalBackTopRight(); }
  engine::Vec3 BackBottomLeft() const { return origin + LocalBackBottomLeft(); }
  engine::Vec3 BackBottomRight() const { return origin + LocalBackBottomRight(); }

  engine::Vec3 localFrontTopLeft{0.0f};
  engine::Vec3 localFrontTopRight{0.0f};
  engine::Vec3 localFrontBottomLeft{0.0f};
  engine::Vec3 localFrontBottomRight{0.0f};
  engine::Vec3 origin{0.0f};
};

/// rotation applied to (point - pivot), plus pivot.
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);
/// origin + unit(direction) * hitInfoDistance; a direction of length 0.00001 or less counts as zero.
engine::Vec3 CastCenterOnCollision(engine::Vec3 origin, engine::Vec3 direction, float hitInfoDistance);

/// Twelve lines: the front face, the back face, and the four front-to-back edges.
void DrawBox(const Box& box, engine::Color color);
void DrawBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Color color);
/// The boxes at the start and at the end of the cast, joined corner to corner
/// (the four back corners first, then the front ones), then the two boxes.
void DrawBoxCastBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Vec3 direction,
                    float distance, engine::Color color);

}  // namespace PelkoBase::DebugHelper
