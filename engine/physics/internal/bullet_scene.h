#pragma once
// BulletScene: the Bullet world and the settings every add must respect. Private to
// engine/physics.
//
// - Every add passes the object's group and mask explicitly: Bullet's defaults put
//   kinematic and static objects in one filter group that never pairs with itself.
// - The pair filter drops static-static pairs and pairs within one body.
// - Bounding boxes are recomputed by Bullet for awake objects only; statics sleep, and
//   whoever moves a static object calls UpdateBounds.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/internal/proxies.h"

namespace engine::physics_internal {

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btDiscreteDynamicsWorld& World() { return *world_; }
  const btDiscreteDynamicsWorld& World() const { return *world_; }

  /// Adds a static collider or a trigger; a static one is put to sleep.
  void Add(btCollisionObject& object, Filter filter);
  void Add(btRigidBody& body, Filter filter);
  void Remove(btCollisionObject& object);
  void UpdateBounds(btCollisionObject& object) { world_->updateSingleAabb(&object); }
  /// One step of exactly `seconds`.
  void Step(float seconds);

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;  // outlives the world that calls it
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine::physics_internal
