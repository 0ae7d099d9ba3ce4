#pragma once
// Mesh: triangle geometry kept on the CPU. The renderer uploads a mesh the first
// time it draws it and again whenever Version() has changed.
//
// Streams are parallel arrays, one entry per vertex; normals, uvs and colours may
// be left empty (normals are then computed from the faces, uvs are 0, colours
// white). Front faces follow the right-hand rule: for a triangle a, b, c the
// cross product (b - a) x (c - a) points out of the front side. UV v runs up.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

/// Axis-aligned box; empty until a point is added.
class Mesh {
 public:
  Mesh();
  /// A copy has its own identity (and is uploaded separately).
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  /// A mesh from plain streams (e.g. geometry generated along a spline). Returns
  /// nullptr and logs an error naming what is wrong when the streams do not
  /// form a valid mesh (see Validate).
  static std::shared_ptr<Mesh> FromStreams(std::vector<Vec3> positions, std::vector<Vec3> normals,
                                           std::vector<Vec2> uvs, std::vector<Color> colors,
                                           std::vector<std::uint32_t> indices);

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;  // three per triangle

  /// Empty when the mesh can be drawn; otherwise what is wrong (stream sizes,
  /// index count not a multiple of three, an index past the last vertex).
  std::string Validate() const;
  /// Smooth normals from the faces around each vertex (area weighted).
  void RecalculateNormals();
  Bounds ComputeBounds() const;
  /// Validate() and ComputeBounds() remembered until the version changes.
  bool IsDrawable() const;
  const Bounds& LocalBounds() const;
  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }

  /// Appends another mesh transformed by toThis (normals by its inverse transpose).
  /// Missing streams on either side are filled with their defaults.
  void Append(const Mesh& other, const Mat4& toThis = Mat4(1.0f));

  /// Call after editing the streams so the renderer uploads them again.
  void MarkChanged() { ++version_; }
  std::uint64_t Version() const { return version_; }
  /// Unique for the process; the renderer keys its buffers by it.
  std::uint64_t Id() const { return id_; }

 private:
  void RefreshCache() const;

  std::uint64_t id_;
  std::uint64_t version_ = 1;
  mutable std::uint64_t cachedVersion_ = 0;
  mutable bool cachedDrawable_ = false;
  mutable Bounds cachedBounds_;
};

struct MeshPart {
  const Mesh* mesh = nullptr;
  Mat4 transform{1.0f};
};

/// One mesh holding every part placed by its transform (static batching of
/// scenery). Parts that are null or invalid are skipped with an error log.
std::shared_ptr<Mesh> CombineMeshes(const std::vector<MeshPart>& parts);

}  // namespace engine
