/*
 * Bends copies of the channels' source meshes along a spline and merges them into one mesh. Reads
 * of the mesh or its version go through EnsureBuilt, which compares what the last build was made
 * from with the present state and builds only on a difference. A build filters each channel down
 * to usable pieces, settles how many to lay, and writes them vertex by vertex from the spline's
 * start, after which the result goes to the collider. Setters store their value and mark the mesh
 * stale, so several changes in a row cost one build.
 */
#include "engine/splines/spline_mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/splines.h"

namespace engine {
namespace {

// A source mesh with its measured extent along z. The pointer does not own the mesh: the channel's
// shared_ptr keeps it alive, so a Piece must not outlive the build that made it.
struct Piece {
  const MeshData* mesh;
  float zMin;
  float depth;  // extent along its local z
};

// Why a mesh cannot be laid along a spline, or nullptr when it can.
const char* PieceFault(const MeshData* mesh) {
  if (!mesh) return "is missing";
  const std::size_t n = mesh->vertices.size();
  if (mesh->indices.size() % 3 != 0) return "has an index count that is not a multiple of 3";
  // LayPiece copies indices without checking them, so one past the vertices would point into the
  // next piece or beyond the merged mesh.
  if (std::any_of(mesh->indices.begin(), mesh->indices.end(), [n](std::uint32_t i) { return i >= n; })) {
    return "has indices past its vertices";
  }
  if (!mesh->normals.empty() && mesh->normals.size() != n) return "has a normal count unlike its vertex count";
  if (!mesh->uvs.empty() && mesh->uvs.size() != n) return "has a uv count unlike its vertex count";
  return nullptr;
}

std::vector<Piece> UsablePieces(const SplineMeshChannel& channel, const std::string& owner, int channelIndex) {
  std::vector<Piece> pieces;
  for (std::size_t k = 0; k < channel.meshes.size(); ++k) {
    const MeshData* mesh = channel.meshes[k].get();
    if (const char* fault = PieceFault(mesh)) {
      Log::Error("Spline mesh \"{}\", channel {}: mesh {} {}; skipped", owner, channelIndex, k, fault);
      continue;
    }
    // An empty mesh is passed over without a log, and has to be, since minmax_element would return
    // the end iterator and the lines below dereference it.
    if (mesh->vertices.empty()) continue;
    const auto [low, high] = std::minmax_element(mesh->vertices.begin(), mesh->vertices.end(),
                                                 [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
    const float depth = high->z - low->z;
    // Written as a negation so that a NaN depth is rejected too. A depth of zero would add nothing
    // to the covered length and could lead to a division by zero in the stretch.
    if (!(depth > 0.0f)) {
      Log::Error("Spline mesh \"{}\", channel {}: mesh {} has no length along z; skipped", owner, channelIndex, k);
      continue;
    }
    pieces.push_back({mesh, low->z, depth});
  }
  return pieces;
}

// Pieces to lay: the requested count, or as many as come closest to covering
// the length at their own depths; never more than MAX_PIECES.
int PieceCount(const std::vector<Piece>& pieces, int requested, double length, const std::string& owner) {
  int count = requested;
  if (count <= 0) {
    double covered = 0.0;
    count = 0;
    // The bound lets count reach MAX_PIECES + 1, so that the check below can tell a spline that
    // needs too many pieces from one that just fits.
    while (covered < length && count <= SplineMeshChannel::MAX_PIECES) {
      covered += pieces[count % pieces.size()].depth;
      ++count;
    }
    // Drops the last piece when stopping short comes closer than overshooting. With pieces of
    // depth 4 and a length of 9, the loop ends at 3 pieces covering 12; two cover 8, which misses
    // by 1 instead of 3, so count becomes 2.
    const double withoutLast = covered - pieces[(count - 1) % pieces.size()].depth;
    if (count > 1 && length - withoutLast < covered - length) --count;
  }
  if (count > SplineMeshChannel::MAX_PIECES) {
    Log::Warning("Spline mesh \"{}\" limits {} pieces to {}", owner, count, SplineMeshChannel::MAX_PIECES);
    count = SplineMeshChannel::MAX_PIECES;
  }
  return std::max(count, 1);
}

// What all pieces of one channel share during a build. It holds a reference to the spline, so it
// is meant to live only as long as the loop that lays the channel.
struct Layout {
  const SplineComputer& spline;
  double length;
  double stretch;  // world units along the spline per unit of piece depth
  Vec2 scale;
  Vec3 offset;
  Mat4 worldToLocal;
  Quat worldToLocalRotation;
};

void LayPiece(const Layout& layout, const Piece& piece, double start, MeshData& out) {
  const MeshData& mesh = *piece.mesh;
  // Indices of a piece count from its own first vertex, so they are shifted by the number of
  // vertices already in the merged mesh.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    const Vec3 p = mesh.vertices[v];
    // For example, with zMin -2, stretch 1.125, start 4.5 and no offset, a vertex at z = 0 lies
    // 4.5 + 2 * 1.125 = 6.75 units along, which is percent 0.75 on a spline of length 9.
    const double along = start + (p.z - piece.zMin) * layout.stretch + layout.offset.z;
    const SplineSample s = layout.spline.Evaluate(along / layout.length);
    const Vec3 right = s.Right();
    const Vec3 world = s.position + right * (p.x * layout.scale.x * s.size + layout.offset.x) +
                       s.up * (p.y * layout.scale.y * s.size + layout.offset.y);
    out.vertices.push_back(Vec3(layout.worldToLocal * Vec4(world, 1.0f)));
    // Each vertex gets a normal and a uv even when its source has none, so the three output arrays
    // stay equally long across mixed pieces.
    const Vec3 n = mesh.normals.empty() ? kUp : mesh.normals[v];
    const Vec3 turned = right * n.x + s.up * n.y + s.forward * n.z;
    const float length = glm::length(turned);
    // A normal too short to normalise is replaced by the spline's up direction, which avoids
    // dividing by zero.
    out.normals.push_back(layout.worldToLocalRotation * (length > 1e-6f ? turned / length : s.up));
    out.uvs.push_back(mesh.uvs.empty() ? Vec2(0.0f) : mesh.uvs[v]);
  }
  for (const std::uint32_t i : mesh.indices) out.indices.push_back(base + i);
}

}  // namespace

void SplineMesh::Describe(TypeBuilder<SplineMesh>& t) {
  t.Field<&SplineMesh::spline_>("spline");
  t.Field<&SplineMesh::offset_>("offset");
  t.Field<&SplineMesh::channels_>("channels");
}

void SplineMesh::SetSpline(SplineComputer* spline) {
  spline_ = Ref<SplineComputer>(spline);
  dirty_ = true;
}

void SplineMesh::SetOffset(Vec3 offset) {
  offset_ = offset;
  dirty_ = true;
}

const SplineMeshChannel& SplineMesh::GetChannel(int index) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const SplineMeshChannel none;
  if (index >= 0 && index < ChannelCount()) return channels_[index];
  Log::Error("Spline mesh \"{}\" has no channel {}", Owner().Name(), index);
  return none;
}

void SplineMesh::SetChannel(int index, SplineMeshChannel channel) {
  if (index < 0 || index >= ChannelCount()) {
    Log::Error("Spline mesh \"{}\" has no channel {} to replace", Owner().Name(), index);
    return;
  }
  channels_[index] = std::move(channel);
  dirty_ = true;
}

void SplineMesh::AddChannel(SplineMeshChannel channel) {
  channels_.push_back(std::move(channel));
  dirty_ = true;
}

const MeshData& SplineMesh::Mesh() const {
  EnsureBuilt();
  return mesh_;
}

std::uint64_t SplineMesh::MeshVersion() const {
  EnsureBuilt();
  return meshVersion_;
}

void SplineMesh::RebuildImmediate() {
  // Forces a build even when the spline, the transform and the settings are unchanged.
  dirty_ = true;
  EnsureBuilt();
}

void SplineMesh::Awake() {
  if (!spline_) spline_ = Ref<SplineComputer>(GetComponent<SplineComputer>());
}

void SplineMesh::OnEnable() { Splines::Of(GetRuntime()).Add(*this); }

void SplineMesh::OnDisable() {
  if (Splines* splines = GetRuntime().FindService<Splines>()) splines->Remove(*this);
}

void SplineMesh::EnsureBuilt() const {
  const SplineComputer* spline = Spline();
  // BuildVersion brings a stale spline up to date first, so the version compared here belongs to
  // the shape that Build will sample.
  const std::uint64_t splineVersion = spline ? spline->BuildVersion() : 0;
  const std::uint64_t transformVersion = GetTransform().Version();
  // The spline's address is compared as well as its version, because two different splines can
  // have the same version number.
  if (!dirty_ && builtOn_ == spline && builtSplineVersion_ == splineVersion &&
      builtTransformVersion_ == transformVersion) {
    return;
  }
  Build();
  FeedCollider();
  dirty_ = false;
  builtOn_ = spline;
  builtSplineVersion_ = splineVersion;
  builtTransformVersion_ = transformVersion;
  ++meshVersion_;
}

void SplineMesh::Build() const {
  // Clearing comes before the early returns, so losing the spline or its length leaves an empty
  // mesh rather than the previous one. EnsureBuilt still counts that as a build and passes the
  // empty mesh to the collider.
  mesh_.Clear();
  const SplineComputer* spline = Spline();
  if (!spline) return;
  const double length = spline->CalculateLength();
  if (length <= 0.0) return;
  const Mat4 worldToLocal = GetTransform().WorldToLocal();
  const Quat worldToLocalRotation = glm::inverse(GetTransform().Rotation());
  for (int c = 0; c < ChannelCount(); ++c) {
    const SplineMeshChannel& channel = channels_[c];
    const std::vector<Piece> pieces = UsablePieces(channel, Owner().Name(), c);
    if (pieces.empty()) continue;
    const int count = PieceCount(pieces, channel.count, length, Owner().Name());
    double depth = 0.0;
    // Summed over the pieces actually laid, repeats included, so that the stretched depths add up
    // to the spline's length. Two pieces of depth 4 on a length of 9 give a stretch of 9 / 8 =
    // 1.125.
    for (int k = 0; k < count; ++k) depth += pieces[k % pieces.size()].depth;
    const Layout layout{*spline, length, length / depth, channel.scale, offset_, worldToLocal, worldToLocalRotation};
    double start = 0.0;
    for (int k = 0; k < count; ++k) {
      const Piece& piece = pieces[k % pieces.size()];
      LayPiece(layout, piece, start, mesh_);
      start += piece.depth * layout.stretch;
    }
  }
}

void SplineMesh::FeedCollider() const {
  MeshCollider* collider = GetComponent<MeshCollider>();
  if (!collider) return;
  // A new shape is made for each build, so one handed over earlier is not altered by this
  // function.
  auto shape = std::make_shared<CollisionMesh>();
  shape->vertices = mesh_.vertices;
  shape->triangles.assign(mesh_.indices.begin(), mesh_.indices.end());
  collider->SetMesh(std::move(shape));
}

}  // namespace engine
