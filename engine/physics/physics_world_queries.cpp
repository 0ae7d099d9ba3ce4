// Ray, sweep and overlap queries.

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/internal/box_margin.h"
#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/internal/query_callbacks.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_internal::CastHit;
using physics_internal::FromBt;
using physics_internal::QueryFilter;
using physics_internal::ToBt;

namespace {

struct Cast {
  Vec3 origin;
  Vec3 direction;  // unit
  float distance;
};

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Checks and normalises the input of every ray and sweep. The comparisons are negated so that a
// NaN fails them too, and an infinite maxDistance is cut to kMaxQueryDistance. Direction (0, 0, 5)
// with maxDistance 10 becomes (0, 0, 1) and 10, so the length of the direction does not affect the
// distance.
std::optional<Cast> MakeCast(Vec3 origin, Vec3 direction, float maxDistance) {
  if (!Finite(origin) || !Finite(direction) || !(maxDistance > 0.0f)) return std::nullopt;
  const float length = glm::length(direction);
  if (!(length > 1e-12f)) return std::nullopt;
  return Cast{origin, direction / length, std::min(maxDistance, PhysicsWorld::kMaxQueryDistance)};
}

// The fraction is a share of the whole cast: 0.25 of 40 units gives a distance of 10. Rays pass
// hasPoint = false and get their point from the cast line; sweeps use the reported contact point,
// which need not lie on the path of the shape's centre. A normal too short to normalise is
// replaced by the reversed direction.
RaycastHit ToHit(const CastHit& hit, const Cast& cast, bool hasPoint) {
  const float distance = hit.fraction * cast.distance;
  const float length = glm::length(hit.normal);
  return {hasPoint ? hit.point : cast.origin + cast.direction * distance,
          length > 1e-12f ? hit.normal / length : -cast.direction, distance, hit.proxy->collider};
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
  const std::optional<Cast> cast = MakeCast(origin, direction, maxDistance);
  if (!cast) return std::nullopt;
  // Lets the query see colliders enabled since the last step. Inside the step and its delivery
  // this does nothing, and the query sees the world as it stands.
  FlushChanges();
  physics_internal::RayCallback callback({mask, triggers}, nullptr);
  const btVector3 from = ToBt(cast->origin), to = ToBt(cast->origin + cast->direction * cast->distance);
  bullet_->World().rayTest(from, to, callback);
  if (!callback.Nearest()) return std::nullopt;
  return ToHit(*callback.Nearest(), *cast, false);
}

int PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> hits, LayerMask mask,
                             QueryTriggers triggers) {
  const std::optional<Cast> cast = MakeCast(origin, direction, maxDistance);
  if (!cast || hits.empty()) return 0;
  FlushChanges();
  // The scratch vector keeps its capacity between calls, and also the last query's hits, so it is
  // cleared first.
  std::vector<CastHit>& found = scratch_->hits;
  found.clear();
  physics_internal::RayCallback callback({mask, triggers}, &found);
  const btVector3 from = ToBt(cast->origin), to = ToBt(cast->origin + cast->direction * cast->distance);
  bullet_->World().rayTest(from, to, callback);
  // Bullet reports a hit per triangle or child crossed (a face edge twice, a closed mesh
  // on entry and exit): keep the nearest hit of each collider.
  const auto byColliderThenFraction = [](const CastHit& a, const CastHit& b) {
    return a.proxy->id != b.proxy->id ? a.proxy->id < b.proxy->id : a.fraction < b.fraction;
  };
  // std::unique keeps the first of neighbouring equals, so each collider's hits must lie together
  // with the nearest in front. With ids A < B, the hits A 0.7, B 0.5, A 0.2 sort to A 0.2, A 0.7,
  // B 0.5 and shrink to A 0.2, B 0.5.
  std::sort(found.begin(), found.end(), byColliderThenFraction);
  found.erase(
      std::unique(found.begin(), found.end(), [](const CastHit& a, const CastHit& b) { return a.proxy == b.proxy; }),
      found.end());
  // Orders by distance, with the id settling ties so that the result does not depend on the order
  // Bullet found them in. The cut to hits.size() must follow this sort, so that it drops the
  // farthest hits.
  std::sort(found.begin(), found.end(), [](const CastHit& a, const CastHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.proxy->id < b.proxy->id;
  });
  const std::size_t count = std::min(found.size(), hits.size());
  for (std::size_t i = 0; i < count; ++i) hits[i] = ToHit(found[i], *cast, false);
  return static_cast<int>(count);
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
  Collider* first = nullptr;
  return OverlapSphere(center, radius, std::span<Collider*>(&first, 1), mask, triggers) > 0;
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::span<Collider*> colliders, LayerMask mask,
                                QueryTriggers triggers) {
  // A radius of 0 is allowed; a NaN fails the negated test, and an infinite radius is cut to
  // kMaxQueryDistance below.
  if (!Finite(center) || !(radius >= 0.0f) || colliders.empty()) return 0;
  FlushChanges();
  btSphereShape shape(std::min(radius, kMaxQueryDistance));
  // A temporary object that is never added to the world; contactTest only compares it with the
  // objects that are in it.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(ToBt(center, IdentityQuat()));
  std::vector<physics_internal::ColliderProxy*>& found = scratch_->found;
  found.clear();
  physics_internal::OverlapCallback callback({mask, triggers}, query, colliders.size() == 1, found);
  bullet_->World().contactTest(&query, callback);
  // AddCollider hands out rising ids, so sorting by id gives the order of joining.
  std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
  const std::size_t count = std::min(found.size(), colliders.size());
  for (std::size_t i = 0; i < count; ++i) colliders[i] = found[i]->collider;
  return static_cast<int>(count);
}

namespace {

// The common end of SphereCast and BoxCast. Both ends of the sweep have the same orientation, so
// the shape slides without turning.
std::optional<RaycastHit> Sweep(btCollisionWorld& world, const btConvexShape& shape, Quat orientation, const Cast& cast,
                                QueryFilter filter) {
  physics_internal::SweepCallback callback(filter);
  world.convexSweepTest(&shape, ToBt(cast.origin, orientation),
                        ToBt(cast.origin + cast.direction * cast.distance, orientation), callback);
  if (!callback.Nearest()) return std::nullopt;
  return ToHit(*callback.Nearest(), cast, true);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) {
  const std::optional<Cast> cast = MakeCast(origin, direction, maxDistance);
  if (!cast || !(radius >= 0.0f)) return std::nullopt;
  FlushChanges();
  const btSphereShape shape(std::min(radius, kMaxQueryDistance));
  return Sweep(bullet_->World(), shape, IdentityQuat(), *cast, {mask, triggers});
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                                float maxDistance, LayerMask mask, QueryTriggers triggers) {
  const std::optional<Cast> cast = MakeCast(center, direction, maxDistance);
  // Finite has to reject a NaN, because lessThan is false for it and would let it pass. One
  // negative axis is enough to refuse the box.
  if (!cast || !Finite(halfExtents) || glm::any(glm::lessThan(halfExtents, Vec3(0.0f)))) return std::nullopt;
  FlushChanges();
  btBoxShape shape(ToBt(glm::min(halfExtents, Vec3(kMaxQueryDistance))));
  physics_internal::FitBoxMargin(shape);
  return Sweep(bullet_->World(), shape, glm::normalize(orientation), *cast, {mask, triggers});
}

}  // namespace engine
