#pragma once
// UiParticleSystem: particles drawn on the UI canvas (coins flying to a
// counter). While playing it emits emissionRate particles a second, never
// more than maxParticles alive at once (an emission with no room is dropped).
// Each particle leaves the system's point, swings out by up to scatterRadius
// and curves onto the target's centre in flightSeconds; entering the target's
// rectangle is a hit: the particle goes and the hit is reported to the target
// (UiParticleCollider). Without a target a particle simply ends its flight.
//
// A system that does not loop plays for `duration` seconds of scaled time;
// it is over once it is no longer playing and holds no live particles.
// Particles live in the system's own space (canvas units), drawn as the
// sprite at particleSize, tinted by the Graphic's colour.

#include <memory>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/reflection.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_particle_collider.h"

namespace engine {

class UiParticleSystem final : public Graphic {
 public:
  static void Describe(TypeBuilder<UiParticleSystem>& t);

  void Awake() override;
  void Update() override;
  void Paint(UiPainter& painter) override;

  /// Starts (over) from time 0, keeping the particles in flight.
  void Play();
  /// Stops emitting; the particles in flight fly on.
  void Stop();
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// Not playing and no particle left.
  bool IsOver() const { return !playing_ && particles_.empty(); }

  std::shared_ptr<Sprite> sprite;
  Vec2 particleSize{64.0f, 64.0f};
  float duration = 1.0f;
  bool looping = false;
  bool playOnAwake = true;
  float emissionRate = 10.0f;
  int maxParticles = 10;
  float scatterRadius = 240.0f;
  float flightSeconds = 0.8f;
  int seed = 1;
  Ref<UiParticleCollider> target;

 private:
  struct Particle {
    Vec2 swing;  // the curve's middle control point
    float age = 0.0f;
    Vec2 position{0.0f};
  };

  void Emit(float dt);
  void Fly(float dt);

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  double time_ = 0.0;      // since Play
  long long emitted_ = 0;  // emissions made (or dropped for want of room) since Play
  bool playing_ = false;
};

}  // namespace engine
