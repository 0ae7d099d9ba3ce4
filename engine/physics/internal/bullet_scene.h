#pragma once
// BulletScene: the Bullet world and the settings every add must respect. Private to
// engine/physics.
//
// - Every add passes the object's group and mask explicitly: Bullet's defaults put
//   kinematic and static objects in one filter group that never pairs with itself.
// - The pair filter drops static-static pairs and pairs within one body.
// - Static objects sleep and are left out of Bullet's per-step walks over all objects
//   (see MovingObjectsWorld): whoever moves a static object calls UpdateBounds.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>

#include "engine/physics/internal/proxies.h"

namespace engine::physics_internal {

class MovingObjectsWorld;

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btDiscreteDynamicsWorld& World();
  const btDiscreteDynamicsWorld& World() const;

  /// Adds a collider's own object (a static collider or a trigger); static ones sleep.
  void Add(btCollisionObject& object, Filter filter);
  void Add(btRigidBody& body, Filter filter);
  void Remove(btCollisionObject& object);
  void UpdateBounds(btCollisionObject& object);
  /// One step of exactly `seconds`.
  void Step(float seconds);
  /// Bounding boxes recomputed by the last step.
  std::size_t BoundsUpdated() const;

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;  // outlives the world that calls it
  std::unique_ptr<MovingObjectsWorld> world_;
};

}  // namespace engine::physics_internal
