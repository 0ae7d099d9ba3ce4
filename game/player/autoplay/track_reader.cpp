/*
 * Samples the spline ahead of the runner and sums the worth of nearby colliders into sideways
 * slots. Read lays out the slots, then queries a sphere at each step; MarkSeen drops repeats,
 * gates are reported apart, and the rest goes through Score. The hit and seen buffers are members
 * reused by each Read, so one reader cannot serve two reads at once.
 */
#include "game/player/autoplay/track_reader.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_computer.h"
#include "game/app/main/layers.h"
#include "game/track/stocks/segment_invest.h"

namespace {

// A gate's trigger sits under the gate, and the gate under its investment segment.
SegmentInvest* InvestOf(const engine::Collider& trigger) {
  for (engine::SceneObject* object = &trigger.Owner(); object; object = object->Parent()) {
    if (SegmentInvest* invest = object->GetComponent<SegmentInvest>()) return invest;
  }
  return nullptr;
}

}  // namespace

engine::LayerMask TrackReader::ReadMask() {
  // Gates are worth 0 in LayerValue, so the loop below would leave them out of the mask.
  engine::LayerMask mask = engine::LayerBit(Layers::GateTrigger);
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    if (LayerValue(layer) != 0.0f) mask |= engine::LayerBit(layer);
  }
  return mask;
}

float TrackReader::LayerValue(int layer) {
  switch (layer) {
    case Layers::MoneyTrigger:
      return 1.0f;
    case Layers::MoneyBagTrigger:
      return 1.5f;
    case Layers::MultiplierTrigger:
      return 2.0f;
    case Layers::KeyTrigger:
      return 1.0f;
    case Layers::TaxTrigger:
      return -3.0f;
    case Layers::RedFloor:
      return -4.0f;
    case Layers::NegativeTrigger:
      return -5.0f;
    case Layers::ObstacleTrigger:
      return -8.0f;
    case Layers::EnemyTrigger:
      return -8.0f;
    case Layers::WallTrigger:
      return -10.0f;
    default:
      return 0.0f;
  }
}

TrackAhead TrackReader::Read(engine::PhysicsWorld& physics, const engine::SplineComputer* spline, double percent,
                             float maxX) {
  TrackAhead ahead;
  for (int slot = 0; slot < TrackAhead::SLOTS; ++slot) {
    // With a maxX of 2 the slots lie at -2, -1.5 and so on up to 2, with slot 4 in the middle.
    ahead.offset[slot] = -maxX + 2.0f * maxX * static_cast<float>(slot) / static_cast<float>(TrackAhead::SLOTS - 1);
  }
  if (!spline) return ahead;

  const engine::LayerMask mask = ReadMask();
  // The extra unit reaches past the track's edges. For a maxX of 0 or more it also makes
  // neighbouring spheres overlap, as they are at most 1.75 apart.
  const float radius = maxX + 1.0f;
  const engine::SplineSample here = spline->Evaluate(percent);
  int seenCount = 0;
  for (float distance = STEP; distance <= LOOKAHEAD; distance += STEP) {
    const engine::TravelResult travel = spline->Travel(percent, distance);
    const engine::SplineSample sample = spline->Evaluate(travel.percent);
    const engine::Vec3 right = sample.Right();
    const int count = physics.OverlapSphere(sample.position, radius, std::span<engine::Collider*>(hits_), mask,
                                            engine::QueryTriggers::Collide);
    // Nearer steps matter more: there is less time left to get out of the way.
    const float weight = 1.0f - distance / (LOOKAHEAD + STEP);
    for (int i = 0; i < count; ++i) {
      const engine::Collider* collider = hits_[i];
      // A long collider can touch several spheres; it counts once, with the weight of the nearest
      // step that found it.
      if (!collider || !MarkSeen(collider, seenCount)) continue;
      const engine::Bounds bounds = collider->Bounds();
      const engine::Vec3 centre = (bounds.min + bounds.max) * 0.5f;
      const engine::Vec3 extent = (bounds.max - bounds.min) * 0.5f;
      // The first spheres reach a little behind the runner: what it has passed no longer counts.
      const float along = glm::dot(centre - here.position, here.forward);
      if (along < -RUNNER_RADIUS) continue;
      const float lateral = glm::dot(centre - sample.position, right);
      // Projects the half size of the world-aligned box onto the track's right direction. For
      // right (0.6, 0, 0.8) and extent (1, 1, 0.5) this is 0.6 + 0.4 = 1.
      const float halfWidth =
          std::abs(right.x) * extent.x + std::abs(right.y) * extent.y + std::abs(right.z) * extent.z;
      const int layer = collider->Owner().Layer();
      if (layer == Layers::GateTrigger) {
        // Steps run outwards, so the first gate found is kept. A trigger without an investment
        // segment leaves the gate null, and a later one can still fill it.
        if (!ahead.gate) {
          ahead.gate = InvestOf(*collider);
          ahead.gateDistance = along;
        }
        continue;
      }
      Score(ahead, lateral, halfWidth, LayerValue(layer) * weight);
    }
    // Past the end of the spline, further steps have no new track to sample.
    if (travel.hitEnd) break;
  }
  return ahead;
}

bool TrackReader::MarkSeen(const engine::Collider* collider, int& seenCount) {
  // Only the first seenCount entries belong to the current Read; whatever lies behind them is left
  // from earlier reads and is ignored.
  const auto seenEnd = seen_.begin() + seenCount;
  if (std::find(seen_.begin(), seenEnd, collider) != seenEnd) return false;
  // Once 96 colliders are remembered, further ones are still reported as new, so the array is not
  // overrun.
  if (seenCount < MAX_SEEN) seen_[seenCount++] = collider;
  return true;
}

void TrackReader::Score(TrackAhead& ahead, float lateral, float halfWidth, float value) {
  // Harm is given a wider berth than money needs to be touched.
  const float reach = halfWidth + (value < 0.0f ? RUNNER_RADIUS + 0.15f : RUNNER_RADIUS * 0.5f);
  for (int slot = 0; slot < TrackAhead::SLOTS; ++slot) {
    if (std::abs(ahead.offset[slot] - lateral) <= reach) ahead.score[slot] += value;
  }
}
