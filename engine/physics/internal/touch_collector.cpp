/*
 * Reduces the dispatcher's manifolds to one Touch per collider pair. Collect first keeps an Entry
 * for each usable manifold, then sorts the entries so that those of one pair are neighbours, then
 * merges each such run. The points of solid pairs go into one shared array, of which a Touch holds
 * only its range. Results last until the next Collect, which clears them first.
 */
#include "engine/physics/internal/touch_collector.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/proxies.h"
#include "engine/scene/scene_object.h"

namespace engine::physics_internal {

void TouchCollector::Collect(btDispatcher& dispatcher, const LayerCollisionMatrix& layers) {
  entries_.clear();
  touches_.clear();
  contacts_.clear();

  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    // A compound's child manifold holds the points of one child, so the first point names the part.
    const btManifoldPoint& first = manifold->getContactPoint(0);
    ColliderProxy* first0 = ColliderAt(*manifold->getBody0(), first.m_index0);
    ColliderProxy* first1 = ColliderAt(*manifold->getBody1(), first.m_index1);
    if (!first0 || !first1 || first0 == first1) continue;
    if (!first0->collider->IsAlive() || !first1->collider->IsAlive()) continue;
    if (!layers.Collides(first0->collider->Owner().Layer(), first1->collider->Owner().Layer())) continue;
    // The lower id becomes a whichever way round Bullet lists the bodies: ids 7 and 3 give a = 3,
    // b = 7 with swapped set, and the normals are flipped later to match.
    if (first0->id < first1->id) {
      entries_.push_back({first0, first1, manifold, false, static_cast<std::uint32_t>(entries_.size())});
    } else {
      entries_.push_back({first1, first0, manifold, true, static_cast<std::uint32_t>(entries_.size())});
    }
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
    if (x.a->id != y.a->id) return x.a->id < y.a->id;
    return x.b->id != y.b->id ? x.b->id < y.b->id : x.order < y.order;
  });

  for (std::size_t begin = 0; begin < entries_.size();) {
    const Entry& head = entries_[begin];
    Touch touch;
    touch.a = head.a;
    touch.b = head.b;
    touch.trigger = head.a->collider->IsTrigger() || head.b->collider->IsTrigger();
    touch.contactBegin = static_cast<std::uint32_t>(contacts_.size());
    float nearest = std::numeric_limits<float>::max();
    std::size_t end = begin;
    // Two manifolds of the same pair with 4 and 2 points end as one touch with contactCount 6.
    for (; end < entries_.size() && entries_[end].a == head.a && entries_[end].b == head.b; ++end) {
      const Entry& entry = entries_[end];
      for (int p = 0; p < entry.manifold->getNumContacts(); ++p) {
        const btManifoldPoint& point = entry.manifold->getContactPoint(p);
        // Measured before the trigger check, so trigger pairs get a touching state although they
        // store no points.
        nearest = std::min(nearest, point.getDistance());
        if (touch.trigger) continue;
        // Bullet's normal points from the second body towards the first.
        const Vec3 normal = FromBt(point.m_normalWorldOnB);
        contacts_.push_back({(FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f,
                             entry.swapped ? -normal : normal, point.getDistance()});
      }
    }
    // Separations of 0.02 and -0.01 count as touching; 0.02 alone does not.
    touch.touching = nearest <= 0.0f;
    touch.contactCount = static_cast<std::uint32_t>(contacts_.size()) - touch.contactBegin;
    touches_.push_back(touch);
    begin = end;
  }
}

}  // namespace engine::physics_internal
