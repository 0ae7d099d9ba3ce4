/*
 * Extends a running path length with each added point, and answers queries by walking back from
 * the newest point to the pair that brackets the wanted length.
 */
#include "game/framework/follow/follow.h"

#include <algorithm>

namespace PelkoBase {

void Follow::Reset() {
  index = -1;
  filled = false;
}

float Follow::GetLength() const { return index < 0 ? 0.0f : ringPoints[index].DistanceFromStart; }

void Follow::AddPosition(engine::Vec3 position) {
  const float step = index < 0 ? 0.0f : glm::distance(ringPoints[index].Position, position);
  const int next = (index + 1) % CAPACITY;
  // The slot number drops only on the wrap from 999 to 0, when every slot is in use.
  if (next < index) filled = true;
  ringPoints[next] = {position, GetLength() + step};
  index = next;
}

engine::Vec3 Follow::GetPositionFromEnd(float distance) const {
  if (index < 0) return engine::Vec3(0.0f);
  const FollowPoint& newest = ringPoints[index];
  const float target = std::max(GetLength() - distance, 0.0f);
  if (newest.DistanceFromStart <= target) return newest.Position;

  const int oldest = filled ? (index + 1) % CAPACITY : 0;
  for (int later = index; later != oldest;) {
    const int earlier = later == 0 ? CAPACITY - 1 : later - 1;
    const FollowPoint& a = ringPoints[earlier];
    const FollowPoint& b = ringPoints[later];
    // Points at lengths 0, 4 and 10 with a distance of 3 give target 7 and t 0.5; the strict upper
    // bound keeps the divisor above zero.
    if (a.DistanceFromStart <= target && target < b.DistanceFromStart) {
      const float t =
          std::clamp((target - a.DistanceFromStart) / (b.DistanceFromStart - a.DistanceFromStart), 0.0f, 1.0f);
      return glm::mix(a.Position, b.Position, t);
    }
    later = earlier;
  }
  return ringPoints[oldest].Position;
}

}  // namespace PelkoBase
