#pragma once
// What a level's placement of track objects must hold, read from a built level:
// every object a runner meets lies on the track, pickups within the runner's
// reach, bills in a line or arc close enough for the steering to follow, and no
// object inside another one. Each broken rule is one line naming the objects.
// An object is a child of its segment (mirroring a segment moves its children);
// the bills of one line share a name and are numbered in running order.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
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
  float tolerance = 0.05f;  // of boxes that only touch
};

/// A collider of a track object, placed against the level's track.
struct PlacedCollider {
  const engine::Collider* collider = nullptr;
  const engine::SceneObject* object = nullptr;  // the object tree under its segment
  const Segment* segment = nullptr;
  int layer = 0;
  /// The collider's shape boxed in the track's frame where it stands: x to the right of the track's middle,
  /// y up from the track, z along the track from the start of the level.
  engine::Bounds box;
  float along = 0.0f;    // of the box's middle
  float lateral = 0.0f;  // of the box's middle
  float halfWidth = 0.0f;
};

/// The corners of a collider's shape in its object's local space.
inline std::array<engine::Vec3, 8> LocalCorners(const engine::Collider& collider) {
  engine::Vec3 half(0.0f);
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
    half = box->Size() * 0.5f;
  } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
    half = engine::Vec3(sphere->Radius());
  } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
    half = engine::Vec3(capsule->Radius());
    half[static_cast<int>(capsule->Direction())] = std::max(capsule->Radius(), capsule->Height() * 0.5f);
  }
  std::array<engine::Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = collider.Center() + sign * half;
  }
  return corners;
}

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
          .collider = collider, .object = &owner, .segment = segment, .layer = owner.Layer(), .box = {}};
      while (place.object->Parent() && place.object->Parent() != &segment->Owner())
        place.object = place.object->Parent();
      std::array<engine::Vec3, 8> corners = LocalCorners(*collider);
      engine::Vec3 centre(0.0f);
      for (engine::Vec3& corner : corners) {
        corner = owner.GetTransform().TransformPoint(corner);
        centre += corner / 8.0f;
      }
      const auto nearest = std::min_element(track.begin(), track.end(), [&](const TrackPoint& a, const TrackPoint& b) {
        return glm::distance(a.sample.position, centre) < glm::distance(b.sample.position, centre);
      });
      if (nearest == track.end()) continue;
      const engine::SplineSample& frame = nearest->sample;
      place.box = {engine::Vec3(std::numeric_limits<float>::max()), engine::Vec3(std::numeric_limits<float>::lowest())};
      for (const engine::Vec3& corner : corners) {
        const engine::Vec3 offset = corner - frame.position;
        const engine::Vec3 inFrame(glm::dot(offset, frame.Right()), glm::dot(offset, frame.up),
                                   nearest->along + glm::dot(offset, frame.forward));
        place.box.min = glm::min(place.box.min, inFrame);
        place.box.max = glm::max(place.box.max, inFrame);
      }
      place.along = (place.box.min.z + place.box.max.z) * 0.5f;
      place.lateral = (place.box.min.x + place.box.max.x) * 0.5f;
      place.halfWidth = (place.box.max.x - place.box.min.x) * 0.5f;
      placed.push_back(place);
    }
  }
  return placed;
}

inline std::string Describe(const PlacedCollider& place) {
  return fmt::format("{}/{} (layer {}) at {:.1f}, {:+.2f}, {:.2f} wide", place.segment->Owner().Name(),
                     place.object->Name(), place.layer, place.along, place.lateral, 2.0f * place.halfWidth);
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
    // The runner's middle can reach the pickup's near edge.
    if (IsPickupLayer(place.layer) && std::abs(place.lateral) - place.halfWidth > limits.maxX + limits.tolerance)
      faults.push_back("out of the runner's reach: " + Describe(place));
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const PlacedCollider& a = placed[i];
      const PlacedCollider& b = placed[j];
      if (a.object == b.object || !Overlap(a.box, b.box, limits.tolerance)) continue;
      faults.push_back("inside another: " + Describe(a) + " and " + Describe(b));
    }
  }
  // The bills of a line or an arc share a name, numbered in running order ("Bills1", "Bills2", ...) in one
  // segment; they are taken one after the other.
  struct LinePickup {
    const Segment* segment;
    std::string line;
    const PlacedCollider* place;
  };
  std::vector<LinePickup> pickups;
  for (const PlacedCollider& place : placed) {
    if (!IsPickupLayer(place.layer)) continue;
    const std::string& name = place.object->Name();
    pickups.push_back({place.segment, name.substr(0, name.find_last_not_of("0123456789") + 1), &place});
  }
  std::stable_sort(pickups.begin(), pickups.end(), [](const LinePickup& a, const LinePickup& b) {
    if (a.segment != b.segment) return a.segment < b.segment;
    if (a.line != b.line) return a.line < b.line;
    return a.place->along < b.place->along;
  });
  for (std::size_t i = 1; i < pickups.size(); ++i) {
    if (pickups[i].segment != pickups[i - 1].segment || pickups[i].line != pickups[i - 1].line) continue;
    const PlacedCollider& a = *pickups[i - 1].place;
    const PlacedCollider& b = *pickups[i].place;
    if (std::abs(b.lateral - a.lateral) > (b.along - a.along) * limits.steerPerForward + limits.tolerance)
      faults.push_back("too sharp a bend for the steering: " + Describe(a) + " then " + Describe(b));
  }
  return faults;
}

}  // namespace level_test
