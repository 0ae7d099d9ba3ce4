#pragma once
// ContactTracker: the collider pairs touching after the last step, and the queue of
// enter, stay and exit events that follows from comparing them with the next step.
// Private to engine/physics.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/touch_collector.h"

namespace engine {
class Collider;
class Component;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace engine::physics_internal {

struct ColliderProxy;

/// One side of a contact as its receivers see it; pointers are valid for the frame.
struct ContactSide {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;      // the collider's object
  SceneObject* bodyObject = nullptr;  // the rigid body's object, when it is another one
  Rigidbody* body = nullptr;
  Vec3 velocity{0.0f};
};

ContactSide SideOf(const ColliderProxy& proxy);

enum class ContactPhase { Enter, Stay, Exit };

class ContactTracker {
 public:
  /// Compares the step's touches (ordered by pair) with the last step's pairs and
  /// queues the events in pair order. A solid pair stays while its manifolds hold
  /// points; a trigger pair only while the shapes overlap.
  void Update(std::span<const Touch> touches, std::span<const ContactPoint> contacts);
  /// Ends every pair of a collider that leaves the world and queues exits to both
  /// sides, resolved now, so the collider may leave the world before Deliver.
  void EndPairsOf(const ColliderProxy& proxy);
  /// Delivers the queue, including events queued meanwhile, and empties it. Called
  /// while a delivery runs, it leaves the new events to that delivery.
  void Deliver();
  std::size_t PairCount() const { return pairs_.size(); }
  bool Delivering() const { return delivering_; }

 private:
  struct Pair {
    ColliderProxy* a;  // a->id < b->id
    ColliderProxy* b;
    bool trigger;
  };
  struct Event {
    ContactPhase phase;
    bool trigger;
    ContactSide a;
    ContactSide b;
    std::uint32_t contactBegin = 0;  // into contacts_, normals towards a
    std::uint32_t contactCount = 0;
  };

  void Queue(ContactPhase phase, bool trigger, const ColliderProxy& a, const ColliderProxy& b,
             std::uint32_t contactBegin = 0, std::uint32_t contactCount = 0);
  void Dispatch(const Event& event);

  std::vector<Pair> pairs_;
  std::vector<Pair> nextPairs_;
  std::vector<Event> events_;
  std::vector<ContactPoint> contacts_;
  std::vector<ContactPoint> flipped_;  // side b's view of one event's points
  bool delivering_ = false;
};

}  // namespace engine::physics_internal
