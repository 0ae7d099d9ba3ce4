#pragma once
// ParticleSystem: an emitter of camera-facing particles, simulated on the CPU
// every frame in scaled time (headless runs included), drawn by the renderer.
//
// A cycle lasts `duration` seconds; `emissionRate` particles per second and
// every burst (once per cycle, when the cycle's time reaches it) are emitted
// while the system emits. A non-looping system stops emitting at the end of
// its cycle and stops playing once its last particle has died. Each particle
// gets a lifetime, speed and size between the min and max of its start range;
// its size and colour then follow sizeOverLifetime (a factor; no keys: 1) and
// colorOverLifetime (multiplied with startColor) over its normalised age.

#include <memory>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/assets/gradient.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace engine {

struct ParticleBurst {
  static void Describe(TypeBuilder<ParticleBurst>& t);

  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

enum class ParticleShape {
  Cone,    // along the object's forward axis, spread up to shapeAngle degrees, from a disc of shapeRadius
  Sphere,  // in every direction, from a sphere of shapeRadius
};

enum class ParticleStopBehavior {
  StopEmitting,          // live particles finish their lives
  StopEmittingAndClear,  // live particles vanish
};

template <>
struct EnumNames<ParticleShape> {
  static EnumInfo Make();
};

struct Particle {
  Vec3 position;  // world space, or the object's space when not simulateInWorldSpace
  Vec3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
};

class ParticleSystem final : public Renderable {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& t);

  float duration = 5.0f;  // seconds; cycles shorter than 0.05 s last 0.05 s
  bool looping = true;
  bool playOnAwake = true;         // plays whenever the component becomes enabled and active
  Vec2 startLifetime{1.0f, 1.0f};  // min, max seconds
  Vec2 startSpeed{5.0f, 5.0f};     // min, max units per second
  Vec2 startSize{1.0f, 1.0f};      // min, max world units
  Color startColor{1.0f};
  float emissionRate = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;  // emission beyond this many live particles is dropped
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  bool simulateInWorldSpace = true;  // particles stay where they were emitted when the object moves
  AnimationCurve sizeOverLifetime;
  Gradient colorOverLifetime;
  std::shared_ptr<Material> material;  // optional: unlit, alpha blended, round particles without

  /// Starts (or restarts after a stop) a cycle; withChildren: also the systems below, on active objects.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Removes every live particle (the system keeps playing if it was).
  void Clear(bool withChildren = true);
  /// Emits count particles now, playing or not (up to maxParticles).
  void Emit(int count);
  /// Advances by seconds: ages, moves and removes particles, then emits.
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const;
  /// Playing or holding live particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  /// Seconds into the current cycle.
  float Time() const { return cycleTime_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Collect(RenderQueue& queue) const override;

 private:
  void ForSelfAndChildren(bool withChildren, void (ParticleSystem::*action)());
  void PlaySelf();
  void StopSelf() { playing_ = false; }
  void ClearSelf() { particles_.clear(); }
  /// Bursts of the cycle times [from, to); ageAtTo: how long ago `to` was.
  void EmitBurstsBetween(float from, float to, float ageAtTo);
  /// age: how long ago (within the step being simulated) the particle left the
  /// emitter; one whose lifetime has passed by then is not added.
  void EmitOne(float age);
  float InRange(Vec2 range);

  std::vector<Particle> particles_;
  Random random_;
  float cycleTime_ = 0.0f;
  float emissionDebt_ = 0.0f;
  bool playing_ = false;
};

}  // namespace engine
