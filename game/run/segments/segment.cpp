/*
 * Prepares one piece of track: it builds the spline and floor, dresses the piece for a world and
 * can flip it left to right. Awake does the first build; Init then settles the path material, the
 * decoration variants and the world-bound objects before it notifies the listeners. Mirror flips
 * the segment's own parts but leaves the variants to Init, which passes `isMirrored` on, or to
 * MirrorVariations.
 */
#include "game/run/segments/segment.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/splines/spline_tracer.h"
#include "game/run/segments/only_in_worlds.h"
#include "game/run/segments/random_elements.h"
#include "game/run/segments/segment_listener.h"
#include "game/run/segments/spline_mesh_renderer.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"

void Segment::Describe(engine::TypeBuilder<Segment>& t) {
  t.Field<&Segment::spline>("spline");
  t.Field<&Segment::floor>("floor");
  t.Field<&Segment::floorMesh>("floorMesh");
  t.Field<&Segment::isMirrored>("isMirrored");
}

void Segment::Awake() { RebuildImmediate(); }

void Segment::Init(const WorldData* world, PelkoBase::SeededRandom* random) {
  if (world && world->pathMaterial && floor) {
    if (auto* renderer = floor->Owner().GetComponent<SplineMeshRenderer>()) renderer->material = world->pathMaterial;
  }

  std::vector<RandomElements*> variants;
  Owner().GetComponentsInChildren(variants);
  for (RandomElements* holder : variants) {
    if (random) {
      holder->Init(random, isMirrored);
    } else {
      holder->Init(isMirrored);
    }
  }

  std::vector<OnlyInWorlds*> filters;
  Owner().GetComponentsInChildren(filters);
  // Sets the flag both ways, so an object authored as off is switched on in a listed world. With
  // no world every filtered object goes off.
  for (OnlyInWorlds* filter : filters) filter->Owner().SetActive(filter->ExistsInWorld(world));

  std::vector<SegmentListener*> listeners;
  Owner().GetComponents(listeners);
  // Listeners run last, so they find the variants chosen and the world filter applied.
  for (SegmentListener* listener : listeners) listener->OnInit(world, random);
}

// Each call negates the current values, so a second call moves the parts back while `isMirrored`
// stays true.
void Segment::Mirror() {
  isMirrored = true;

  const engine::SceneObject* splineObject = nullptr;
  if (engine::SplineComputer* computer = spline.Get()) {
    std::vector<engine::SplinePoint> points = computer->Points();
    for (engine::SplinePoint& point : points) point.position.x = -point.position.x;
    computer->SetPoints(std::move(points));
    splineObject = &computer->Owner();
  }
  const engine::SceneObject* floorObject = floor ? &floor->Owner() : nullptr;

  for (const auto& child : Owner().Children()) {
    // The spline is already flipped through its points and the floor follows the spline, so moving
    // their objects as well would shift them off the mirrored path. Any other direct child at x =
    // 2 goes to x = -2 and keeps its rotation.
    if (child.get() == splineObject || child.get() == floorObject) continue;
    engine::Transform& transform = child->GetTransform();
    engine::Vec3 position = transform.LocalPosition();
    position.x = -position.x;
    transform.SetLocalPosition(position);
  }

  std::vector<engine::SplineTracer*> tracers;
  Owner().GetComponentsInChildren(tracers, true);
  for (engine::SplineTracer* tracer : tracers) {
    engine::Vec2 offset = tracer->MotionOffset();
    offset.x = -offset.x;
    tracer->SetMotionOffset(offset);
  }

  std::vector<engine::SplineMesh*> meshes;
  Owner().GetComponentsInChildren(meshes, true);
  for (engine::SplineMesh* mesh : meshes) {
    if (mesh == floor.Get()) continue;
    engine::Vec3 offset = mesh->Offset();
    offset.x = -offset.x;
    mesh->SetOffset(offset);
  }
}

void Segment::MirrorVariations() {
  std::vector<RandomElements*> variants;
  Owner().GetComponentsInChildren(variants);
  for (RandomElements* holder : variants) holder->Mirror();
}

void Segment::HideCheckpoint() {
  // One crash checkpoint anywhere in the segment keeps its checkpoints visible. Otherwise only the
  // first checkpoint found is hidden.
  if (Owner().GetComponentInChildren<CrashCheckpoint>()) return;
  if (Checkpoint* checkpoint = Owner().GetComponentInChildren<Checkpoint>()) checkpoint->Owner().SetActive(false);
}

bool Segment::HasDownWardSlope() const {
  const engine::SplineComputer* computer = spline.Get();
  if (!computer || computer->PointCount() == 0) return false;
  // First point minus last, so downhill is positive: from y = 5 to y = 2 gives 3. Dips in between
  // are not seen, and a drop equal to the threshold does not count.
  const float drop = computer->PointWorldPosition(0).y - computer->PointWorldPosition(computer->PointCount() - 1).y;
  return drop > DOWNWARD_SLOPE_HEIGHT;
}

void Segment::RebuildImmediate() {
  // The order matters: the floor is built last, from the fresh spline and the piece just assigned.
  if (engine::SplineComputer* computer = spline.Get()) computer->RebuildImmediate();
  ApplyFloorMesh();
  if (engine::SplineMesh* mesh = floor.Get()) mesh->RebuildImmediate();
}

void Segment::ApplyFloorMesh() {
  if (floor && floorMesh) SetFirstPiece(*floor, SplineMeshRenderer::PieceOf(*floorMesh));
}
