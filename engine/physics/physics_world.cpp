// The service itself: set-up, world settings and the fixed step in order.

#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/internal/query_callbacks.h"
#include "engine/physics/internal/touch_collector.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      bullet_(std::make_unique<physics_internal::BulletScene>()),
      touches_(std::make_unique<physics_internal::TouchCollector>()),
      contacts_(std::make_unique<physics_internal::ContactTracker>()),
      scratch_(std::make_unique<physics_internal::QueryScratch>()) {
  runtime_.AddFrameSystem(FrameStage::FixedStep, *this);
}

PhysicsWorld::~PhysicsWorld() {
  runtime_.RemoveFrameSystem(*this);
  // Components unregister when they are disabled, so only Bullet's links remain to undo.
  for (ColliderSlot& slot : colliders_) {
    Detach(*slot.proxy);
    slot.proxy->collider->proxy_ = nullptr;
  }
  for (auto& proxy : bodies_) {
    if (proxy->inWorld) bullet_->Remove(*proxy->body);
    proxy->rigidbody->proxy_ = nullptr;
  }
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  for (auto& proxy : bodies_) ApplyBodySettings(*proxy);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!layers_.SetIgnore(a, b, ignore)) {
    Log::Error("IgnoreLayerCollision: layer {} or {} is outside 0..31", a, b);
    return;
  }
  filtersDirty_ = true;
}

PhysicsWorld::Stats PhysicsWorld::GetStats() const {
  const btDiscreteDynamicsWorld& world = bullet_->World();
  Stats stats;
  stats.objects = static_cast<std::size_t>(world.getNumCollisionObjects());
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
    if (world.getCollisionObjectArray()[i]->isActive()) ++stats.awakeObjects;
  }
  stats.aabbUpdatesPerStep = bullet_->BoundsUpdated();
  stats.contactPairs = contacts_->PairCount();
  return stats;
}

void PhysicsWorld::Step(FrameStage stage) {
  if (stage != FrameStage::FixedStep) return;
  const float step = runtime_.GetClock().FixedDeltaTime();
  if (!(step > 0.0f)) return;
  FlushChanges();            // colliders and bodies enabled since the last step join
  SyncFromTransforms(step);  // moved statics, triggers and kinematic bodies follow their transforms
  FlushChanges();            // colliders whose scale or body changed are rebuilt
  locked_ = true;
  bullet_->Step(step);  // one fixed step
  WriteBackBodies();    // dynamic bodies move their transforms, parents first
  touches_->Collect(*bullet_->World().getDispatcher(), layers_);
  contacts_->Update(touches_->Touches(), touches_->Contacts());
  contacts_->Deliver();  // enter, stay and exit from the buffer
  locked_ = false;
}

}  // namespace engine
