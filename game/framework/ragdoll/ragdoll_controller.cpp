/*
 * Gathers collider and body pairs once, then flips them all between physics-driven and animated,
 * with isRagdoll recording the state last applied. Awake must run first, since the other calls
 * work on the pairs it collects.
 */
#include "game/framework/ragdoll/ragdoll_controller.h"

#include "engine/scene/scene_object.h"

namespace PelkoBase {
namespace {

// During this object's Awake its children are not marked active yet, so "active"
// is read from the own flags between the object and the controller's.
bool ActiveBelow(const engine::SceneObject& object, const engine::SceneObject& root) {
  // The object must be the root or lie below it, as the walk ends only there or at an inactive
  // object; the root's own flag is not read.
  for (const engine::SceneObject* o = &object; o != &root; o = o->Parent()) {
    if (!o->ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void RagdollController::Awake() {
  parts.clear();
  std::vector<engine::Collider*> colliders;
  Owner().GetComponentsInChildren(colliders, true);
  for (engine::Collider* collider : colliders) {
    if (!ActiveBelow(collider->Owner(), Owner())) continue;
    if (auto* body = collider->GetComponent<engine::Rigidbody>()) parts.push_back({body, collider});
  }
  // One of the two is applied in either case, so bodies and colliders match the flag from the
  // start, however they were authored.
  if (isRagdoll) {
    SetAsRagdoll();
  } else {
    SetAsAnimated();
  }
}

void RagdollController::SetAsRagdoll() {
  for (const RagdollPart& part : parts) {
    if (part.body) {
      part.body->SetKinematic(false);
      part.body->SetDetectCollisions(true);
    }
    if (part.collider) part.collider->SetEnabled(true);
  }
  isRagdoll = true;
}

void RagdollController::SetAsAnimated() {
  for (const RagdollPart& part : parts) {
    if (part.body) {
      part.body->SetKinematic(true);
      part.body->SetDetectCollisions(false);
    }
    if (part.collider) part.collider->SetEnabled(false);
  }
  isRagdoll = false;
}

void RagdollController::AddForce(engine::Vec3 force, engine::ForceMode mode) {
  // Keeps forces away from the bodies while they are kinematic.
  if (!isRagdoll) return;
  for (const RagdollPart& part : parts) {
    if (part.body) part.body->AddForce(force, mode);
  }
}

}  // namespace PelkoBase
