/*
 * Builds, checks and merges triangle geometry on the CPU. The streams are public, so nothing
 * notices a direct edit: MarkChanged must follow it, or the cached bounds and drawable state, and
 * the uploaded copy, stay as they were. Methods here that alter an existing mesh call it
 * themselves. Validate is the shared gate: FromStreams and CombineMeshes refuse data that fails
 * it, and IsDrawable reports its cached verdict.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <atomic>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

// Ids start at 1. Relaxed order is enough, as threads need distinct numbers and nothing else is
// synchronised through the counter.
std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// A zero vector, as left on a vertex that no face uses, becomes kUp instead of dividing by zero.
Vec3 SafeNormalize(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : kUp;
}

template <class T>
void PadStream(std::vector<T>& stream, std::size_t count, const T& value) {
  // Only grows a stream; one that is already long enough is left alone.
  if (stream.size() < count) stream.resize(count, value);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// The version and the cache are not copied: they start from their defaults under the new id, so
// the copy works out its own bounds.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      id_(NextMeshId()) {}

// Unlike the copy constructor this keeps the id and raises the version, so the existing GPU entry
// is refreshed rather than a second one made.
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  positions = other.positions;
  normals = other.normals;
  uvs = other.uvs;
  colors = other.colors;
  indices = other.indices;
  MarkChanged();
  return *this;
}

std::shared_ptr<Mesh> Mesh::FromStreams(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                                        std::vector<Color> colors, std::vector<std::uint32_t> indices) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = std::move(positions);
  mesh->normals = std::move(normals);
  mesh->uvs = std::move(uvs);
  mesh->colors = std::move(colors);
  mesh->indices = std::move(indices);
  // Checked before the normals are computed, so RecalculateNormals works on valid indices here. A
  // mesh with no vertices and no indices passes.
  if (const std::string problem = mesh->Validate(); !problem.empty()) {
    Log::Error("Mesh: invalid mesh data: {}", problem);
    return nullptr;
  }
  if (mesh->normals.empty()) mesh->RecalculateNormals();
  return mesh;
}

std::string Mesh::Validate() const {
  const std::size_t count = positions.size();
  const auto checkStream = [count](std::size_t size, const char* name) -> std::string {
    // An empty stream is allowed and means the default; a partly filled one is an error, such as 3
    // normals for 4 vertices.
    if (size != 0 && size != count) return fmt::format("{} {} for {} vertices", size, name, count);
    return {};
  };
  for (const std::string& problem : {checkStream(normals.size(), "normals"), checkStream(uvs.size(), "uvs"),
                                     checkStream(colors.size(), "colours")}) {
    if (!problem.empty()) return problem;
  }
  if (indices.size() % 3 != 0) return fmt::format("{} indices is not a whole number of triangles", indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= count) return fmt::format("index {} at {} is past the last vertex ({})", indices[i], i, count);
  }
  return {};
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // This can run on a mesh that was never validated, so triangles pointing past the vertices are
    // skipped rather than read out of bounds.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // The cross product's length is twice the area: larger faces weigh more.
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& normal : normals) normal = SafeNormalize(normal);
  MarkChanged();
}

Bounds Mesh::ComputeBounds() const {
  Bounds bounds;
  for (const Vec3& p : positions) bounds.Add(p);
  return bounds;
}

bool Mesh::IsDrawable() const {
  RefreshCache();
  return cachedDrawable_;
}

const Bounds& Mesh::LocalBounds() const {
  RefreshCache();
  return cachedBounds_;
}

void Mesh::RefreshCache() const {
  // Versions start at 1 and the cached one at 0, so the first call always computes.
  if (cachedVersion_ == version_) return;
  cachedVersion_ = version_;
  // Validate accepts a mesh without indices, but there is nothing to draw in it, hence the extra
  // test.
  cachedDrawable_ = !indices.empty() && Validate().empty();
  cachedBounds_ = ComputeBounds();
}

void Mesh::Append(const Mesh& other, const Mat4& toThis) {
  const std::size_t base = positions.size();
  const std::size_t added = other.positions.size();
  const std::size_t total = base + added;
  // Keep streams parallel: a stream present on either side is filled for both.
  const bool wantNormals = !normals.empty() || !other.normals.empty();
  const bool wantUvs = !uvs.empty() || !other.uvs.empty();
  const bool wantColors = !colors.empty() || !other.colors.empty();
  // Must run before the new positions are added, so that normals gets exactly one entry per old
  // vertex.
  if (wantNormals && normals.size() < base) {
    RecalculateNormals();
  }
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where
  // the plain matrix would tilt them.
  const Mat3 normalMatrix = glm::inverseTranspose(Mat3(toThis));
  positions.reserve(total);
  for (const Vec3& p : other.positions) positions.push_back(Vec3(toThis * Vec4(p, 1.0f)));
  if (wantNormals) {
    Mesh withNormals;
    const std::vector<Vec3>* source = &other.normals;
    // other is const, so its missing normals are computed on a copy.
    if (other.normals.size() != added) {
      withNormals = other;
      withNormals.RecalculateNormals();
      source = &withNormals.normals;
    }
    for (const Vec3& n : *source) normals.push_back(SafeNormalize(normalMatrix * n));
  }
  if (wantUvs) {
    // The first pad lines up the insertion point and the second covers a missing source: with 4
    // old vertices without uvs and 3 new ones with them, 4 zeros come first, then the 3, giving 7.
    PadStream(uvs, base, Vec2(0.0f));
    if (other.uvs.size() == added) uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    PadStream(uvs, total, Vec2(0.0f));
  }
  if (wantColors) {
    PadStream(colors, base, Color(1.0f));
    if (other.colors.size() == added) colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    PadStream(colors, total, Color(1.0f));
  }
  // A mirroring transform turns faces inside out unless the winding is reversed too.
  const bool mirrored = glm::determinant(Mat3(toThis)) < 0.0f;
  indices.reserve(indices.size() + other.indices.size());
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const auto a = static_cast<std::uint32_t>(base + other.indices[i]);
    const auto b = static_cast<std::uint32_t>(base + other.indices[i + 1]);
    const auto c = static_cast<std::uint32_t>(base + other.indices[i + 2]);
    // A scale of (-1, 1, 1) has determinant -1, so a, b, c is stored as a, c, b and the face still
    // points outward.
    indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
  MarkChanged();
}

std::shared_ptr<Mesh> CombineMeshes(const std::vector<MeshPart>& parts) {
  auto combined = std::make_shared<Mesh>();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const MeshPart& part = parts[i];
    if (!part.mesh) {
      Log::Error("CombineMeshes: part {} has no mesh", i);
      continue;
    }
    // Append offsets the indices without checking them, so a bad part has to be stopped here.
    if (const std::string problem = part.mesh->Validate(); !problem.empty()) {
      Log::Error("CombineMeshes: part {} skipped: {}", i, problem);
      continue;
    }
    combined->Append(*part.mesh, part.transform);
  }
  return combined;
}

}  // namespace engine
