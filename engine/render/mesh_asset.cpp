/*
 * Builds a mesh from authored parameters when it is first asked for and caches it in mesh_.
 * Editing a parameter afterwards has no effect until Rebuild empties the cache and GetMesh runs
 * again. A mesh given to SetMesh sits in the same cache, and meshSetInCode_ makes Rebuild leave it
 * alone.
 */
#include "engine/render/mesh_asset.h"

#include "engine/render/primitives.h"

namespace engine {

EnumInfo EnumNames<MeshPrimitive>::Make() {
  return {{{"Box", 0},
           {"RoundedBox", 1},
           {"Sphere", 2},
           {"Cylinder", 3},
           {"Capsule", 4},
           {"Cone", 5},
           {"Plane", 6},
           {"Quad", 7},
           {"Streams", 8}}};
}

void MeshAsset::Describe(TypeBuilder<MeshAsset>& t) {
  t.Field<&MeshAsset::primitive>("primitive");
  t.Field<&MeshAsset::size>("size");
  t.Field<&MeshAsset::radius>("radius").Range(0, 1e5);
  t.Field<&MeshAsset::height>("height").Range(0, 1e5);
  t.Field<&MeshAsset::cornerRadius>("cornerRadius").Range(0, 1e5);
  t.Field<&MeshAsset::segments>("segments").Range(1, 256);
  t.Field<&MeshAsset::rings>("rings").Range(1, 256);
  t.Field<&MeshAsset::positions>("positions");
  t.Field<&MeshAsset::indices>("indices");
}

std::shared_ptr<MeshAsset> MeshAsset::FromMesh(std::shared_ptr<Mesh> mesh) {
  auto asset = std::make_shared<MeshAsset>();
  asset->SetMesh(std::move(mesh));
  return asset;
}

std::shared_ptr<MeshAsset> MeshAsset::FromPrimitive(MeshPrimitive primitive) {
  // No mesh is built here, so the caller can still set size, radius and the rest before the first
  // GetMesh.
  auto asset = std::make_shared<MeshAsset>();
  asset->primitive = primitive;
  return asset;
}

const std::shared_ptr<Mesh>& MeshAsset::GetMesh() const {
  if (mesh_) return mesh_;
  switch (primitive) {
    case MeshPrimitive::Box:
      mesh_ = Primitives::Box(size);
      break;
    case MeshPrimitive::RoundedBox:
      mesh_ = Primitives::RoundedBox(size, cornerRadius, segments);
      break;
    case MeshPrimitive::Sphere:
      mesh_ = Primitives::Sphere(radius, segments, rings);
      break;
    case MeshPrimitive::Cylinder:
      mesh_ = Primitives::Cylinder(radius, height, segments);
      break;
    case MeshPrimitive::Capsule:
      mesh_ = Primitives::Capsule(radius, height, segments, rings);
      break;
    case MeshPrimitive::Cone:
      mesh_ = Primitives::Cone(radius, height, segments);
      break;
    case MeshPrimitive::Plane:
      mesh_ = Primitives::Plane({size.x, size.z}, segments);
      break;
    case MeshPrimitive::Quad:
      mesh_ = Primitives::Quad({size.x, size.y});
      break;
    case MeshPrimitive::Streams: {
      // A negative index cannot be valid: it becomes one past every vertex, which Validate names.
      std::vector<std::uint32_t> triangles;
      triangles.reserve(indices.size());
      // With 4 positions the valid indices are 0 to 3, so -1 is stored as 4.
      for (int index : indices)
        triangles.push_back(static_cast<std::uint32_t>(index < 0 ? static_cast<int>(positions.size()) : index));
      // The positions are copied because a later Rebuild needs them again. Invalid streams return
      // null, which leaves mesh_ empty for the fallback below.
      mesh_ = Mesh::FromStreams(positions, {}, {}, {}, std::move(triangles));
      break;
    }
  }
  // Rejected streams end here too. The box is cached like any other mesh, so the failed build is
  // not repeated on every call, only after a Rebuild.
  if (!mesh_) mesh_ = Primitives::Box(size);  // an out-of-range kind read from content
  return mesh_;
}

void MeshAsset::SetMesh(std::shared_ptr<Mesh> mesh) {
  // The flag must be taken before the move, which leaves the parameter null.
  meshSetInCode_ = mesh != nullptr;
  mesh_ = std::move(mesh);
}

void MeshAsset::Rebuild() {
  // The parameters could not recreate a mesh set in code. For a built one, references returned by
  // GetMesh refer to mesh_ itself and turn null here; copied pointers keep the old mesh alive.
  if (!meshSetInCode_) mesh_.reset();
}

}  // namespace engine
