// Moving the world to the transforms before a step, and dynamic bodies back to
// their transforms after it.

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/poses.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_internal::FromBt;
using physics_internal::ToBt;

namespace {

bool NearlyEqual(Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f))); }

// q and -q are the same rotation, so the sign of the dot product is dropped.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
  return NearlyEqual(FromBt(a.getOrigin()), FromBt(b.getOrigin())) &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

int Depth(const SceneObject& object) {
  int depth = 0;
  for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
  return depth;
}

// Drag 2 at a step of 0.02 keeps 0.96 of the velocity. Once drag x step reaches 1 the factor stays
// at 0, as a negative one would reverse the motion.
btVector3 Damped(const btVector3& velocity, float drag, float step) {
  return velocity * std::max(0.0f, 1.0f - drag * step);
}

}  // namespace

// Bodies go before colliders, so a part that refreshes its body's bounds finds the body already at
// its new pose.
void PhysicsWorld::SyncFromTransforms(float step) {
  for (auto& owned : bodies_) {
    BodyProxy& proxy = *owned;
    if (!proxy.inWorld) continue;
    const Rigidbody& rigidbody = *proxy.rigidbody;
    btRigidBody& body = *proxy.body;
    const Transform& transform = rigidbody.GetTransform();
    // WriteBackBodies stores the version left by its own write, so a difference here means the
    // transform was changed elsewhere.
    if (transform.Version() != proxy.syncedVersion) {
      proxy.syncedVersion = transform.Version();
      const btTransform pose = ToBt(transform.Position(), transform.Rotation());
      // A kinematic body's velocity comes from the last pose to this one.
      body.setWorldTransform(pose);
      // A teleported dynamic body gets both poses, so the jump is not taken for motion. Setting
      // writtenPose spares a write-back unless the step moves the body, and activate wakes it if
      // it was asleep.
      if (!rigidbody.isKinematic_) {
        body.setInterpolationWorldTransform(pose);
        proxy.writtenPose = pose;
        body.activate(true);
      }
    }
    if (!rigidbody.isKinematic_ && body.isActive()) {
      if (rigidbody.drag_ > 0.0f) body.setLinearVelocity(Damped(body.getLinearVelocity(), rigidbody.drag_, step));
      if (rigidbody.angularDrag_ > 0.0f) {
        body.setAngularVelocity(Damped(body.getAngularVelocity(), rigidbody.angularDrag_, step));
      }
    }
    proxy.velocityAtStepStart = FromBt(body.getLinearVelocity());
  }
  for (ColliderSlot& slot : colliders_) {
    const std::uint64_t version = slot.object->GetTransform().Version();
    const int layer = slot.object->Layer();
    if (version != slot.syncedVersion || layer != slot.syncedLayer) SyncCollider(slot, version, layer);
  }
}

void PhysicsWorld::SyncCollider(ColliderSlot& slot, std::uint64_t version, int layer) {
  ColliderProxy& proxy = *slot.proxy;
  const Collider& collider = *proxy.collider;
  const Transform& transform = collider.GetTransform();
  slot.syncedVersion = version;
  if (layer != slot.syncedLayer) {
    slot.syncedLayer = layer;
    // A collider with its own collision object is refiltered alone; a part shares its body's
    // filter, so the body is marked instead.
    if (proxy.object) {
      Refilter(proxy);
    } else if (proxy.body) {
      MarkDirty(*proxy.body);
    }
  }
  if (!proxy.shape || proxy.dirtySlot >= 0) return;
  // The shape is built for one scale and one body, so a new scale or a move under another
  // Rigidbody needs a rebuild, not just a new pose.
  if (!NearlyEqual(transform.LossyScale(), proxy.builtScale) || FindBody(collider) != proxy.body) {
    MarkDirty(proxy);  // rebuilt by the flush after the sync
    return;
  }
  if (proxy.object) {
    proxy.object->setWorldTransform(physics_internal::ColliderPose(collider));
    // Static objects sleep, and Bullet only refreshes the boxes of awake ones.
    if (!proxy.body) bullet_->UpdateBounds(*proxy.object);
    return;
  }
  // The pose is relative to the body. When the whole body moves, its parts keep theirs and return
  // below without touching the compound or waking the body.
  const btTransform pose = physics_internal::PartPose(collider, *proxy.body->rigidbody);
  if (NearlyEqual(pose, proxy.partPose)) return;
  proxy.partPose = pose;
  proxy.body->compound->updateChildTransform(proxy.childIndex, pose);
  proxy.body->body->activate(true);
  bullet_->UpdateBounds(*proxy.body->body);
}

void PhysicsWorld::WriteBackBodies() {
  writeOrder_.clear();
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    BodyProxy* proxy = bodies_[i].get();
    if (!proxy->inWorld || proxy->rigidbody->isKinematic_) continue;
    // Compared with the last pose written, not the last step's, so slow drift adds up: at 4e-6 per
    // step along an axis, the third step passes 1e-5 and is written.
    if (NearlyEqual(proxy->body->getWorldTransform(), proxy->writtenPose)) continue;
    writeOrder_.push_back({Depth(proxy->rigidbody->Owner()), i, proxy});
  }
  // Parents first: a child's world pose is only right once its parent has moved.
  // Bodies of equal depth in the order listed; std::sort needs no buffer as stable_sort does.
  std::sort(writeOrder_.begin(), writeOrder_.end(), [](const WriteBack& a, const WriteBack& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.listed < b.listed;
  });
  for (const WriteBack& entry : writeOrder_) {
    BodyProxy* proxy = entry.proxy;
    const btTransform& pose = proxy->body->getWorldTransform();
    Transform& transform = proxy->rigidbody->GetTransform();
    transform.SetPose(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    proxy->writtenPose = pose;
    // Read after SetPose, or the next sync would take this write for a teleport.
    proxy->syncedVersion = transform.Version();
  }
}

}  // namespace engine
