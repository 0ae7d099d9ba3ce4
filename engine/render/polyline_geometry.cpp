/*
 * Turns a polyline into a flat ribbon: two vertices per kept point, one to each side, and two
 * triangles per segment. AddPolyline first drops repeated points, then measures the length along
 * the line, which drives both the texture coordinate and the colour blend. SideOf gives the
 * sideways direction for a segment and a facing; at corners the sides of the two meeting segments
 * are joined by a mitre.
 */
#include "engine/render/polyline_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinSegment = 1e-6f;
constexpr float kMitreLimit = 2.0f;  // the mitre is at most this many half-widths long

Vec3 SideOf(Vec3 direction, Vec3 facing) {
  const Vec3 side = glm::cross(direction, facing);
  const float length = glm::length(side);
  if (length > 1e-6f) return side / length;
  // The segment points along the facing direction: any perpendicular will do.
  const Vec3 other = std::abs(direction.y) < 0.9f ? kUp : kRight;
  // kUp serves unless the segment is itself nearly vertical, where their cross product would come
  // close to zero.
  return glm::normalize(glm::cross(direction, other));
}

}  // namespace

void AddPolyline(RenderQueue& queue, const Material& material, const std::vector<Vec3>& input,
                 const PolylineStyle& style) {
  // Without repeats: a zero-length segment has no direction.
  std::vector<Vec3> points;
  points.reserve(input.size());
  for (const Vec3& p : input) {
    if (points.empty() || glm::length(p - points.back()) > kMinSegment) points.push_back(p);
  }
  const std::size_t count = points.size();
  if (count < 2 || !(style.width > 0.0f)) return;
  // A loop needs three points, and when the last one repeats the first the outline is already
  // closed, so no further segment is added.
  const bool closed = style.loop && count > 2 && glm::length(points.front() - points.back()) > kMinSegment;
  const float halfWidth = 0.5f * style.width;

  std::vector<float> along(count, 0.0f);
  for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
  const float total =
      std::max(along.back() + (closed ? glm::length(points.front() - points.back()) : 0.0f), kMinSegment);

  const std::size_t segments = closed ? count : count - 1;
  Vec3 centre(0.0f);
  for (const Vec3& p : points) centre += p / static_cast<float>(count);
  GeometryWriter out = queue.AddGeometry(material, nullptr, static_cast<std::uint32_t>(count * 2),
                                         static_cast<std::uint32_t>(segments * 6), centre, style.sortingOrder);
  const bool fixedFacing = glm::length(style.facing) > 1e-6f;
  const Vec3 planeNormal = fixedFacing ? glm::normalize(style.facing) : Vec3(0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const bool hasPrevious = i > 0 || closed;
    const bool hasNext = i + 1 < count || closed;
    const Vec3 previous = hasPrevious ? glm::normalize(points[i] - points[(i + count - 1) % count]) : Vec3(0.0f);
    const Vec3 next = hasNext ? glm::normalize(points[(i + 1) % count] - points[i]) : Vec3(0.0f);
    Vec3 facing = planeNormal;
    if (!fixedFacing) {
      const Vec3 toCamera = queue.View().position - points[i];
      facing = glm::length(toCamera) > 1e-6f ? glm::normalize(toCamera) : -queue.View().forward;
    }
    const Vec3 nextSide = SideOf(hasNext ? next : previous, facing);
    Vec3 side = nextSide;
    float extent = halfWidth;
    // When the line doubles back, the two directions cancel out and give no bisector; the next
    // segment's side at plain half width is used.
    if (hasPrevious && hasNext && glm::length(previous + next) > 1e-4f) {
      side = SideOf(glm::normalize(previous + next), facing);
      // Dividing by the cosine between the mitre and the segment's side keeps the ribbon's width:
      // a 90 degree turn gives 0.707, so 1.41 half-widths. Turns beyond 120 degrees hit the limit
      // of 2.
      extent = halfWidth / std::max(glm::dot(side, nextSide), 1.0f / kMitreLimit);
    }
    const float t = along[i] / total;
    const Color colour = glm::mix(style.startColor, style.endColor, t);
    out.vertices[i * 2] = {points[i] - side * extent, facing, {t, 0.0f}, colour};
    out.vertices[i * 2 + 1] = {points[i] + side * extent, facing, {t, 1.0f}, colour};
  }
  for (std::size_t s = 0; s < segments; ++s) {
    const auto a = static_cast<std::uint32_t>(s * 2);
    const auto b = static_cast<std::uint32_t>(((s + 1) % count) * 2);
    const std::uint32_t quad[6] = {a, b, b + 1, a, b + 1, a + 1};
    std::copy(quad, quad + 6, out.indices + s * 6);
  }
}

}  // namespace engine
