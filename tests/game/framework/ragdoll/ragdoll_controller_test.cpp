/*
 * Builds a small character and checks which body and collider pairs the ragdoll controller
 * gathers, and how it switches them between two states. Animated parts are kinematic with
 * collisions and colliders off; ragdoll parts are the reverse. The pairs are collected once, when
 * Build activates the root, and later switches work on that list. Running frames then shows the
 * effect on the simulation: held parts stay in place and released ones fall.
 */
#include "game/framework/ragdoll/ragdoll_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vec3;
using PelkoBase::RagdollController;

// A character: root (the controller) > hips (body + capsule) > head (body + sphere),
// plus a hand with a collider but no body of its own and a hidden prop.
class PhysicsRagdollTest : public testing::Test {
 protected:
  SceneObject& Build(bool startAsRagdoll) {
    root = &runtime.CreateObject("character");
    root->SetActive(false);  // the controller collects its parts when the whole tree exists
    root->GetTransform().SetPosition(Vec3(0.0f, 5.0f, 0.0f));
    hips = &runtime.CreateChild(*root, "hips");
    hips->AddComponent<Rigidbody>();
    hips->AddComponent<engine::CapsuleCollider>();
    head = &runtime.CreateChild(*hips, "head");
    head->GetTransform().SetLocalPosition(Vec3(0.0f, 1.5f, 0.0f));
    head->AddComponent<Rigidbody>();
    head->AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    // A collider without a body on the same object does not make a part, even though the hips
    // above it have a body.
    hand = &runtime.CreateChild(*hips, "hand");
    hand->GetTransform().SetLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
    hand->AddComponent<engine::SphereCollider>();
    SceneObject& prop = runtime.CreateChild(*root, "prop");
    // With its body and collider the prop would qualify, but it is inactive when the parts are
    // collected, so the expected count stays at two.
    prop.SetActive(false);
    prop.AddComponent<Rigidbody>();
    prop.AddComponent<engine::SphereCollider>();
    auto& controller = root->AddComponent<RagdollController>();
    if (startAsRagdoll) {
      // As content would author it: the field, read at creation.
      const engine::FieldInfo* field = engine::TypeOf<RagdollController>().FindField("isRagdoll");
      *static_cast<bool*>(field->address(&controller)) = true;
    }
    root->SetActive(true);
    ragdoll = &controller;
    return *root;
  }
  // Both helpers dereference the lookup, so the object must own such a component; the hand, for
  // one, has no body to ask for.
  Rigidbody& BodyOf(SceneObject& object) { return *object.GetComponent<Rigidbody>(); }
  engine::Collider& ColliderOf(SceneObject& object) { return *object.GetComponent<engine::Collider>(); }
  // Makes each frame as long as one fixed time step, so that the frame count sets how much physics
  // time passes.
  void Frames(int count) { runtime.RunFrames(count, runtime.GetClock().FixedDeltaTime()); }

  engine::Runtime runtime;
  SceneObject* root = nullptr;
  SceneObject* hips = nullptr;
  SceneObject* head = nullptr;
  SceneObject* hand = nullptr;
  RagdollController* ragdoll = nullptr;
};

TEST_F(PhysicsRagdollTest, PartsAreActiveCollidersWithABodyOnTheirOwnObjectDepthFirst) {
  Build(false);
  ASSERT_EQ(ragdoll->Parts().size(), 2u);
  EXPECT_EQ(ragdoll->Parts()[0].body.Get(), &BodyOf(*hips));
  EXPECT_EQ(ragdoll->Parts()[0].collider.Get(), &ColliderOf(*hips));
  EXPECT_EQ(ragdoll->Parts()[1].body.Get(), &BodyOf(*head));
  EXPECT_EQ(ragdoll->Parts()[1].collider.Get(), &ColliderOf(*head));
}

TEST_F(PhysicsRagdollTest, StartsAnimatedUnlessAuthoredAsRagdoll) {
  Build(false);
  EXPECT_FALSE(ragdoll->IsRagdoll());
  for (SceneObject* part : {hips, head}) {
    EXPECT_TRUE(BodyOf(*part).IsKinematic());
    EXPECT_FALSE(BodyOf(*part).DetectCollisions());
    EXPECT_FALSE(ColliderOf(*part).Enabled());
  }
  EXPECT_TRUE(ColliderOf(*hand).Enabled());  // not a part
  Frames(20);
  // Twenty frames of gravity would have pulled a free body below its starting height of 5.
  EXPECT_FLOAT_EQ(hips->GetTransform().Position().y, 5.0f);
}

TEST_F(PhysicsRagdollTest, CharacterAuthoredAsRagdollStartsPhysical) {
  Build(true);
  EXPECT_TRUE(ragdoll->IsRagdoll());
  for (SceneObject* part : {hips, head}) {
    EXPECT_FALSE(BodyOf(*part).IsKinematic());
    EXPECT_TRUE(BodyOf(*part).DetectCollisions());
    EXPECT_TRUE(ColliderOf(*part).Enabled());
  }
  Frames(30);
  // Asks for a fall of more than one unit from the starting height of 5, not for an exact
  // distance.
  EXPECT_LT(hips->GetTransform().Position().y, 4.0f);
}

TEST_F(PhysicsRagdollTest, AddForcePushesEveryPartOnlyInTheRagdollState) {
  Build(false);
  // A push in the animated state is dropped, not saved up: had it been kept, the second push below
  // would bring the z velocity to 10 instead of 5.
  ragdoll->AddForce(Vec3(0.0f, 0.0f, 5.0f), engine::ForceMode::VelocityChange);
  Frames(1);
  EXPECT_EQ(BodyOf(*hips).Velocity(), Vec3(0.0f));
  EXPECT_EQ(BodyOf(*head).Velocity(), Vec3(0.0f));

  ragdoll->SetAsRagdoll();
  ragdoll->AddForce(Vec3(0.0f, 0.0f, 5.0f), engine::ForceMode::VelocityChange);
  // A velocity change ignores mass, so both parts gain the same 5. It is read before another frame
  // runs, which keeps gravity and contacts out of the result.
  EXPECT_NEAR(BodyOf(*hips).Velocity().z, 5.0f, 1e-4f);
  EXPECT_NEAR(BodyOf(*head).Velocity().z, 5.0f, 1e-4f);
}

TEST_F(PhysicsRagdollTest, SwitchingBackAndForthRestoresEachState) {
  Build(false);
  ragdoll->SetAsRagdoll();
  Frames(10);
  ragdoll->SetAsAnimated();
  // Taken after the switch, since the body has fallen by now: going back to animated freezes the
  // part where it is and does not return it to its starting height.
  const float y = hips->GetTransform().Position().y;
  Frames(10);
  EXPECT_FLOAT_EQ(hips->GetTransform().Position().y, y);
  EXPECT_FALSE(ColliderOf(*head).Enabled());
  // With the colliders off again, the overlapping parts must not leave any contact pair behind.
  EXPECT_EQ(engine::PhysicsWorld::Of(runtime).GetStats().contactPairs, 0u);
}

// One case for each half of a part that can vanish; the name becomes the suffix of the generated
// test.
struct DestroyedPart {
  const char* name;
  bool body;  // destroy the head's body, else its collider
};

class PhysicsRagdollDestroyedPartTest : public PhysicsRagdollTest, public testing::WithParamInterface<DestroyedPart> {};

TEST_P(PhysicsRagdollDestroyedPartTest, BothSwitchesSkipIt) {
  Build(false);
  if (GetParam().body) {
    runtime.Destroy(BodyOf(*head));
  } else {
    runtime.Destroy(ColliderOf(*head));
  }
  // A frame passes after the destruction, so the controller then meets a collected part that has
  // lost one of its halves.
  Frames(1);
  ragdoll->SetAsRagdoll();
  EXPECT_TRUE(ragdoll->IsRagdoll());
  EXPECT_FALSE(BodyOf(*hips).IsKinematic());
  EXPECT_TRUE(ColliderOf(*hips).Enabled());
  // Nothing is asserted about the push itself: it only has to get past the part whose body may be
  // gone.
  ragdoll->AddForce(Vec3(1.0f, 0.0f, 0.0f), engine::ForceMode::Impulse);
  ragdoll->SetAsAnimated();
  EXPECT_FALSE(ragdoll->IsRagdoll());
  EXPECT_TRUE(BodyOf(*hips).IsKinematic());
  // What is left of the head part is still switched.
  if (GetParam().body) {
    EXPECT_FALSE(ColliderOf(*head).Enabled());
  } else {
    EXPECT_TRUE(BodyOf(*head).IsKinematic());
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, PhysicsRagdollDestroyedPartTest,
                         testing::Values(DestroyedPart{"Body", true}, DestroyedPart{"Collider", false}),
                         [](const testing::TestParamInfo<DestroyedPart>& caseInfo) { return caseInfo.param.name; });

TEST_F(PhysicsRagdollTest, PartsAddedLaterAreNotManaged) {
  Build(false);
  SceneObject& tail = runtime.CreateChild(*hips, "tail");
  Rigidbody& tailBody = tail.AddComponent<Rigidbody>();
  // Starts kinematic so that a switch reaching this body would show: SetAsRagdoll turns kinematic
  // off on the parts it manages.
  tailBody.SetKinematic(true);
  ragdoll->SetAsRagdoll();
  EXPECT_EQ(ragdoll->Parts().size(), 2u);
  EXPECT_TRUE(tailBody.IsKinematic());
}

}  // namespace
