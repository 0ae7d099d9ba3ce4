/*
 * Holds the impulses under way and sums their offsets at a position. Add stamps the start time;
 * OffsetAt drops expired impulses before summing, so until it is called they stay in the list and
 * in ActiveCount.
 */
#include "engine/cameras/camera_impulses.h"

#include <algorithm>

namespace engine {

namespace {

float Attenuation(const CameraImpulse& impulse, Vec3 position) {
  const float distance = glm::distance(impulse.origin, position);
  if (distance <= impulse.impactRadius) return 1.0f;
  // Without a dissipation distance the strength ends sharply at the radius, and the division below
  // is avoided. With radius 100 and dissipation 50, distance 125 gives 0.5.
  if (!(impulse.dissipationDistance > 0.0f)) return 0.0f;
  return std::max(0.0f, 1.0f - (distance - impulse.impactRadius) / impulse.dissipationDistance);
}

}  // namespace

void CameraImpulses::Add(CameraImpulse impulse) {
  impulse.startTime = runtime_.GetClock().Time();
  impulses_.push_back(std::move(impulse));
}

Vec3 CameraImpulses::OffsetAt(Vec3 position) {
  const double now = runtime_.GetClock().Time();
  std::erase_if(impulses_, [now](const CameraImpulse& impulse) {
    return now - impulse.startTime > static_cast<double>(impulse.signal.duration);
  });
  Vec3 offset{0.0f};
  for (const CameraImpulse& impulse : impulses_) {
    const auto elapsed = static_cast<float>(now - impulse.startTime);
    offset += impulse.velocity * (impulse.signal.Value(elapsed) * Attenuation(impulse, position));
  }
  return offset;
}

}  // namespace engine
