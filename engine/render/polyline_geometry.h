#pragma once
// Ribbon geometry for polylines of a set width (line renderers, debug lines).
// Points closer than a micron to the previous one are dropped; corners are
// mitred, the mitre limited to twice the width so sharp turns do not spike.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"

namespace engine {

struct PolylineStyle {
  float width = 0.1f;  // world units
  Color startColor{1.0f};
  Color endColor{1.0f};
  bool loop = false;
  /// The side the ribbon faces; zero: towards the camera at each point.
  Vec3 facing{0.0f};
  int sortingOrder = 0;
};

/// Queues a ribbon through world-space points; nothing for fewer than two distinct points.
void AddPolyline(RenderQueue& queue, const Material& material, const std::vector<Vec3>& points,
                 const PolylineStyle& style);

}  // namespace engine
