/*
 * Feeds an optional cross-section piece into the SplineMesh beside it, then draws what that mesh
 * builds. Awake installs the piece, and Collect keeps a render mesh that it rebuilds when the
 * SplineMesh reports another version.
 */
#include "game/run/segments/spline_mesh_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/splines/spline_mesh.h"

void SplineMeshRenderer::Describe(engine::TypeBuilder<SplineMeshRenderer>& t) {
  t.Base<engine::Renderable>();
  t.Field<&SplineMeshRenderer::material>("material");
  t.Field<&SplineMeshRenderer::piece>("piece");
}

// Copies the vertex streams, so the piece does not share storage with the asset. The asset must
// have a mesh, as the pointer is dereferenced unchecked.
std::shared_ptr<const engine::MeshData> SplineMeshRenderer::PieceOf(const engine::MeshAsset& asset) {
  const engine::Mesh& mesh = *asset.GetMesh();
  auto data = std::make_shared<engine::MeshData>();
  data->vertices = mesh.positions;
  data->normals = mesh.normals;
  data->uvs = mesh.uvs;
  data->indices = mesh.indices;
  return data;
}

void SetFirstPiece(engine::SplineMesh& mesh, std::shared_ptr<const engine::MeshData> piece) {
  if (mesh.ChannelCount() == 0) {
    mesh.AddChannel(engine::SplineMeshChannel{.meshes = {std::move(piece)}});
    return;
  }
  // The channel is edited as a copy and handed back through SetChannel; without that last call the
  // change would be lost.
  engine::SplineMeshChannel channel = mesh.GetChannel(0);
  if (channel.meshes.empty()) {
    channel.meshes.push_back(std::move(piece));
  } else {
    channel.meshes.front() = std::move(piece);
  }
  mesh.SetChannel(0, std::move(channel));
}

void SplineMeshRenderer::Awake() {
  if (!piece) return;
  if (engine::SplineMesh* mesh = Owner().GetComponent<engine::SplineMesh>()) SetFirstPiece(*mesh, PieceOf(*piece));
}

void SplineMeshRenderer::Collect(engine::RenderQueue& queue) const {
  const engine::SplineMesh* splineMesh = Owner().GetComponent<engine::SplineMesh>();
  if (!splineMesh || !material) return;
  const std::uint64_t version = splineMesh->MeshVersion();
  // An empty build leaves drawn_ null, so the mesh data is looked at again on each call until
  // there is geometry; after that, only a version change causes a new upload copy.
  if (!drawn_ || version != drawnVersion_) {
    const engine::MeshData& data = splineMesh->Mesh();
    drawn_ =
        data.Empty() ? nullptr : engine::Mesh::FromStreams(data.vertices, data.normals, data.uvs, {}, data.indices);
    drawnVersion_ = version;
  }
  if (drawn_) queue.AddMesh(*drawn_, *material, GetTransform().LocalToWorld(), sortingOrder);
}
