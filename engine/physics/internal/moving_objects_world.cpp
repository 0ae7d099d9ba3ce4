/*
 * Runs the bounding box, kinematic and island passes of a Bullet step over one shared list of
 * movable objects. The island manager refers to the same vector that Track and Untrack edit.
 * Union-find elements are numbered by walking that list, so its order must not change between the
 * two island passes of a step.
 */
#include "engine/physics/internal/moving_objects_world.h"

namespace engine::physics_internal {

void MoverIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
  int index = 0;
  for (btCollisionObject* object : movers_) {
    // Kinematic objects take no number: movers dynamic, kinematic, dynamic give tags 0 and 1 and a
    // union-find of two elements.
    if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
    object->setCompanionId(-1);
    object->setHitFraction(1.0f);
  }
  initUnionFind(index);
  findUnions(dispatcher, world);
}

void MoverIslands::storeIslandActivationState(btCollisionWorld*) {
  int index = 0;
  for (btCollisionObject* object : movers_) {
    if (object->isStaticOrKinematicObject()) {
      object->setIslandTag(-1);
      object->setCompanionId(-2);
      continue;
    }
    // The index must skip the same objects as the numbering pass. The root is read before m_sz, no
    // longer needed as a size, is overwritten with the world index Bullet uses to find the object
    // again.
    object->setIslandTag(getUnionFind().find(index));
    getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
    object->setCompanionId(-1);
    ++index;
  }
}

MovingObjectsWorld::MovingObjectsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                       btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), islands_(movers_) {
  // The base made its own island manager; this world uses its own instead.
  m_islandManager->~btSimulationIslandManager();
  // Bullet built the manager in aligned memory, hence the explicit destructor call and matching
  // free. Clearing the ownership flag keeps the base destructor from freeing a member.
  btAlignedFree(m_islandManager);
  m_islandManager = &islands_;
  m_ownsIslandManager = false;
}

void MovingObjectsWorld::Track(btCollisionObject& object) {
  object.setUserIndex2(static_cast<int>(movers_.size()));
  movers_.push_back(&object);
}

void MovingObjectsWorld::Untrack(btCollisionObject& object) {
  const int index = object.getUserIndex2();
  if (index < 0) return;
  btCollisionObject* last = movers_.back();
  // The last mover fills the gap, so removal takes constant time but changes the order. If the
  // object is itself the last, the final -1 must come after this index write.
  movers_[static_cast<std::size_t>(index)] = last;
  last->setUserIndex2(index);
  movers_.pop_back();
  object.setUserIndex2(-1);
}

void MovingObjectsWorld::updateAabbs() {
  boundsUpdated_ = 0;
  for (btCollisionObject* object : movers_) {
    if (!object->isActive()) continue;
    updateSingleAabb(object);
    ++boundsUpdated_;
  }
}

void MovingObjectsWorld::saveKinematicState(btScalar timeStep) {
  for (btCollisionObject* object : movers_) {
    btRigidBody* body = btRigidBody::upcast(object);
    if (body && body->isKinematicObject() && body->getActivationState() != ISLAND_SLEEPING) {
      body->saveKinematicState(timeStep);
    }
  }
}

}  // namespace engine::physics_internal
