#pragma once
// A fresh runtime with a physics world, builders for colliders and bodies, and a
// probe that logs every contact call it receives as "<object>.<Hook>(<other object>)".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/runtime.h"

namespace physics_test {

using ContactLog = std::vector<std::string>;

/// Logs enters and exits; stays are counted, not logged, as they come every step.
class ContactProbe : public engine::Component {
 public:
  ContactLog* log = nullptr;
  int stays = 0;
  /// Runs inside OnTriggerEnter and OnCollisionEnter, after the call was logged.
  std::function<void(engine::Collider& other)> onEnter;
  std::vector<engine::Collision> collisions;        // enters and stays (contacts not kept)
  std::vector<engine::ContactPoint> firstContacts;  // the points of the first collision enter

  void OnTriggerEnter(engine::Collider& other) override {
    Record("OnTriggerEnter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(engine::Collider&) override { ++stays; }
  void OnTriggerExit(engine::Collider& other) override { Record("OnTriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    if (collisions.empty()) firstContacts.assign(collision.contacts.begin(), collision.contacts.end());
    Keep(collision);
    Record("OnCollisionEnter", *collision.collider);
    if (onEnter) onEnter(*collision.collider);
  }
  void OnCollisionStay(const engine::Collision& collision) override {
    Keep(collision);
    ++stays;
  }
  void OnCollisionExit(const engine::Collision& collision) override { Record("OnCollisionExit", *collision.collider); }

 private:
  void Keep(const engine::Collision& collision) {
    collisions.push_back(collision);
    collisions.back().contacts = {};
  }
  void Record(const char* hook, engine::Collider& other) {
    if (log) log->push_back(Owner().Name() + "." + hook + "(" + other.Owner().Name() + ")");
  }
};

class PhysicsFixture : public testing::Test {
 public:
  engine::Runtime runtime;
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(runtime);
  ContactLog log;

  float Step() { return runtime.GetClock().FixedDeltaTime(); }
  /// Runs frames of exactly one fixed step each.
  void Frames(int count) { runtime.RunFrames(count, Step()); }

  engine::SceneObject& Object(const std::string& name, engine::Vec3 position, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = parent ? runtime.CreateChild(*parent, name) : runtime.CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  engine::BoxCollider& Box(engine::SceneObject& object, engine::Vec3 size, bool trigger = false) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }
  engine::SphereCollider& Sphere(engine::SceneObject& object, float radius, bool trigger = false) {
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetTrigger(trigger);
    return sphere;
  }
  engine::Rigidbody& Body(engine::SceneObject& object, bool kinematic) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetKinematic(kinematic);
    return body;
  }
  ContactProbe& Probe(engine::SceneObject& object) {
    auto& probe = object.AddComponent<ContactProbe>();
    probe.log = &log;
    return probe;
  }
};

}  // namespace physics_test
