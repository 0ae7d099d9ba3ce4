#pragma once
// RenderQueue: the draw items of one frame, gathered from the scene's renderers
// and sorted for the backend.
//
// Order: opaque items grouped by material, texture and mesh (so equal ones are
// drawn as one instanced call); then transparent items by sorting layer,
// sorting order (both ascending), far to near, then the order they were added in.
// A mesh item is one instance (its model) or a batch of them (model times each
// of its instance transforms, see AddMeshInstances).
// Generated geometry (sprites, particles, text, lines) is written in world
// space into the queue's own vertex stream. Outlines are a list of their own,
// drawn after the opaque items, grouped by mesh, colour and width.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct RenderVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;  // v up, as in meshes
  Color color;
};

/// The camera a queue is built for.
struct RenderView {
  Vec3 position{0.0f};
  Vec3 forward = kForward;
  Vec3 up = kUp;
  Vec3 right = kRight;
  Mat4 viewProjection{1.0f};
};

struct DrawItem {
  const Mesh* mesh = nullptr;  // null: a range of the queue's generated geometry
  const Material* material = nullptr;
  const Texture* texture = nullptr;  // null: plain white
  Mat4 model{1.0f};                  // meshes only
  const Mat4* instances = nullptr;   // meshes: a batch's transforms, each drawn at model * instance
  std::uint32_t instanceCount = 1;   // meshes: how many are drawn
  std::uint32_t firstIndex = 0;      // generated geometry only
  std::uint32_t indexCount = 0;
  int sortingLayer = 0;  // the layer's rank (SortingLayers::Rank)
  int sortingOrder = 0;
  float distance = 0.0f;  // along the camera's forward axis
  bool twoSided = false;
  std::uint32_t sequence = 0;

  /// Where mesh instance i (below instanceCount) is drawn.
  Mat4 InstanceModel(std::uint32_t i) const { return instances ? model * instances[i] : model; }
};

/// A mesh drawn as a band around its silhouette (see Outlinable).
struct OutlineItem {
  const Mesh* mesh = nullptr;
  Mat4 model{1.0f};
  Color color{0.0f};
  float width = 0.0f;  // pixels of a REFERENCE_HEIGHT-high image
};

/// Where a caller writes generated geometry; indices are relative to the first vertex.
struct GeometryWriter {
  RenderVertex* vertices = nullptr;
  std::uint32_t* indices = nullptr;
};

class RenderQueue {
 public:
  RenderQueue() { SetView(view_); }
  void Clear();
  void SetView(const RenderView& view);
  const RenderView& View() const { return view_; }
  /// The sorting layer rank of the items added from now on; 0 after Clear.
  void SetSortingLayer(int rank) { sortingLayer_ = rank; }

  /// Queues a mesh unless it is empty, invalid (logged once per mesh) or
  /// outside the view. texture null: the material's own.
  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& model, int sortingOrder = 0,
               const Texture* texture = nullptr);
  /// Queues a mesh drawn at model * each of instances, as one item culled and
  /// sorted by the sphere holding every instance; nothing for no instances
  /// (else as AddMesh). The queue points at instances: they must stay unchanged
  /// until the frame is drawn.
  void AddMeshInstances(const Mesh& mesh, const Material& material, const Mat4& model, std::span<const Mat4> instances,
                        int sortingOrder = 0);
  /// Reserves generated geometry drawn with material (and texture when given,
  /// else the material's); centre places it for sorting. The writer's pointers
  /// stay valid until the next Add call. Indices must be below vertexCount.
  GeometryWriter AddGeometry(const Material& material, const Texture* texture, std::uint32_t vertexCount,
                             std::uint32_t indexCount, Vec3 centre, int sortingOrder = 0, bool twoSided = true);

  /// Queues a band around the mesh's silhouette unless the mesh is empty,
  /// invalid or outside the view, or the width is not positive.
  void AddOutline(const Mesh& mesh, const Mat4& model, Color color, float width);

  /// Sorts the lists (see the file comment). Call once after adding.
  void Sort();

  const std::vector<DrawItem>& Opaque() const { return opaque_; }
  const std::vector<DrawItem>& Transparent() const { return transparent_; }
  const std::vector<OutlineItem>& Outlines() const { return outlines_; }
  const std::vector<RenderVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

  /// Built-in materials for generated geometry that has none: unlit, vertex coloured.
  static const Material& DefaultTransparentMaterial();
  static const Material& DefaultOpaqueMaterial();

 private:
  void Push(DrawItem item);
  float DistanceTo(Vec3 world) const { return glm::dot(world - view_.position, view_.forward); }
  /// False (an invalid mesh logged once) for meshes that cannot be drawn.
  bool Drawable(const Mesh& mesh);
  bool Visible(Vec3 centre, float radius) const;
  DrawItem MeshItem(const Mesh& mesh, const Material& material, const Texture* texture, const Mat4& model, Vec3 centre,
                    int sortingOrder) const;

  struct Rebase {
    std::uint32_t firstIndex, indexCount, firstVertex, vertexCount;
  };

  RenderView view_;
  std::array<Vec4, 6> frustum_{};  // the view's side, near and far planes, normalised, inside positive
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> transparent_;
  std::vector<OutlineItem> outlines_;
  std::vector<RenderVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Rebase> rebases_;
  std::vector<std::uint64_t> reportedMeshes_;
  std::uint32_t sequence_ = 0;
  int sortingLayer_ = 0;
};

}  // namespace engine
