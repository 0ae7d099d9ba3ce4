#pragma once
// Bullet result callbacks for the world's queries: they map hits back to
// colliders and keep only those the query accepts. Private to engine/physics.

#include <btBulletCollisionCommon.h>

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_query.h"

namespace engine::physics_internal {

struct ColliderProxy;

struct QueryFilter {
  LayerMask mask = kAllLayers;
  QueryTriggers triggers = QueryTriggers::Collide;

  /// Cheap pre-check on the object's layers (a body's group holds all of its parts' layers).
  bool MayHit(const btBroadphaseProxy& proxy) const {
    return (static_cast<LayerMask>(proxy.m_collisionFilterGroup) & mask) != 0;
  }
  /// A live collider on a layer of the mask, and not a trigger when triggers are ignored.
  bool Accepts(const ColliderProxy* proxy) const;
};

struct CastHit {
  ColliderProxy* proxy = nullptr;
  float fraction = 0.0f;  // of the cast's length
  Vec3 point{0.0f};       // sweeps only: rays compute theirs from the fraction
  Vec3 normal{0.0f};
};

/// Buffers the world reuses between queries.
struct QueryScratch {
  std::vector<CastHit> hits;
  std::vector<ColliderProxy*> found;
};

/// Keeps the nearest accepted hit, or every accepted hit when `all` is given.
class RayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(QueryFilter filter, std::vector<CastHit>* all) : filter_(filter), all_(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(*proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;
  const std::optional<CastHit>& Nearest() const { return nearest_; }

 private:
  QueryFilter filter_;
  std::vector<CastHit>* all_;
  std::optional<CastHit> nearest_;
};

/// Keeps the nearest accepted hit of a swept shape.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCallback(QueryFilter filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(*proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
  const std::optional<CastHit>& Nearest() const { return nearest_; }

 private:
  QueryFilter filter_;
  std::optional<CastHit> nearest_;
};

/// Collects the accepted colliders that overlap the query object, each once; with
/// firstOnly it stops looking after the first.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(QueryFilter filter, const btCollisionObject& query, bool firstOnly,
                  std::vector<ColliderProxy*>& found)
      : filter_(filter), query_(query), firstOnly_(firstOnly), found_(found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int part0, int index0,
                           const btCollisionObjectWrapper* object1, int part1, int index1) override;

 private:
  QueryFilter filter_;
  const btCollisionObject& query_;
  bool firstOnly_;
  std::vector<ColliderProxy*>& found_;
};

}  // namespace engine::physics_internal
