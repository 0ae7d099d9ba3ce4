/*
 * Emits particles at a steady rate, flies each along a curve to an optional target and draws them
 * as quads. Each frame Update first moves and retires the existing particles, then emits new ones,
 * so a newborn is painted at the origin before it moves. Positions are in the system's own space;
 * hits are tested in world space.
 */
#include "engine/ui/ui_particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_painter.h"

namespace engine {

void UiParticleSystem::Describe(TypeBuilder<UiParticleSystem>& t) {
  t.Base<Graphic>();
  t.Field<&UiParticleSystem::sprite>("sprite");
  t.Field<&UiParticleSystem::particleSize>("particleSize");
  t.Field<&UiParticleSystem::duration>("duration").Range(0.0f, 600.0f);
  t.Field<&UiParticleSystem::looping>("looping");
  t.Field<&UiParticleSystem::playOnAwake>("playOnAwake");
  t.Field<&UiParticleSystem::emissionRate>("emissionRate").Range(0.0f, 10000.0f);
  t.Field<&UiParticleSystem::maxParticles>("maxParticles").Range(0, 100000);
  t.Field<&UiParticleSystem::scatterRadius>("scatterRadius").Range(0.0f, 10000.0f);
  t.Field<&UiParticleSystem::flightSeconds>("flightSeconds").Range(0.01f, 600.0f);
  t.Field<&UiParticleSystem::seed>("seed").Range(1, 2147483647);
  t.Field<&UiParticleSystem::target>("target");
}

void UiParticleSystem::Awake() {
  Graphic::Awake();
  random_.seed(static_cast<unsigned>(seed));
  if (playOnAwake) Play();
}

// Restarts the emission clock and count but keeps particles in flight and does not reseed, so a
// replay continues the random sequence.
void UiParticleSystem::Play() {
  time_ = 0.0;
  emitted_ = 0;
  playing_ = true;
}

// Ends emission only; particles already in flight finish their way.
void UiParticleSystem::Stop() { playing_ = false; }

void UiParticleSystem::Update() {
  const float dt = GetRuntime().GetClock().DeltaTime();
  if (dt <= 0.0f) return;
  Fly(dt);
  Emit(dt);
}

void UiParticleSystem::Emit(float dt) {
  if (!playing_) return;
  time_ += dt;
  const double emitting = looping ? time_ : std::min(time_, static_cast<double>(duration));
  // Counted from the start rather than summed per frame, so that a rate's whole emissions are
  // not lost to rounding (12 a second for 1 s gives 12).
  const auto due = static_cast<long long>(std::floor(emissionRate * emitting + 1e-4));
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (; emitted_ < due; ++emitted_) {
    // The loop still counts the skipped emission, so no burst follows when room appears.
    if (ParticleCount() >= maxParticles) continue;  // no room: this emission is lost
    const float angle = unit(random_) * 2.0f * std::numbers::pi_v<float>;
    // The square root spreads points evenly over the disc: a quarter of them fall within half the
    // radius, which is a quarter of the area.
    const float reach = scatterRadius * std::sqrt(unit(random_));
    particles_.push_back({Vec2(std::cos(angle), std::sin(angle)) * reach, 0.0f, Vec2(0.0f)});
  }
  // Checked after the loop, so the frame that passes the end still emits what was due up to
  // duration.
  if (!looping && time_ >= duration) playing_ = false;
}

void UiParticleSystem::Fly(float dt) {
  if (particles_.empty()) return;
  const UiParticleCollider* aim = target.Get();
  UiRect hitRect{};
  Vec2 goal(0.0f);
  if (aim) {
    hitRect = aim->WorldRect();
    // Recomputed each frame, so particles bend towards a target that moves.
    goal = Vec2(GetTransform().InverseTransformPoint(Vec3(hitRect.Center(), 0.0f)));
  }
  int hits = 0;
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    const float u = std::min(p.age / flightSeconds, 1.0f);
    // A curve from the system's point (the origin) bent through swing onto the goal.
    const Vec2 end = aim ? goal : p.swing;
    // With swing (100, 0) and goal (0, 400), u = 0.5 gives (50, 100). Without a target the end is
    // swing itself, and the path is a straight line that slows down: at u = 0.5 it has covered
    // 0.75 of the way.
    p.position = 2.0f * u * (1.0f - u) * p.swing + u * u * end;
    if (aim && hitRect.Contains(Vec2(GetTransform().TransformPoint(Vec3(p.position, 0.0f))))) {
      ++hits;
      return true;
    }
    return u >= 1.0f;
  });
  // Reported after the erase, when particles_ is no longer being walked, because receivers run
  // code of their own. One that calls Stop also prevents this frame's emission.
  if (hits > 0 && target) target->ReportCollisions(*this, hits);
}

void UiParticleSystem::Paint(UiPainter& painter) {
  if (particles_.empty()) return;
  std::shared_ptr<const Texture> texture;
  Vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
  if (sprite && sprite->GetTexture()) {
    texture = sprite->GetTexture();
    uv = sprite->UvRect();
  }
  const Vec2 half = particleSize * 0.5f;
  const Color colour = DrawnColor();
  for (const Particle& p : particles_) {
    const Vec2 lo = p.position - half;
    const Vec2 hi = p.position + half;
    const UiQuad quad{{Vec2(lo.x, lo.y), Vec2(lo.x, hi.y), Vec2(hi.x, hi.y), Vec2(hi.x, lo.y)},
                      {Vec2(uv.x, uv.w), Vec2(uv.x, uv.y), Vec2(uv.z, uv.y), Vec2(uv.z, uv.w)}};
    painter.Add(quad, colour, texture);
  }
}

}  // namespace engine
