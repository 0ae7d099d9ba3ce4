#pragma once
// What a level's placement of track objects must hold, read from a built level:
// every object a runner meets lies on the track, pickups within the runner's
// reach, bills in a line or arc close enough for the steering to follow, and no
// object inside another one. Each broken rule is one line naming the objects.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_computer.h"
#include "game/app/main/layers.h"
#include "game/run/segments/segment.h"

namespace level_test {

struct PlacementLimits {
  float trackHalfWidth = 3.0f;
  float maxX = 2.2f;  // the runner's sideways range (PlayerVars.maxX)
  /// Sideways units a finger takes the runner per unit it runs forward: a bill line
  /// may not bend away faster than this.
  float steerPerForward = 1.0f;
  float tolerance = 0.05f;  // of bounds that only touch
};

/// A collider of a track object, placed against the level's track.
struct PlacedCollider {
  const engine::Collider* collider = nullptr;
  const engine::SceneObject* object = nullptr;  // the object tree under its segment
  int layer = 0;
  float along = 0.0f;    // from the start of the level's track
  float lateral = 0.0f;  // to the right of the track's middle
  float halfWidth = 0.0f;
  engine::Bounds bounds;
};

inline bool IsTrackObjectLayer(int layer) {
  switch (layer) {
    case Layers::JumpPadTrigger:
    case Layers::ObstacleTrigger:
    case Layers::PickupRvTrigger:
    case Layers::WallTrigger:
    case Layers::EnemyTrigger:
    case Layers::MultiplierTrigger:
    case Layers::MoneyBagTrigger:
    case Layers::MoneyTrigger:
    case Layers::GateTrigger:
    case Layers::TaxGateTrigger:
    case Layers::RedFloor:
    case Layers::NegativeTrigger:
    case Layers::TaxTrigger:
    case Layers::KeyTrigger:
      return true;
    default:
      return false;
  }
}

/// Whatever the runner takes by touching it.
inline bool IsPickupLayer(int layer) {
  return layer == Layers::MoneyTrigger || layer == Layers::MoneyBagTrigger || layer == Layers::MultiplierTrigger ||
         layer == Layers::KeyTrigger || layer == Layers::PickupRvTrigger;
}

/// The track-object colliders of the segments, each placed at its nearest point of the segments' splines.
inline std::vector<PlacedCollider> PlaceColliders(const std::vector<Segment*>& segments) {
  struct TrackPoint {
    engine::SplineSample sample;
    float along = 0.0f;
  };
  constexpr float STEP = 0.25f;
  std::vector<TrackPoint> track;
  float start = 0.0f;
  for (const Segment* segment : segments) {
    const engine::SplineComputer* spline = segment->Spline();
    if (!spline) continue;
    const float length = spline->CalculateLength();
    for (float distance = 0.0f; distance <= length; distance += STEP) {
      const engine::SplineSample sample = spline->Evaluate(spline->Travel(0.0, distance).percent);
      track.push_back({sample, start + distance});
    }
    start += length;
  }

  std::vector<PlacedCollider> placed;
  std::vector<engine::Collider*> colliders;
  for (Segment* segment : segments) {
    colliders.clear();
    segment->Owner().GetComponentsInChildren(colliders);
    for (const engine::Collider* collider : colliders) {
      const engine::SceneObject& owner = collider->Owner();
      if (!IsTrackObjectLayer(owner.Layer()) || !owner.ActiveInHierarchy()) continue;
      PlacedCollider place{
          .collider = collider, .object = &owner, .layer = owner.Layer(), .bounds = collider->Bounds()};
      while (place.object->Parent() && place.object->Parent() != &segment->Owner())
        place.object = place.object->Parent();
      const engine::Vec3 centre = (place.bounds.min + place.bounds.max) * 0.5f;
      const engine::Vec3 extent = (place.bounds.max - place.bounds.min) * 0.5f;
      const auto nearest = std::min_element(track.begin(), track.end(), [&](const TrackPoint& a, const TrackPoint& b) {
        return glm::distance(a.sample.position, centre) < glm::distance(b.sample.position, centre);
      });
      if (nearest == track.end()) continue;
      const engine::Vec3 right = nearest->sample.Right();
      place.along = nearest->along;
      place.lateral = glm::dot(centre - nearest->sample.position, right);
      place.halfWidth = std::abs(right.x) * extent.x + std::abs(right.y) * extent.y + std::abs(right.z) * extent.z;
      placed.push_back(place);
    }
  }
  return placed;
}

inline std::string Describe(const PlacedCollider& place) {
  return fmt::format("{} (layer {}) at {:.1f}, {:+.2f}", place.object->Name(), place.layer, place.along, place.lateral);
}

inline bool Overlap(const engine::Bounds& a, const engine::Bounds& b, float tolerance) {
  for (int axis = 0; axis < 3; ++axis) {
    if (a.max[axis] - tolerance <= b.min[axis] || b.max[axis] - tolerance <= a.min[axis]) return false;
  }
  return true;
}

/// The broken placement rules of the segments' track objects; empty when all hold.
inline std::vector<std::string> PlacementFaults(const std::vector<Segment*>& segments, const PlacementLimits& limits) {
  const std::vector<PlacedCollider> placed = PlaceColliders(segments);
  std::vector<std::string> faults;
  for (const PlacedCollider& place : placed) {
    if (std::abs(place.lateral) + place.halfWidth > limits.trackHalfWidth + limits.tolerance)
      faults.push_back("off the track: " + Describe(place));
    if (IsPickupLayer(place.layer) && std::abs(place.lateral) > limits.maxX + limits.tolerance)
      faults.push_back("out of the runner's reach: " + Describe(place));
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const PlacedCollider& a = placed[i];
      const PlacedCollider& b = placed[j];
      if (a.object == b.object || !Overlap(a.bounds, b.bounds, limits.tolerance)) continue;
      faults.push_back("inside another: " + Describe(a) + " and " + Describe(b));
    }
  }
  // The pickups of one object (a line or an arc of bills) are taken one after the other.
  std::vector<const PlacedCollider*> pickups;
  for (const PlacedCollider& place : placed) {
    if (IsPickupLayer(place.layer)) pickups.push_back(&place);
  }
  std::stable_sort(pickups.begin(), pickups.end(), [](const PlacedCollider* a, const PlacedCollider* b) {
    return a->object != b->object ? a->object < b->object : a->along < b->along;
  });
  for (std::size_t i = 1; i < pickups.size(); ++i) {
    const PlacedCollider& a = *pickups[i - 1];
    const PlacedCollider& b = *pickups[i];
    if (a.object != b.object) continue;
    if (std::abs(b.lateral - a.lateral) > (b.along - a.along) * limits.steerPerForward + limits.tolerance)
      faults.push_back("too sharp a bend for the steering: " + Describe(a) + " then " + Describe(b));
  }
  return faults;
}

}  // namespace level_test
