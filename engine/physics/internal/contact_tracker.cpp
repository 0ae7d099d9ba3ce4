#include "engine/physics/internal/contact_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine::physics_internal {
namespace {

bool PairBefore(const ColliderProxy& a1, const ColliderProxy& b1, const ColliderProxy& a2, const ColliderProxy& b2) {
  return a1.id != a2.id ? a1.id < a2.id : b1.id < b2.id;
}

/// Calls `hook` on every enabled component of the side's objects; components added
/// by a hook wait for the next event.
template <class Hook>
void SendTo(const ContactSide& side, const Hook& hook) {
  for (SceneObject* object : {side.object, side.bodyObject}) {
    if (!object) continue;
    const auto& components = object->Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
      Component& component = *components[i];
      if (component.IsAlive() && component.IsActiveAndEnabled()) hook(component);
    }
  }
}

void SendTrigger(const ContactSide& side, ContactPhase phase, Collider& other) {
  SendTo(side, [&](Component& component) {
    switch (phase) {
      case ContactPhase::Enter:
        component.OnTriggerEnter(other);
        break;
      case ContactPhase::Stay:
        component.OnTriggerStay(other);
        break;
      case ContactPhase::Exit:
        component.OnTriggerExit(other);
        break;
    }
  });
}

void SendCollision(const ContactSide& side, ContactPhase phase, const Collision& collision) {
  SendTo(side, [&](Component& component) {
    switch (phase) {
      case ContactPhase::Enter:
        component.OnCollisionEnter(collision);
        break;
      case ContactPhase::Stay:
        component.OnCollisionStay(collision);
        break;
      case ContactPhase::Exit:
        component.OnCollisionExit(collision);
        break;
    }
  });
}

}  // namespace

ContactSide SideOf(const ColliderProxy& proxy) {
  ContactSide side;
  side.collider = proxy.collider;
  side.object = &proxy.collider->Owner();
  if (proxy.body) {
    side.body = proxy.body->rigidbody;
    SceneObject* bodyObject = &side.body->Owner();
    if (bodyObject != side.object) side.bodyObject = bodyObject;
    // The speed of impact: a dynamic body's velocity before the step resolved its
    // contacts; a kinematic body's comes from the step's motion.
    side.velocity =
        side.body->IsKinematic() ? FromBt(proxy.body->body->getLinearVelocity()) : proxy.body->velocityAtStepStart;
  }
  return side;
}

void ContactTracker::Update(std::span<const Touch> touches, std::span<const ContactPoint> contacts) {
  contacts_.assign(contacts.begin(), contacts.end());
  nextPairs_.clear();
  std::size_t i = 0, j = 0;
  // Both lists are ordered by pair: walk them side by side.
  while (i < pairs_.size() || j < touches.size()) {
    const bool pairFirst = j == touches.size() ||
                           (i < pairs_.size() && PairBefore(*pairs_[i].a, *pairs_[i].b, *touches[j].a, *touches[j].b));
    if (pairFirst) {
      Queue(ContactPhase::Exit, pairs_[i].trigger, *pairs_[i].a, *pairs_[i].b);
      ++i;
      continue;
    }
    const Touch& touch = touches[j];
    const bool known = i < pairs_.size() && pairs_[i].a == touch.a && pairs_[i].b == touch.b;
    if (known && pairs_[i].trigger != touch.trigger) {
      // isTrigger changed while touching: the old kind of contact ends, the new one begins.
      Queue(ContactPhase::Exit, pairs_[i].trigger, *touch.a, *touch.b);
    }
    // Solid contacts hover around zero separation: once begun they last while Bullet
    // keeps points for them, which it does for shapes just apart.
    const bool continues = known && pairs_[i].trigger == touch.trigger && (touch.touching || !touch.trigger);
    if (continues || touch.touching) {
      Queue(continues ? ContactPhase::Stay : ContactPhase::Enter, touch.trigger, *touch.a, *touch.b, touch.contactBegin,
            touch.contactCount);
      nextPairs_.push_back({touch.a, touch.b, touch.trigger});
    } else if (known && pairs_[i].trigger == touch.trigger) {
      Queue(ContactPhase::Exit, touch.trigger, *touch.a, *touch.b);
    }
    if (known) ++i;
    ++j;
  }
  pairs_.swap(nextPairs_);
}

void ContactTracker::EndPairsOf(const ColliderProxy& proxy) {
  std::size_t kept = 0;
  for (const Pair& pair : pairs_) {
    if (pair.a == &proxy || pair.b == &proxy) {
      Queue(ContactPhase::Exit, pair.trigger, *pair.a, *pair.b);
    } else {
      pairs_[kept++] = pair;
    }
  }
  pairs_.resize(kept);
}

void ContactTracker::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // Hooks may queue more exits (a collider switched off inside a callback): the
  // index loop reaches them, and each event is copied as the queue may grow.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event event = events_[i];
    Dispatch(event);
  }
  events_.clear();
  delivering_ = false;
}

void ContactTracker::Queue(ContactPhase phase, bool trigger, const ColliderProxy& a, const ColliderProxy& b,
                           std::uint32_t contactBegin, std::uint32_t contactCount) {
  events_.push_back({phase, trigger, SideOf(a), SideOf(b), contactBegin, contactCount});
}

void ContactTracker::Dispatch(const Event& event) {
  if (event.trigger) {
    SendTrigger(event.a, event.phase, *event.b.collider);
    SendTrigger(event.b, event.phase, *event.a.collider);
    return;
  }
  const std::span<const ContactPoint> towardsA(contacts_.data() + event.contactBegin, event.contactCount);
  const Collision forA{event.b.collider, event.b.body, towardsA, event.b.velocity - event.a.velocity};
  SendCollision(event.a, event.phase, forA);
  flipped_.assign(towardsA.begin(), towardsA.end());
  for (ContactPoint& point : flipped_) point.normal = -point.normal;
  const Collision forB{event.a.collider, event.a.body, flipped_, event.a.velocity - event.b.velocity};
  SendCollision(event.b, event.phase, forB);
}

}  // namespace engine::physics_internal
