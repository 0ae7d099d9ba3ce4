// Colliders and bodies joining and leaving the world, and the Bullet objects built
// for them. Joining waits for FlushChanges; leaving happens at once.

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/poses.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_internal::ColliderPose;
using physics_internal::PartPose;
using physics_internal::ToBt;

// ---- Colliders ----------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  // A collider registers once; a second call keeps its proxy, id and slot.
  if (collider.proxy_) return;
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->collider = &collider;
  proxy->id = nextColliderId_++;
  proxy->slot = colliders_.size();
  collider.proxy_ = proxy.get();
  // The slot owns the proxy on the heap, so raw pointers to it stay valid when the vector grows or
  // entries change places. Version 0 and layer -1 stand until Attach records the real ones.
  colliders_.push_back({&collider.Owner(), 0, -1, std::move(proxy)});
  MarkDirty(*collider.proxy_);
}

// Undoes AddCollider at once, even while the world is locked. All pointers to the proxy must be
// gone before its slot is given up, since that frees it.
void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderProxy* proxy = collider.proxy_;
  if (!proxy) return;
  contacts_->EndPairsOf(*proxy);  // exits are resolved while the collider is still in place
  Detach(*proxy);
  // Fills the gap with the last entry instead of shifting the rest. Removing P from P, Q, R leaves
  // R, Q, and R's dirtySlot becomes 0.
  if (proxy->dirtySlot >= 0) {
    ColliderProxy* last = dirtyColliders_.back();
    dirtyColliders_[static_cast<std::size_t>(proxy->dirtySlot)] = last;
    last->dirtySlot = proxy->dirtySlot;
    dirtyColliders_.pop_back();
  }
  collider.proxy_ = nullptr;
  const std::size_t slot = proxy->slot;
  // If another entry moves in, this assignment already destroys the proxy, so its slot number was
  // copied beforehand. A last entry is moved onto itself, which unique_ptr allows, and goes with
  // pop_back.
  colliders_[slot] = std::move(colliders_.back());
  colliders_[slot].proxy->slot = slot;
  colliders_.pop_back();  // frees the proxy
  // Comes last because contact callbacks may add or remove colliders, and by now the lists are
  // consistent again.
  contacts_->Deliver();
}

void PhysicsWorld::MarkDirty(ColliderProxy& proxy) {
  // dirtySlot is both flag and index: negative means not queued, otherwise it is the place in
  // dirtyColliders_.
  if (proxy.dirtySlot >= 0) return;
  proxy.dirtySlot = static_cast<std::ptrdiff_t>(dirtyColliders_.size());
  dirtyColliders_.push_back(&proxy);
}

// Walks from the collider's own object up to the root and returns the nearest body that has a
// proxy. A Rigidbody without one is passed over, so an outer body can still be found.
PhysicsWorld::BodyProxy* PhysicsWorld::FindBody(const Collider& collider) const {
  for (const SceneObject* object = &collider.Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()); rigidbody && rigidbody->proxy_) {
        return rigidbody->proxy_;
      }
    }
  }
  return nullptr;
}

// Expects a detached proxy and joins it in one of three ways: a solid collider under a body
// becomes a child of its compound, a trigger under a body becomes a kinematic object of its own,
// and a collider without a body becomes a static object. If no shape can be made, the collider
// stays registered but has nothing in the world.
void PhysicsWorld::Attach(ColliderProxy& proxy) {
  Collider& collider = *proxy.collider;
  if (!collider.IsAlive()) return;  // destroyed: it leaves at the end of the frame
  const Transform& transform = collider.GetTransform();
  BodyProxy* body = FindBody(collider);
  const bool part = body && !collider.IsTrigger();
  proxy.builtScale = transform.LossyScale();
  colliders_[proxy.slot].syncedVersion = transform.Version();
  colliders_[proxy.slot].syncedLayer = collider.Owner().Layer();
  proxy.shape = collider.CreateShape(proxy.builtScale, part);
  if (!proxy.shape) return;
  proxy.body = body;
  if (part) {
    proxy.partPose = PartPose(collider, *body->rigidbody);
    // The child count before the add is the new child's index. The part list grows in step with
    // the compound, so parts[childIndex] is this proxy, which RemovePart relies on.
    proxy.childIndex = body->compound->getNumChildShapes();
    body->compound->addChildShape(proxy.partPose, proxy.shape.get());
    body->parts.push_back(&proxy);
    MarkDirty(*body);
    return;
  }
  proxy.object = std::make_unique<btCollisionObject>();
  proxy.object->setCollisionShape(proxy.shape.get());
  proxy.object->setUserPointer(&proxy);
  // The index tells which type the user pointer has, since bodies store a BodyProxy there.
  proxy.object->setUserIndex(physics_internal::kColliderObject);
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  proxy.object->setCollisionFlags(flags);
  proxy.object->setWorldTransform(ColliderPose(collider));
  if (body) {
    // Moved by the world before each step, like a kinematic body.
    proxy.object->forceActivationState(DISABLE_DEACTIVATION);
    body->followers.push_back(&proxy);
  }
  proxy.filter = FilterOf(proxy);
  bullet_->Add(*proxy.object, proxy.filter);
}

// Undoes Attach, and does no harm to a proxy that was never attached. The shape is freed last
// because the Bullet object or the compound points to it until then.
void PhysicsWorld::Detach(ColliderProxy& proxy) {
  if (proxy.object) {
    bullet_->Remove(*proxy.object);
    if (proxy.body) std::erase(proxy.body->followers, &proxy);
    proxy.object.reset();
  } else if (proxy.body) {
    RemovePart(*proxy.body, proxy);
  }
  proxy.body = nullptr;
  proxy.childIndex = -1;
  proxy.shape.reset();
}

void PhysicsWorld::RemovePart(BodyProxy& body, ColliderProxy& part) {
  // Bullet moves the last child into the freed slot; the part list follows.
  const int index = part.childIndex;
  // Removing index 0 from the children A, B, C leaves C, B in both lists, and C's childIndex
  // becomes 0.
  body.compound->removeChildShapeByIndex(index);
  // Removal by index leaves the compound's bounds as they were, so they are worked out again.
  body.compound->recalculateLocalAabb();
  ColliderProxy* last = body.parts.back();
  body.parts[static_cast<std::size_t>(index)] = last;
  last->childIndex = index;
  body.parts.pop_back();
  MarkDirty(body);
}

// ---- Bodies -------------------------------------------------------------------

void PhysicsWorld::AddRigidbody(Rigidbody& rigidbody) {
  if (rigidbody.proxy_) return;
  auto owned = std::make_unique<BodyProxy>();
  BodyProxy& proxy = *owned;
  proxy.rigidbody = &rigidbody;
  proxy.slot = bodies_.size();
  proxy.compound = std::make_unique<btCompoundShape>();
  proxy.body = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(rigidbody.mass_, nullptr, proxy.compound.get()));
  proxy.body->setUserPointer(&proxy);
  proxy.body->setUserIndex(physics_internal::kBodyObject);
  const Transform& transform = rigidbody.GetTransform();
  const btTransform pose = ToBt(transform.Position(), transform.Rotation());
  // Without a motion state the constructor starts the body at the identity pose, so the poses are
  // set by hand.
  proxy.body->setWorldTransform(pose);
  proxy.body->setInterpolationWorldTransform(pose);
  proxy.writtenPose = pose;
  proxy.syncedVersion = transform.Version();
  rigidbody.proxy_ = &proxy;
  bodies_.push_back(std::move(owned));
  ApplyBodySettings(proxy);
  if (!rigidbody.isKinematic_) {
    proxy.body->setLinearVelocity(ToBt(rigidbody.velocity_));
    proxy.body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
  }
  MarkDirty(proxy);
  // Colliders below that were static or moved with an outer body now move with this one.
  std::vector<Collider*> below;
  // FindBody already sees the new body because proxy_ is set above. Colliders with a nearer body
  // of their own still find that one and are left alone.
  rigidbody.Owner().GetComponentsInChildren<Collider>(below);
  for (Collider* collider : below) {
    if (collider->proxy_ && FindBody(*collider) != collider->proxy_->body) MarkDirty(*collider->proxy_);
  }
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rigidbody) {
  BodyProxy* proxy = rigidbody.proxy_;
  if (!proxy) return;
  // Its colliders fall back to an outer body or become static at the next flush;
  // their pairs go on meanwhile.
  std::vector<ColliderProxy*> members = proxy->parts;
  members.insert(members.end(), proxy->followers.begin(), proxy->followers.end());
  // Runs over a copy, since Detach takes each member out of parts or followers as it goes.
  for (ColliderProxy* member : members) {
    Detach(*member);
    MarkDirty(*member);
  }
  if (proxy->inWorld) bullet_->Remove(*proxy->body);
  // Must follow the loop: detaching a part marks the body dirty again, and an entry left in the
  // list would point to a freed proxy.
  if (proxy->dirty) std::erase(dirtyBodies_, proxy);
  rigidbody.velocity_ = Vec3(0.0f);
  rigidbody.angularVelocity_ = Vec3(0.0f);
  rigidbody.proxy_ = nullptr;
  const std::size_t slot = proxy->slot;
  bodies_[slot] = std::move(bodies_.back());
  bodies_[slot]->slot = slot;
  bodies_.pop_back();  // frees the proxy
}

void PhysicsWorld::MarkDirty(BodyProxy& proxy) {
  if (proxy.dirty) return;
  proxy.dirty = true;
  dirtyBodies_.push_back(&proxy);
}

// Runs again whenever gravity or the parts change, so a dynamic body keeps its velocity here; only
// the switch from kinematic clears it.
void PhysicsWorld::ApplyBodySettings(BodyProxy& proxy) {
  const Rigidbody& rigidbody = *proxy.rigidbody;
  btRigidBody& body = *proxy.body;
  // Read before the flags are rewritten below, as it decides whether the body has just become
  // dynamic.
  const bool wasKinematic = body.isKinematicObject();
  const int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rigidbody.isKinematic_) {
    body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    // After setMassProps, which marks a massless body static: a static flag would
    // make the pair filter drop the body's pairs with static triggers.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // An empty compound has no extent to derive inertia from. The zero vector then stays, which
    // Bullet takes as a body that torque cannot turn.
    if (proxy.compound->getNumChildShapes() > 0) proxy.compound->calculateLocalInertia(rigidbody.mass_, inertia);
    body.setCollisionFlags(flags);
    body.setMassProps(rigidbody.mass_, inertia);
    body.updateInertiaTensor();
    if (wasKinematic) {
      body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
      body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
      // Only the forced call leaves DISABLE_DEACTIVATION; activate alone would keep that state,
      // and the body could never sleep again.
      body.forceActivationState(ACTIVE_TAG);
    }
    body.activate(true);
  }
  // Without this flag Bullet would overwrite the body's gravity with the world's own when the body
  // is added.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Follows setMassProps because Bullet stores gravity as a force: 9.81 on a mass of 2 is kept as
  // 19.62.
  body.setGravity(rigidbody.useGravity_ && !rigidbody.isKinematic_ ? ToBt(gravity_) : btVector3(0.0f, 0.0f, 0.0f));
  // Returns Bullet's factor for one axis: 0 stops motion on it, 1 leaves it free.
  const auto frozen = [&](RigidbodyConstraints axis) {
    return HasConstraints(rigidbody.constraints_, axis) ? 0.0f : 1.0f;
  };
  body.setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                 frozen(RigidbodyConstraints::FreezePositionY),
                                 frozen(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                  frozen(RigidbodyConstraints::FreezeRotationY),
                                  frozen(RigidbodyConstraints::FreezeRotationZ)));
  body.setDamping(0.0f, 0.0f);  // drag is applied by the world before each step
}

void PhysicsWorld::RefreshBody(BodyProxy& proxy) {
  ApplyBodySettings(proxy);  // the parts decide the inertia
  if (!proxy.inWorld) {
    proxy.filter = FilterOf(proxy);
    bullet_->Add(*proxy.body, proxy.filter);
    proxy.inWorld = true;
  } else {
    Refilter(proxy);
  }
  // The parts may have changed the compound's size while the filter stayed equal, and then
  // Refilter does not add the body anew.
  bullet_->UpdateBounds(*proxy.body);
}

// ---- Filters ------------------------------------------------------------------

PhysicsWorld::Filter PhysicsWorld::FilterOf(const ColliderProxy& proxy) const {
  // Triggers that follow a body obey its detectCollisions_ as well, although they are objects of
  // their own.
  if (proxy.body && !proxy.body->rigidbody->detectCollisions_) return {};
  const int layer = proxy.collider->Owner().Layer();
  return {LayerBit(layer), layers_.Row(layer)};
}

PhysicsWorld::Filter PhysicsWorld::FilterOf(const BodyProxy& proxy) const {
  if (!proxy.rigidbody->detectCollisions_) return {};
  if (proxy.parts.empty()) {
    const int layer = proxy.rigidbody->Owner().Layer();
    return {LayerBit(layer), layers_.Row(layer)};
  }
  Filter filter;
  // One Bullet body has one filter, so it takes the union of its parts. Parts on layers 3 and 5
  // give the group 8 | 32 = 40 and the combined rows of both layers.
  for (const ColliderProxy* part : proxy.parts) {
    const int layer = part->collider->Owner().Layer();
    filter.group |= LayerBit(layer);
    filter.mask |= layers_.Row(layer);
  }
  return filter;
}

// A changed filter needs a fresh broadphase entry: Bullet only looks for new pairs
// of an object when it is added or moves.
void PhysicsWorld::Refilter(ColliderProxy& proxy) {
  // A part has no object of its own; its layer counts through the body's filter.
  if (!proxy.object) return;
  const Filter filter = FilterOf(proxy);
  if (filter == proxy.filter) return;
  bullet_->Remove(*proxy.object);
  proxy.filter = filter;
  bullet_->Add(*proxy.object, filter);
}

void PhysicsWorld::Refilter(BodyProxy& proxy) {
  if (proxy.inWorld) {
    const Filter filter = FilterOf(proxy);
    if (filter != proxy.filter) {
      bullet_->Remove(*proxy.body);
      proxy.filter = filter;
      bullet_->Add(*proxy.body, filter);
    }
  }
  // Followers are checked even if the body's own filter is unchanged, since theirs come from their
  // own layers.
  for (ColliderProxy* follower : proxy.followers) Refilter(*follower);
}

void PhysicsWorld::RefreshFilters() {
  for (ColliderSlot& slot : colliders_) Refilter(*slot.proxy);
  for (auto& proxy : bodies_) Refilter(*proxy);
}

// ---- Flush --------------------------------------------------------------------

void PhysicsWorld::FlushChanges() {
  // The queues are kept while the world is locked, and the next flush outside the step takes them
  // up.
  if (locked_) return;
  if (filtersDirty_) {
    filtersDirty_ = false;
    RefreshFilters();
  }
  // Attaching marks bodies only, never colliders, so one pass suffices.
  for (ColliderProxy* proxy : dirtyColliders_) {
    proxy->dirtySlot = -1;
    Detach(*proxy);
    Attach(*proxy);
  }
  dirtyColliders_.clear();
  // Bodies come second because detaching and attaching colliders marks them dirty. A body that
  // gained five parts is thus refreshed once, with its final compound.
  for (BodyProxy* proxy : dirtyBodies_) {
    proxy->dirty = false;
    RefreshBody(*proxy);
  }
  dirtyBodies_.clear();
}

}  // namespace engine
