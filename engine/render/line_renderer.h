#pragma once
// LineRenderer: a polyline of a set width through its points (graphs, trails).
// The ribbon either faces the camera or lies flat in the object's x-y plane
// (see polyline_geometry.h for corners). Without a material it is drawn unlit
// and alpha blended.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace engine {

enum class LineAlignment {
  View,   // widened across the view direction
  Local,  // widened within the object's x-y plane
};

template <>
struct EnumNames<LineAlignment> {
  static EnumInfo Make();
};

class LineRenderer final : public Renderable {
 public:
  static void Describe(TypeBuilder<LineRenderer>& t);

  /// In the object's space, or in world space when useWorldSpace.
  std::vector<Vec3> positions;
  bool useWorldSpace = false;
  /// Joins the last point back to the first.
  bool loop = false;
  /// World units (scaled by the object's scale when not in world space).
  float width = 0.1f;
  Color startColor{1.0f};
  Color endColor{1.0f};
  LineAlignment alignment = LineAlignment::View;
  std::shared_ptr<Material> material;  // optional

  /// Replaces the points in place: the storage is kept, so a line redrawn every
  /// frame (a growing graph) allocates only when it outgrows it.
  void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }
  /// Both ends in one colour.
  void SetColor(Color color) { startColor = endColor = color; }

  void Collect(RenderQueue& queue) const override;

 private:
  mutable std::vector<Vec3> worldPoints_;  // reused by Collect from frame to frame
};

}  // namespace engine
