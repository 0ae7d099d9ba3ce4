#pragma once
// MeshAsset: a mesh content can name. Authored as a primitive kind with its
// parameters, or holding a mesh made in code (FromMesh). Renderers share it.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

enum class MeshPrimitive { Box, RoundedBox, Sphere, Cylinder, Capsule, Cone, Plane, Quad, Streams };

template <>
struct EnumNames<MeshPrimitive> {
  static EnumInfo Make();
};

class MeshAsset final : public Asset {
 public:
  static void Describe(TypeBuilder<MeshAsset>& t);

  static std::shared_ptr<MeshAsset> FromMesh(std::shared_ptr<Mesh> mesh);
  static std::shared_ptr<MeshAsset> FromPrimitive(MeshPrimitive primitive);

  // Which parameters each primitive reads:
  //   Box: size;  RoundedBox: size, cornerRadius, segments;  Sphere: radius, segments, rings;
  //   Cylinder, Cone: radius, height, segments;  Capsule: radius, height, segments, rings;
  //   Plane: size x and z, segments;  Quad: size x and y;
  //   Streams: positions and indices (three per triangle) as authored, normals
  //   from the faces (vertices shared by faces are smooth); invalid streams
  //   are logged and drawn as a box.
  MeshPrimitive primitive = MeshPrimitive::Box;
  Vec3 size{1.0f};
  float radius = 0.5f;
  float height = 1.0f;
  float cornerRadius = 0.1f;
  int segments = 24;
  int rings = 12;
  std::vector<Vec3> positions;
  std::vector<int> indices;

  /// The mesh: the one set in code, else built from the parameters on first
  /// use (and again after Rebuild). Never null.
  const std::shared_ptr<Mesh>& GetMesh() const;
  /// Replaces the mesh (nullptr: back to the primitive).
  void SetMesh(std::shared_ptr<Mesh> mesh);
  /// Builds the primitive again from the current parameters.
  void Rebuild();

  void OnLoaded() override { Rebuild(); }

 private:
  mutable std::shared_ptr<Mesh> mesh_;
  bool meshSetInCode_ = false;
};

}  // namespace engine
