/*
 * Builds meshes from two patterns: a grid whose points come from a function of u and v, and a disc
 * fan. Each generator first clamps its arguments, so zero or negative sizes still give a small
 * shape, then fills a Builder and takes the mesh from Finish. Builder derives the winding from the
 * normals, so a wrong normal would also turn its triangles around. Parts that meet at a sharp
 * edge, such as a cylinder's side and caps, have vertices of their own because a vertex holds one
 * normal.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::Primitives {

namespace {

constexpr float kMinSize = 1e-4f;
constexpr float kPi = 3.14159265358979f;

// Adds vertices and faces; faces are wound to face the way their vertex
// normals point, so each generator only has to get the normals right.
class Builder {
 public:
  Builder() : mesh_(std::make_shared<Mesh>()) {}

  std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh_->positions.push_back(position);
    mesh_->normals.push_back(glm::normalize(normal));
    mesh_->uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
  }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = mesh_->positions;
    const auto& n = mesh_->normals;
    const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    // A face that points against the sum of its vertex normals is turned by swapping two corners.
    // A triangle without area gives 0 and stays as it is.
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
  }

  /// Corners in order around the quad.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  /// A grid of (columns + 1) x (rows + 1) vertices from place(u, v) with u, v in 0..1.
  template <class Place>
  void Grid(int columns, int rows, Place place) {
    const auto first = static_cast<std::uint32_t>(mesh_->positions.size());
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const Vec2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
        Vec3 position, normal;
        place(uv, position, normal);
        Vertex(position, normal, uv);
      }
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Rows lie stride vertices apart: with 2 columns stride is 3, and the cell at row 1,
        // column 0 has its corners at first + 3, 4, 7 and 6.
        const std::uint32_t a = first + row * stride + column;
        Quad(a, a + 1, a + 1 + stride, a + stride);
      }
    }
  }

  /// A flat disc at height y facing normal (±y).
  void Disc(float radius, float y, Vec3 normal, int segments) {
    const std::uint32_t centre = Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(mesh_->positions.size());
    // The ring's last point repeats its first, so the fan closes without wrapping the index.
    for (int i = 0; i <= segments; ++i) {
      const float angle = 2.0f * kPi * i / segments;
      const Vec2 circle(std::cos(angle), std::sin(angle));
      Vertex({circle.x * radius, y, circle.y * radius}, normal, circle * 0.5f + 0.5f);
    }
    for (int i = 0; i < segments; ++i) Triangle(centre, first + i, first + i + 1);
  }

  // Empties the builder, so this must be the last call on it.
  std::shared_ptr<Mesh> Finish() { return std::move(mesh_); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// NaN and infinity become the minimum as well.
float AtLeast(float value, float minimum) { return std::isfinite(value) ? std::max(value, minimum) : minimum; }

// A point on a unit circle around y at fraction u of a turn.
Vec3 Around(float u) {
  const float angle = 2.0f * kPi * u;
  return {std::sin(angle), 0.0f, std::cos(angle)};
}

// The six faces of a box as (normal, u axis, v axis).
struct Face {
  Vec3 normal, u, v;
};
// In each row the cross product of u axis and v axis is the normal, so uv runs the same way round
// on all six faces.
constexpr Face kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

}  // namespace

std::shared_ptr<Mesh> Box(Vec3 size) {
  const Vec3 half = glm::max(size, Vec3(kMinSize)) * 0.5f;
  Builder builder;
  for (const Face& face : kBoxFaces) {
    builder.Grid(1, 1, [&](Vec2 uv, Vec3& position, Vec3& normal) {
      position = (face.normal + face.u * (uv.x * 2.0f - 1.0f) + face.v * (uv.y * 2.0f - 1.0f)) * half;
      normal = face.normal;
    });
  }
  return builder.Finish();
}

std::shared_ptr<Mesh> RoundedBox(Vec3 size, float cornerRadius, int segments) {
  const Vec3 half = glm::max(size, Vec3(kMinSize)) * 0.5f;
  // Beyond the smallest half size the arcs of opposite edges would overlap.
  const float radius =
      std::clamp(std::isfinite(cornerRadius) ? cornerRadius : 0.0f, 0.0f, std::min({half.x, half.y, half.z}));
  if (radius <= kMinSize) return Box(size);
  segments = std::max(segments, 1);
  const Vec3 inner = half - Vec3(radius);
  // Grid coordinates along one face axis, -1..1: the rounded band is sampled by
  // angle so the arc is even, the flat middle by one span.
  const auto axisSamples = [&](float innerHalf) {
    // With innerHalf 0.5, radius 0.25 and 2 segments the samples are -0.75, -0.677, -0.5, 0.5,
    // 0.677 and 0.75: close together in the bands, with one gap for the flat middle.
    std::vector<float> samples;
    for (int i = 0; i <= segments; ++i) {
      const float angle = 0.5f * kPi * (1.0f - static_cast<float>(i) / segments);
      samples.push_back(-innerHalf - radius * std::sin(angle));
    }
    for (int i = segments; i >= 0; --i) {
      const float angle = 0.5f * kPi * (1.0f - static_cast<float>(i) / segments);
      samples.push_back(innerHalf + radius * std::sin(angle));
    }
    return samples;
  };
  Builder builder;
  for (const Face& face : kBoxFaces) {
    const float uHalf = glm::dot(glm::abs(face.u), inner);
    const float vHalf = glm::dot(glm::abs(face.v), inner);
    const float nHalf = glm::dot(glm::abs(face.normal), half);
    const std::vector<float> us = axisSamples(uHalf), vs = axisSamples(vHalf);
    const int columns = static_cast<int>(us.size()) - 1, rows = static_cast<int>(vs.size()) - 1;
    builder.Grid(columns, rows, [&](Vec2 uv, Vec3& position, Vec3& normal) {
      // Grid passes only uv, so the sample index is recovered from it; rounding matters because
      // the product may land just below the whole number.
      const int column = static_cast<int>(std::lround(uv.x * columns));
      const int row = static_cast<int>(std::lround(uv.y * rows));
      const Vec3 onBox = face.normal * nHalf + face.u * us[column] + face.v * vs[row];
      // Clamping finds the nearest point of the inner box, and the surface lies one radius out
      // from there. With half size 1 and radius 0.25, the corner (1, 1, 1) has its core at 0.75 on
      // each axis and moves in to about 0.894.
      const Vec3 core = glm::clamp(onBox, -inner, inner);
      const Vec3 out = onBox - core;
      normal = glm::length(out) > 1e-6f ? glm::normalize(out) : face.normal;
      position = core + normal * radius;
    });
  }
  return builder.Finish();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  radius = AtLeast(radius, kMinSize);
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Builder builder;
  // The first and last columns share positions but have u = 0 and u = 1, so a texture does not run
  // backwards in the final strip.
  builder.Grid(segments, rings, [&](Vec2 uv, Vec3& position, Vec3& normal) {
    const float polar = kPi * (1.0f - uv.y);  // v = 0 at the bottom pole
    normal = Around(uv.x) * std::sin(polar) + Vec3(0.0f, std::cos(polar), 0.0f);
    if (glm::length(normal) < 1e-6f) normal = kUp;
    position = normal * radius;
  });
  return builder.Finish();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  radius = AtLeast(radius, kMinSize);
  const float half = AtLeast(height, kMinSize) * 0.5f;
  segments = std::max(segments, 3);
  Builder builder;
  builder.Grid(segments, 1, [&](Vec2 uv, Vec3& position, Vec3& normal) {
    normal = Around(uv.x);
    position = normal * radius + Vec3(0.0f, uv.y * 2.0f * half - half, 0.0f);
  });
  builder.Disc(radius, half, kUp, segments);
  builder.Disc(radius, -half, -kUp, segments);
  return builder.Finish();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
  radius = AtLeast(radius, kMinSize);
  // The height includes both caps: height 2 and radius 0.5 leave a body of half length 0.5. A
  // height below two radii gives a sphere of the full radius.
  const float halfBody = std::max(AtLeast(height, kMinSize) * 0.5f - radius, 0.0f);
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  // Rows: the lower cap from its pole to its equator, then the upper cap from
  // its equator to its pole; the body is the band between the two equators.
  const int rows = 2 * rings + 1;
  Builder builder;
  builder.Grid(segments, rows, [&](Vec2 uv, Vec3& position, Vec3& normal) {
    const int row = static_cast<int>(std::lround(uv.y * rows));
    const bool upper = row > rings;
    // With 2 rings, rows 0 to 5 map to capRow 0, 1, 2, 2, 3, 4: the equator comes twice, once at
    // each end of the body, and the strip between rows 2 and 3 is the body.
    const int capRow = upper ? row - 1 : row;  // 0..2 * rings
    const float polar = kPi * (1.0f - static_cast<float>(capRow) / (2 * rings));
    normal = Around(uv.x) * std::sin(polar) + Vec3(0.0f, std::cos(polar), 0.0f);
    if (glm::length(normal) < 1e-6f) normal = upper ? kUp : -kUp;
    position = normal * radius + Vec3(0.0f, upper ? halfBody : -halfBody, 0.0f);
  });
  return builder.Finish();
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  radius = AtLeast(radius, kMinSize);
  height = AtLeast(height, kMinSize);
  const float half = height * 0.5f;
  segments = std::max(segments, 3);
  const float slope = radius / height;  // the side normal leans up by this much
  Builder builder;
  builder.Grid(segments, 1, [&](Vec2 uv, Vec3& position, Vec3& normal) {
    const Vec3 around = Around(uv.x);
    // The side moves inwards by radius while rising by height, and this normal is perpendicular to
    // it: -radius + height * (radius / height) = 0.
    normal = around + Vec3(0.0f, slope, 0.0f);
    // At the tip every column has its own vertex with its own normal, so the shading still varies
    // around it.
    position = around * radius * (1.0f - uv.y) + Vec3(0.0f, uv.y * height - half, 0.0f);
  });
  builder.Disc(radius, -half, -kUp, segments);
  return builder.Finish();
}

std::shared_ptr<Mesh> Plane(Vec2 size, int segments) {
  const Vec2 half = glm::max(size, Vec2(kMinSize)) * 0.5f;
  segments = std::max(segments, 1);
  Builder builder;
  builder.Grid(segments, segments, [&](Vec2 uv, Vec3& position, Vec3& normal) {
    position = {(uv.x * 2.0f - 1.0f) * half.x, 0.0f, (uv.y * 2.0f - 1.0f) * half.y};
    normal = kUp;
  });
  return builder.Finish();
}

std::shared_ptr<Mesh> Quad(Vec2 size) {
  const Vec2 half = glm::max(size, Vec2(kMinSize)) * 0.5f;
  Builder builder;
  // Lies in the xy plane with v growing along +y, and faces against kForward.
  builder.Grid(1, 1, [&](Vec2 uv, Vec3& position, Vec3& normal) {
    position = {(uv.x * 2.0f - 1.0f) * half.x, (uv.y * 2.0f - 1.0f) * half.y, 0.0f};
    normal = -kForward;
  });
  return builder.Finish();
}

}  // namespace engine::Primitives
