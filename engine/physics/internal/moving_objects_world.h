#pragma once
// MovingObjectsWorld: Bullet's dynamics world, walking only the objects that can
// move where Bullet walks them all. Private to engine/physics.
//
// Bullet visits every collision object several times a step (bounding boxes,
// kinematic motion, simulation islands); on a track of thousands of static triggers
// most visits go to objects that never move. This world keeps a list of the objects
// that can move (user index 2 holds their place in it) and walks only those. Static
// objects sleep, never join an island (island tag -1, companion -2 from the start)
// and get their boxes refreshed by whoever moves them.

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <vector>

namespace engine::physics_internal {

using MoverList = std::vector<btCollisionObject*>;

/// Bullet's island bookkeeping restricted to the movers: union-find elements are
/// numbered in mover order and point back at each object's place in the world.
class MoverIslands final : public btSimulationIslandManager {
 public:
  explicit MoverIslands(const MoverList& movers) : movers_(movers) {}
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
  void storeIslandActivationState(btCollisionWorld* world) override;

 private:
  const MoverList& movers_;
};

class MovingObjectsWorld final : public btDiscreteDynamicsWorld {
 public:
  MovingObjectsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration);

  /// Adds a non-static object to the walks; it must be in the world.
  void Track(btCollisionObject& object);
  /// Takes an object out of the walks; objects never tracked are ignored.
  void Untrack(btCollisionObject& object);
  /// Bounding boxes recomputed by the last step.
  std::size_t BoundsUpdated() const { return boundsUpdated_; }

  void updateAabbs() override;

 protected:
  void saveKinematicState(btScalar timeStep) override;

 private:
  MoverList movers_;
  MoverIslands islands_;
  std::size_t boundsUpdated_ = 0;
};

/// Gives a static object the island state Bullet would give it each step.
inline void MarkStatic(btCollisionObject& object) {
  object.setActivationState(ISLAND_SLEEPING);
  object.setIslandTag(-1);
  object.setCompanionId(-2);
}

}  // namespace engine::physics_internal
