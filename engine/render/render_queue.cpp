/*
 * Gathers a frame's draw items into opaque, transparent and outline lists, culls meshes against
 * the view and sorts the result. SetView has to come before the Add calls, because culling and
 * sorting distance read the view at that moment. Sort comes after them, since it turns the
 * callers' relative indices into absolute ones. Generated geometry is queued without culling.
 * Items hold plain pointers to meshes, materials and textures, so those must live until the frame
 * is drawn.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"

namespace engine {

namespace {

Material MakeDefaultMaterial(MaterialBlend blend) {
  Material material;
  material.SetName(blend == MaterialBlend::Transparent ? "Default transparent" : "Default opaque");
  material.shading = MaterialShading::Unlit;
  material.blend = blend;
  material.vertexColors = true;
  return material;
}

// The plane (a, b, c, d) of ax + by + cz + d >= 0 holding the visible side, (a, b, c) of length 1.
bool SphereOutside(const Vec4& plane, Vec3 centre, float radius) {
  // The plane has unit length, so this is a true distance: a centre 3 behind the plane is outside
  // with radius 2, but kept with radius 3.
  return glm::dot(Vec3(plane), centre) + plane.w < -radius;
}

// The length of the longest transformed axis: a scale of (1, 2, 3) gives 3. Without shear, a
// radius multiplied by it still encloses the mesh, at worst too generously.
float MaxScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

float HalfDiagonal(const Bounds& bounds) { return glm::length(bounds.Size()) * 0.5f; }

}  // namespace

const Material& RenderQueue::DefaultTransparentMaterial() {
  // Built on first use and kept for the rest of the program, so draw items may point at it.
  static const Material material = MakeDefaultMaterial(MaterialBlend::Transparent);
  return material;
}

const Material& RenderQueue::DefaultOpaqueMaterial() {
  static const Material material = MakeDefaultMaterial(MaterialBlend::Opaque);
  return material;
}

// Leaves the view and reportedMeshes_ alone: a broken mesh stays reported across frames and is not
// logged again each time.
void RenderQueue::Clear() {
  opaque_.clear();
  transparent_.clear();
  outlines_.clear();
  vertices_.clear();
  indices_.clear();
  rebases_.clear();
  sequence_ = 0;
  sortingLayer_ = 0;
}

bool RenderQueue::Drawable(const Mesh& mesh) {
  if (mesh.IsDrawable()) return true;
  // A mesh without indices is skipped silently; one that has indices but cannot be drawn is
  // logged.
  if (!mesh.indices.empty() &&
      std::find(reportedMeshes_.begin(), reportedMeshes_.end(), mesh.Id()) == reportedMeshes_.end()) {
    reportedMeshes_.push_back(mesh.Id());
    Log::Error("RenderQueue: mesh not drawn: {}", mesh.Validate());
  }
  return false;
}

void RenderQueue::SetView(const RenderView& view) {
  view_ = view;
  // Frustum planes straight from the view-projection rows, once per view rather than per mesh.
  const Mat4 m = glm::transpose(view.viewProjection);
  // For i = 0 this gives row 3 + row 0 (x >= -w) and row 3 - row 0 (x <= w); i = 1 and 2 do the
  // same for y and z, with z running from -w to w as in OpenGL.
  for (int i = 0; i < 3; ++i) {
    frustum_[2 * i] = m[3] + m[i];
    frustum_[2 * i + 1] = m[3] - m[i];
  }
  // Dividing by the normal's length makes plane distances comparable with world-space radii; the
  // tiny floor avoids dividing by zero for a degenerate matrix.
  for (Vec4& plane : frustum_) plane /= std::max(glm::length(Vec3(plane)), 1e-20f);
}

bool RenderQueue::Visible(Vec3 centre, float radius) const {
  for (const Vec4& plane : frustum_) {
    if (SphereOutside(plane, centre, radius)) return false;
  }
  return true;
}

DrawItem RenderQueue::MeshItem(const Mesh& mesh, const Material& material, const Texture* texture, const Mat4& model,
                               Vec3 centre, int sortingOrder) const {
  DrawItem item;
  item.mesh = &mesh;
  item.material = &material;
  item.texture = texture ? texture : material.GetTexture().get();
  item.model = model;
  item.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
  item.sortingOrder = sortingOrder + material.sortingPriority;
  item.distance = DistanceTo(centre);
  item.twoSided = false;
  return item;
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& model, int sortingOrder,
                          const Texture* texture) {
  if (!Drawable(mesh)) return;
  const Bounds& bounds = mesh.LocalBounds();
  const Vec3 centre = Vec3(model * Vec4(bounds.Center(), 1.0f));
  if (!Visible(centre, HalfDiagonal(bounds) * MaxScale(model))) return;
  Push(MeshItem(mesh, material, texture, model, centre, sortingOrder));
}

void RenderQueue::AddMeshInstances(const Mesh& mesh, const Material& material, const Mat4& model,
                                   std::span<const Mat4> instances, int sortingOrder) {
  if (instances.empty() || !Drawable(mesh)) return;
  // The sphere holding every instance's sphere, first in the batch's own space.
  const Bounds& bounds = mesh.LocalBounds();
  const float meshRadius = HalfDiagonal(bounds);
  Bounds centres;
  float reach = 0.0f;
  // The radius is half the diagonal of the box around the centres plus the largest instance
  // sphere. Centres at x = 0 and 10 with mesh radius 1 and scale 2 give 5 + 2 = 7 around x = 5.
  for (const Mat4& instance : instances) {
    centres.Add(Vec3(instance * Vec4(bounds.Center(), 1.0f)));
    reach = std::max(reach, meshRadius * MaxScale(instance));
  }
  const Vec3 centre = Vec3(model * Vec4(centres.Center(), 1.0f));
  if (!Visible(centre, (HalfDiagonal(centres) + reach) * MaxScale(model))) return;
  DrawItem item = MeshItem(mesh, material, nullptr, model, centre, sortingOrder);
  item.instances = instances.data();
  item.instanceCount = static_cast<std::uint32_t>(instances.size());
  Push(item);
}

void RenderQueue::AddOutline(const Mesh& mesh, const Mat4& model, Color color, float width) {
  // Written as a negation so that a NaN width is rejected as well.
  if (!(width > 0.0f) || !Drawable(mesh)) return;
  const Bounds& bounds = mesh.LocalBounds();
  const Vec3 centre = Vec3(model * Vec4(bounds.Center(), 1.0f));
  if (!Visible(centre, HalfDiagonal(bounds) * MaxScale(model))) return;
  outlines_.push_back({&mesh, model, color, width});
}

GeometryWriter RenderQueue::AddGeometry(const Material& material, const Texture* texture, std::uint32_t vertexCount,
                                        std::uint32_t indexCount, Vec3 centre, int sortingOrder, bool twoSided) {
  DrawItem item;
  item.material = &material;
  item.texture = texture ? texture : material.GetTexture().get();
  item.firstIndex = static_cast<std::uint32_t>(indices_.size());
  item.sortingOrder = sortingOrder + material.sortingPriority;
  item.distance = DistanceTo(centre);
  item.twoSided = twoSided;
  // Without vertices no index has a target, and vertexCount - 1 in Sort would wrap around to the
  // largest 32-bit value.
  if (vertexCount == 0) indexCount = 0;
  item.indexCount = indexCount;
  if (indexCount > 0) Push(item);

  const std::size_t firstVertex = vertices_.size();
  // Growing either stream may move it, which is why an earlier writer's pointers end here.
  vertices_.resize(firstVertex + vertexCount);
  indices_.resize(item.firstIndex + static_cast<std::size_t>(indexCount));
  GeometryWriter writer{vertices_.data() + firstVertex, indices_.data() + item.firstIndex};
  // The caller writes indices relative to its first vertex; they are rebased in Sort.
  if (indexCount > 0) {
    rebases_.push_back({item.firstIndex, indexCount, static_cast<std::uint32_t>(firstVertex), vertexCount});
  }
  return writer;
}

// The list is chosen now, so changing a material's blend after this does not move its item.
void RenderQueue::Push(DrawItem item) {
  item.sequence = sequence_++;
  item.sortingLayer = sortingLayer_;
  (item.material->IsTransparent() ? transparent_ : opaque_).push_back(item);
}

void RenderQueue::Sort() {
  for (const Rebase& rebase : rebases_) {
    // With firstVertex 100 and vertexCount 4, a caller's index 2 becomes 102, and 9 is held to
    // 103.
    for (std::uint32_t i = rebase.firstIndex; i < rebase.firstIndex + rebase.indexCount; ++i) {
      // An index past the caller's own vertices would read another item's; clamp it.
      indices_[i] = rebase.firstVertex + std::min(indices_[i], rebase.vertexCount - 1);
    }
  }
  // Emptied so that another Sort does not shift the same indices twice.
  rebases_.clear();
  // Comparing addresses only brings equal state together; the order between materials has no
  // meaning. The sequence number settles ties, as std::sort does not keep equal items in order.
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.material, a.texture, a.mesh, a.twoSided, a.sequence) <
           std::tie(b.material, b.texture, b.mesh, b.twoSided, b.sequence);
  });
  // Outlines carry no sequence number, so the stable sort is what keeps equal ones in the order
  // added.
  std::stable_sort(outlines_.begin(), outlines_.end(), [](const OutlineItem& a, const OutlineItem& b) {
    return std::tie(a.mesh, a.width, a.color.r, a.color.g, a.color.b, a.color.a) <
           std::tie(b.mesh, b.width, b.color.r, b.color.g, b.color.b, b.color.a);
  });
  std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Farther items come first, so nearer ones blend over them.
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
