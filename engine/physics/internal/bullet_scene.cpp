/*
 * Owns the Bullet world with its helpers and decides which objects may form pairs. Each Add passes
 * the filter bits on and then either marks the object static or tracks it as moving, and Remove
 * undoes both kinds. PairFilter is consulted by the broadphase before a pair is created.
 */
#include "engine/physics/internal/bullet_scene.h"

#include "engine/physics/internal/moving_objects_world.h"

namespace engine::physics_internal {
namespace {

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto groupA = static_cast<LayerMask>(a->m_collisionFilterGroup);
    const auto groupB = static_cast<LayerMask>(b->m_collisionFilterGroup);
    const auto maskA = static_cast<LayerMask>(a->m_collisionFilterMask);
    const auto maskB = static_cast<LayerMask>(b->m_collisionFilterMask);
    // Both sides must accept each other: groups 1 and 2 with both masks 2 do not pair, since the
    // second object's mask lacks group 1.
    if (!(groupA & maskB) || !(groupB & maskA)) return false;
    const auto& objectA = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (objectA.isStaticObject() && objectB.isStaticObject()) return false;
    const BodyProxy* bodyA = OwningBody(objectA);
    // The null test comes first because two objects without a body would otherwise compare equal
    // and be dropped as parts of one body.
    return bodyA == nullptr || bodyA != OwningBody(objectB);
  }
};

int ToBulletBits(LayerMask bits) { return static_cast<int>(bits); }

}  // namespace

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<MovingObjectsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                  configuration_.get())) {
  // The cache keeps a bare pointer, and it has to be set before objects are added, or their first
  // pairs would go unfiltered.
  world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
}

BulletScene::~BulletScene() {
  // The owners remove their objects first; anything left is only unlinked here.
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
    // Bullet fills the gap with the last object, so walking from the back skips none.
    world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
  }
}

btDiscreteDynamicsWorld& BulletScene::World() { return *world_; }
const btDiscreteDynamicsWorld& BulletScene::World() const { return *world_; }

void BulletScene::Add(btCollisionObject& object, Filter filter) {
  world_->addCollisionObject(&object, ToBulletBits(filter.group), ToBulletBits(filter.mask));
  if (object.isStaticObject()) {
    MarkStatic(object);
  } else {
    world_->Track(object);
  }
}

void BulletScene::Add(btRigidBody& body, Filter filter) {
  world_->addRigidBody(&body, ToBulletBits(filter.group), ToBulletBits(filter.mask));
  world_->Track(body);
}

void BulletScene::Remove(btCollisionObject& object) {
  // Static objects come through here too, although Add did not track them.
  world_->Untrack(object);
  // Bullet recognises rigid bodies here and takes them out of its body lists as well, so one
  // Remove serves both Add overloads.
  world_->removeCollisionObject(&object);
}

void BulletScene::UpdateBounds(btCollisionObject& object) { world_->updateSingleAabb(&object); }

// Zero substeps selects Bullet's variable step: the whole time is simulated at once, with no
// remainder carried into the next call.
void BulletScene::Step(float seconds) { world_->stepSimulation(seconds, 0, seconds); }

std::size_t BulletScene::BoundsUpdated() const { return world_->BoundsUpdated(); }

}  // namespace engine::physics_internal
