#pragma once
// Follow: a trail of the most recent positions (a preallocated ring of 1000)
// with the path length travelled along them, answering which point of the kept
// path lies a given path length behind the newest one. Adding and querying
// never allocate.

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace PelkoBase {

struct FollowPoint {
  engine::Vec3 Position{0.0f};
  /// Path length from the first point added (since the last Reset) to this one.
  float DistanceFromStart = 0.0f;
};

class Follow : public engine::Component {
 public:
  static constexpr int CAPACITY = 1000;

  /// Empties the trail; the stored points are overwritten later.
  void Reset();
  /// Appends a point; once the ring is full it replaces the oldest one.
  void AddPosition(engine::Vec3 position);
  /// The path length up to the newest point; 0 when empty.
  float GetLength() const;
  /// The point the path length `distance` behind the newest point, interpolated
  /// between neighbouring points. The newest point for a distance of 0 or less
  /// (or a single point); the oldest kept point when the kept path is shorter
  /// than distance; the zero vector when the trail is empty.
  engine::Vec3 GetPositionFromEnd(float distance) const;

 private:
  std::array<FollowPoint, CAPACITY> ringPoints{};
  int index = -1;
  bool filled = false;
};

}  // namespace PelkoBase
