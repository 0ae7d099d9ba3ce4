#pragma once
// RagdollController: switches a character's body parts between animated
// (kinematic, no collisions, colliders off) and physical (ragdoll), and pushes
// them all with one force.
//
// The parts are collected once, at creation: every collider on the object or its
// active descendants, depth first, that has a rigid body on its own object. Parts
// added later are not managed. Parts destroyed since are skipped by every call.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace PelkoBase {

struct RagdollPart {
  static void Describe(engine::TypeBuilder<RagdollPart>& t) {
    t.Field<&RagdollPart::body>("body");
    t.Field<&RagdollPart::collider>("collider");
  }

  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::Collider> collider;
};

class RagdollController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RagdollController>& t) {
    t.Field<&RagdollController::isRagdoll>("isRagdoll");
    t.Field<&RagdollController::parts>("parts").RuntimeOnly();
  }

  bool IsRagdoll() const { return isRagdoll; }
  const std::vector<RagdollPart>& Parts() const { return parts; }

  /// Bodies dynamic with collisions on, colliders enabled.
  void SetAsRagdoll();
  /// Bodies kinematic with collisions off, colliders disabled.
  void SetAsAnimated();
  /// In the ragdoll state, the same push on every part's body; nothing while animated.
  void AddForce(engine::Vec3 force, engine::ForceMode mode);

  /// Collects the parts and applies the authored state.
  void Awake() override;

 private:
  bool isRagdoll = false;  // authored: the state applied at creation
  std::vector<RagdollPart> parts;
};

}  // namespace PelkoBase
