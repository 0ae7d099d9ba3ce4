#pragma once
// TouchCollector: turns the dispatcher's contact manifolds after a step into one
// entry per collider pair, ordered by the colliders' registration ids. Private to
// engine/physics.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/layer_collision_matrix.h"

class btDispatcher;
class btPersistentManifold;

namespace engine::physics_internal {

struct ColliderProxy;

struct Touch {
  ColliderProxy* a = nullptr;  // a->id < b->id
  ColliderProxy* b = nullptr;
  bool trigger = false;            // either collider is a trigger
  bool touching = false;           // some point at zero separation or inside; else the
                                   // manifolds hold only points just apart
  std::uint32_t contactBegin = 0;  // solid pairs: range in Contacts(), normals towards a
  std::uint32_t contactCount = 0;
};

class TouchCollector {
 public:
  /// Skips dead colliders and pairs whose layers do not collide (the parts of one
  /// compound may sit on different layers).
  void Collect(btDispatcher& dispatcher, const LayerCollisionMatrix& layers);
  std::span<const Touch> Touches() const { return touches_; }
  std::span<const ContactPoint> Contacts() const { return contacts_; }

 private:
  struct Entry {
    ColliderProxy* a;
    ColliderProxy* b;
    const btPersistentManifold* manifold;
    bool swapped;         // a is the manifold's second body
    std::uint32_t order;  // as found: ties keep it, and std::sort needs no buffer as stable_sort does
  };

  std::vector<Entry> entries_;
  std::vector<Touch> touches_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace engine::physics_internal
