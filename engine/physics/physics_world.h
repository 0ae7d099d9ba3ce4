#pragma once
// PhysicsWorld: the runtime's physics service (Bullet, single precision).
//
// Each fixed step (FrameStage::FixedStep, after FixedUpdate):
//   1. colliders and bodies enabled since the last step join the world;
//   2. static colliders, triggers and kinematic bodies whose transform moved are
//      moved in the world (dynamic bodies whose transform was set are teleported);
//   3. the world steps once by the fixed delta time;
//   4. dynamic bodies are written back to their transforms, parents first;
//   5. contacts are compared with the last step's and delivered from a buffer:
//      enter, stay and exit, once per collider pair, to every enabled component of
//      both colliders' objects and of their rigid bodies' objects. Receivers that
//      died or were deactivated meanwhile are skipped.
// A collider that leaves the world (disabled, deactivated, destroyed) ends its
// pairs with exit calls to the other side at once, or after the events already
// queued when it leaves during delivery. Colliders enabled inside a contact
// callback join after the delivery.
//
// Pairs: a trigger pair (either collider a trigger) reports OnTrigger...(other
// collider); a solid pair reports OnCollision...(Collision). Static colliders never
// meet each other; a body's own colliders never meet each other. Every other pair
// whose layers collide is reported, kinematic ones included. Contacts and queries
// follow each collider's own layer; a body whose parts sit on different layers
// pushes whatever any of those layers meets.
//
// Queries see the colliders of the last step plus those enabled since; they never
// report dead or disabled colliders, nor those of bodies that do not detect
// collisions.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_query.h"
#include "engine/scene/runtime.h"

namespace engine {

class Collider;
class Rigidbody;

namespace physics_internal {
class BulletScene;
class ContactTracker;
class TouchCollector;
struct QueryScratch;
struct ColliderProxy;
struct BodyProxy;
struct Filter;
}  // namespace physics_internal

class PhysicsWorld final : public RuntimeService, public FrameSystem {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Of(Runtime& runtime) { return runtime.Service<PhysicsWorld>(); }

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  // ---- Layer collision matrix (every pair collides at start) ------------------
  /// Layers outside 0..31 are refused (logged).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collides(a, b); }

  // ---- Queries ------------------------------------------------------------------
  // `direction` need not be unit length. A zero direction, a distance that is not
  // positive, a negative size or a NaN anywhere gives no hit; distances reach
  // kMaxQueryDistance at most. Only colliders on a layer of `mask` count; triggers
  // count unless `triggers` is Ignore.
  static constexpr float kMaxQueryDistance = 100000.0f;

  /// The nearest hit of the ray, if any. Rays that start inside a shape do not hit it.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider the ray hits, one hit each (the nearest), nearest first, written to
  /// `hits`; returns how many were written (the nearest ones when `hits` is too small).
  int RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> hits,
                 LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// Whether any collider overlaps the sphere.
  bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);
  /// The colliders overlapping the sphere, in the order they joined the world, written
  /// to `colliders`; returns how many were written.
  int OverlapSphere(Vec3 center, float radius, std::span<Collider*> colliders, LayerMask mask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::Collide);
  /// The first collider a sphere meets moving from `origin` along `direction`.
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// The first collider a box (half extents, orientation) meets moving along `direction`.
  std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float maxDistance,
                                    LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

  // ---- Diagnostics (debug console, tests) ------------------------------------------
  struct Stats {
    std::size_t objects = 0;             // Bullet collision objects in the world
    std::size_t awakeObjects = 0;        // of those, the ones Bullet keeps awake
    std::size_t aabbUpdatesPerStep = 0;  // bounding boxes the last step recomputed by itself
    std::size_t contactPairs = 0;        // collider pairs touching after the last step
  };
  Stats GetStats() const;

  void Step(FrameStage stage) override;

 private:
  friend class Collider;
  friend class Rigidbody;
  using ColliderProxy = physics_internal::ColliderProxy;
  using BodyProxy = physics_internal::BodyProxy;
  using Filter = physics_internal::Filter;

  // Registration (physics_world_registry.cpp).
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void MarkDirty(ColliderProxy& proxy);
  void AddRigidbody(Rigidbody& rigidbody);
  void RemoveRigidbody(Rigidbody& rigidbody);
  void ApplyBodySettings(BodyProxy& proxy);
  void MarkDirty(BodyProxy& proxy);
  /// Builds what changed since the last call; does nothing while the world is locked.
  void FlushChanges();
  void Attach(ColliderProxy& proxy);
  void Detach(ColliderProxy& proxy);
  void RemovePart(BodyProxy& body, ColliderProxy& part);
  void RefreshBody(BodyProxy& proxy);
  void RefreshFilters();
  void Refilter(ColliderProxy& proxy);
  void Refilter(BodyProxy& proxy);
  BodyProxy* FindBody(const Collider& collider) const;
  Filter FilterOf(const ColliderProxy& proxy) const;
  Filter FilterOf(const BodyProxy& proxy) const;

  // The step (physics_world_step.cpp).
  struct ColliderSlot;
  void SyncFromTransforms(float step);
  void SyncCollider(ColliderSlot& slot, std::uint64_t version, int layer);
  void WriteBackBodies();

  Runtime& runtime_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  LayerCollisionMatrix layers_;
  std::unique_ptr<physics_internal::BulletScene> bullet_;
  std::unique_ptr<physics_internal::TouchCollector> touches_;
  std::unique_ptr<physics_internal::ContactTracker> contacts_;
  std::unique_ptr<physics_internal::QueryScratch> scratch_;
  // One registered collider and what the world last saw of its object. The sync loop
  // reads only this array and the objects, so resting colliders cost little per step.
  struct ColliderSlot {
    const SceneObject* object = nullptr;
    std::uint64_t syncedVersion = 0;
    int syncedLayer = -1;
    std::unique_ptr<ColliderProxy> proxy;
  };
  std::vector<ColliderSlot> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<ColliderProxy*> dirtyColliders_;
  std::vector<BodyProxy*> dirtyBodies_;
  struct WriteBack {
    int depth;
    std::size_t listed;  // place in bodies_
    BodyProxy* proxy;
  };
  std::vector<WriteBack> writeOrder_;  // scratch: dynamic bodies by depth
  std::uint64_t nextColliderId_ = 1;
  bool filtersDirty_ = false;
  bool locked_ = false;  // inside the step and its delivery: nothing joins the world
};

}  // namespace engine
