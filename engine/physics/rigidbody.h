#pragma once
// Rigidbody: makes its object's colliders (on the object and its children, up to
// the next Rigidbody) one moving body.
//
// Dynamic bodies are moved by the physics step and written back to the object's
// transform after each step; moving the transform from code teleports them.
// Kinematic bodies follow their transform: the world reads it before each step and
// derives the body's velocity from the motion, so they push dynamic bodies and
// meet static triggers and colliders. The centre of mass is the object's origin.
//
// Settings apply at once, also before the body joins the world. Forces and
// velocities act on dynamic bodies only, and only while the component is enabled
// on an active object.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class PhysicsWorld;

namespace physics_internal {
struct BodyProxy;
}

/// How AddForce applies its vector.
enum class ForceMode {
  Force,           // newtons, over the next step (mass matters)
  Acceleration,    // units/s², over the next step (mass ignored)
  Impulse,         // newton-seconds, at once (mass matters)
  VelocityChange,  // units/s, at once (mass ignored)
};

/// Axes a body may not move along or turn about (world axes); flags combine with |.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezePositionZ = 1u << 2,
  FreezeRotationX = 1u << 3,
  FreezeRotationY = 1u << 4,
  FreezeRotationZ = 1u << 5,
  FreezePosition = 0x07,
  FreezeRotation = 0x38,
  FreezeAll = 0x3F,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
/// True when every flag of `flags` is set in `set`.
constexpr bool HasConstraints(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) == static_cast<std::uint32_t>(flags);
}

template <>
struct EnumNames<RigidbodyConstraints> {
  static EnumInfo Make() {
    return {{{"None", 0x00},
             {"FreezePositionX", 0x01},
             {"FreezePositionY", 0x02},
             {"FreezePositionZ", 0x04},
             {"FreezeRotationX", 0x08},
             {"FreezeRotationY", 0x10},
             {"FreezeRotationZ", 0x20},
             {"FreezePosition", 0x07},
             {"FreezeRotation", 0x38},
             {"FreezeAll", 0x3F}}};
  }
};

class Rigidbody final : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody>& t);

  float Mass() const { return mass_; }
  /// Refuses (logs) a mass that is not positive and finite.
  void SetMass(float mass);
  /// Each step the velocity is multiplied by max(0, 1 - drag x step).
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  /// A body that stops being kinematic starts at rest.
  void SetKinematic(bool kinematic);
  /// Off: the body and its colliders take part in no contact and no query.
  bool DetectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  /// Linear velocity in units per second. A kinematic body reports the velocity of
  /// its last step's motion; setting it has no effect on a kinematic body.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Angular velocity in radians per second about the world axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// Pushes a dynamic body through its centre of mass; does nothing to a kinematic
  /// body, nor while the component is disabled or its object inactive.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  /// Tells the world that a setting changed; filterChanged: what it collides with.
  void SettingsChanged(bool filterChanged);

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Velocities set before the body joined the world; handed over when it joins.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  physics_internal::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
