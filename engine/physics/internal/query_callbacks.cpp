/*
 * Receives Bullet's candidates for rays, sweeps and overlaps and turns accepted ones into collider
 * hits. A cheap layer test on the broadphase proxy comes first; the exact test follows once the
 * child index has picked the collider. Casts steer Bullet through the closest fraction, while
 * overlaps gather into the caller's list.
 */
#include "engine/physics/internal/query_callbacks.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/proxies.h"
#include "engine/scene/scene_object.h"

namespace engine::physics_internal {
namespace {

// Bullet reports a compound's child index as the triangle index of the hit.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Only the rotation applies, since a direction must not be moved by the object's position.
Vec3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  return FromBt(inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal);
}

}  // namespace

bool QueryFilter::Accepts(const ColliderProxy* proxy) const {
  if (!proxy || !proxy->collider->IsAlive()) return false;
  // The broadphase test may have passed a body because of another part's layer, so the collider's
  // own layer is checked here.
  if (!(LayerBit(proxy->collider->Owner().Layer()) & mask)) return false;
  return triggers == QueryTriggers::Collide || !proxy->collider->IsTrigger();
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  ColliderProxy* proxy = ColliderAt(*result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
  // Returning the current bound lets Bullet look on for other hits.
  if (!filter_.Accepts(proxy)) return m_closestHitFraction;
  const CastHit hit{proxy, result.m_hitFraction, Vec3(0.0f),
                    WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace)};
  // The bound stays put when collecting all hits, so farther ones are still reported. They are
  // stored in the order Bullet finds them, not by distance.
  if (all_) {
    all_->push_back(hit);
    return m_closestHitFraction;
  }
  // Bullet's hasHit() looks at this field.
  m_collisionObject = result.m_collisionObject;
  // Shrinking the bound discards farther hits: after one at 0.4, a hit at 0.7 is no longer
  // reported.
  m_closestHitFraction = result.m_hitFraction;
  nearest_ = hit;
  return m_closestHitFraction;
}

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  ColliderProxy* proxy = ColliderAt(*result.m_hitCollisionObject, ChildIndexOf(result.m_localShapeInfo));
  if (!filter_.Accepts(proxy)) return m_closestHitFraction;
  // Only accepted hits may shrink the bound; otherwise an ignored collider would hide those behind
  // it.
  m_closestHitFraction = result.m_hitFraction;
  // The sweep reports its hit point in world space despite the field's name.
  nearest_ = CastHit{proxy, result.m_hitFraction, FromBt(result.m_hitPointLocal),
                     WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace)};
  return m_closestHitFraction;
}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
  // The list must start empty, or a leftover entry would end the search at once. This runs per
  // object, so one compound can still add several parts.
  if (firstOnly_ && !found_.empty()) return false;
  return filter_.MayHit(*proxy);
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int,
                                          int index0, const btCollisionObjectWrapper* object1, int, int index1) {
  // Contact tests also report near misses within the contact margin.
  if (point.getDistance() > 0.0f) return 0.0f;
  // The query object can be on either side, and the child index must come from the same side as
  // the other object.
  const bool queryFirst = object0->getCollisionObject() == &query_;
  ColliderProxy* other = queryFirst ? ColliderAt(*object1->getCollisionObject(), index1)
                                    : ColliderAt(*object0->getCollisionObject(), index0);
  // One pair can report several points, so the collider may already be listed.
  if (filter_.Accepts(other) && std::find(found_.begin(), found_.end(), other) == found_.end()) {
    found_.push_back(other);
  }
  return 0.0f;
}

}  // namespace engine::physics_internal
