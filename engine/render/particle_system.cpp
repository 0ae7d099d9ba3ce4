/*
 * Simulates particles on the CPU and writes them out as quads that face the camera. Update passes
 * the frame's time to Simulate, which first ages and moves the live particles, then emits new ones
 * from the rate and the bursts, each already aged by the time since it was due. New particles pass
 * through EmitOne, which enforces maxParticles and picks the random start values. Collect only
 * reads the particles. Play, Stop and Clear reach one system or a whole hierarchy through
 * ForSelfAndChildren.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Shorter cycles would make a looping system spin through cycles without end.
constexpr float kMinDuration = 0.05f;
constexpr float kPi = 3.14159265358979f;

// A soft white disc for particles without a material of their own.
const Texture* DefaultParticleTexture() {
  static const std::shared_ptr<Texture> texture = [] {
    constexpr int kSize = 32;
    auto disc = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
        // Alpha is full up to two thirds of the radius and falls to zero at the rim: at distance
        // 0.8 it is (1 - 0.8) * 3 = 0.6, about 153 of 255. Corners beyond the rim clamp to 0.
        const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f, 0.0f, 1.0f);
        disc->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(edge * 255.0f)});
      }
    }
    return disc;
  }();
  return texture.get();
}

}  // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& t) {
  t.Field<&ParticleBurst::time>("time").Range(0, 1e6);
  t.Field<&ParticleBurst::count>("count").Range(0, 100000);
}

EnumInfo EnumNames<ParticleShape>::Make() { return {{{"Cone", 0}, {"Sphere", 1}}}; }

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Base<Renderable>();
  t.Field<&ParticleSystem::duration>("duration").Range(0, 1e6);
  t.Field<&ParticleSystem::looping>("looping");
  t.Field<&ParticleSystem::playOnAwake>("playOnAwake");
  t.Field<&ParticleSystem::startLifetime>("startLifetime");
  t.Field<&ParticleSystem::startSpeed>("startSpeed");
  t.Field<&ParticleSystem::startSize>("startSize");
  t.Field<&ParticleSystem::startColor>("startColor");
  t.Field<&ParticleSystem::emissionRate>("emissionRate").Range(0, 1e6);
  t.Field<&ParticleSystem::bursts>("bursts");
  t.Field<&ParticleSystem::maxParticles>("maxParticles").Range(0, 1000000);
  t.Field<&ParticleSystem::shape>("shape");
  t.Field<&ParticleSystem::shapeAngle>("shapeAngle").Range(0, 180);
  t.Field<&ParticleSystem::shapeRadius>("shapeRadius").Range(0, 1e6);
  t.Field<&ParticleSystem::simulateInWorldSpace>("simulateInWorldSpace");
  t.Field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime");
  t.Field<&ParticleSystem::colorOverLifetime>("colorOverLifetime");
  t.Field<&ParticleSystem::material>("material");
}

// Each system draws from a generator of its own, so the particles one emits do not shift the
// random values of another.
void ParticleSystem::Awake() { random_.Seed(GetRuntime().GetRandom().NextBits()); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  StopSelf();
  ClearSelf();
}

void ParticleSystem::Update() { Simulate(GetRuntime().GetClock().DeltaTime()); }

void ParticleSystem::ForSelfAndChildren(bool withChildren, void (ParticleSystem::*action)()) {
  if (!withChildren) {
    (this->*action)();
    return;
  }
  std::vector<ParticleSystem*> systems;
  Owner().GetComponentsInChildren<ParticleSystem>(systems);
  // The system itself is acted on just once: it is added only when the search did not return it.
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.insert(systems.begin(), this);
  for (ParticleSystem* system : systems) (system->*action)();
}

void ParticleSystem::Play(bool withChildren) { ForSelfAndChildren(withChildren, &ParticleSystem::PlaySelf); }

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, &ParticleSystem::StopSelf);
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) { ForSelfAndChildren(withChildren, &ParticleSystem::ClearSelf); }

void ParticleSystem::PlaySelf() {
  // A call while playing changes nothing; restarting the cycle takes a Stop first.
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
}

bool ParticleSystem::IsEmitting() const {
  return playing_ && (looping || cycleTime_ < std::max(duration, kMinDuration));
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne(0.0f);
}

float ParticleSystem::InRange(Vec2 range) {
  return random_.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

void ParticleSystem::EmitOne(float age) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec3 direction, start;
  if (shape == ParticleShape::Sphere) {
    // Uniform on the sphere: z uniform in -1..1, angle uniform around it.
    const float z = random_.Range(-1.0f, 1.0f), angle = random_.Range(0.0f, 2.0f * kPi);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    direction = {ring * std::cos(angle), ring * std::sin(angle), z};
    start = direction * shapeRadius;
  } else {
    const float spread = glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at the axis. For 25 degrees it lies between about 0.906 and 1; for 180 degrees
    // the cap is the whole sphere.
    const float cosTheta = random_.Range(std::cos(spread), 1.0f), angle = random_.Range(0.0f, 2.0f * kPi);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    direction = {sinTheta * std::cos(angle), sinTheta * std::sin(angle), cosTheta};
    // The square root makes start points even over the disc's area: half the radius holds a
    // quarter of them.
    const float r = shapeRadius * std::sqrt(random_.Value()), a = random_.Range(0.0f, 2.0f * kPi);
    start = {r * std::cos(a), r * std::sin(a), 0.0f};
  }
  Particle particle;
  // The floor keeps the lifetime above zero, since Collect divides by it.
  particle.lifetime = std::max(InRange(startLifetime), 1e-4f);
  if (age >= particle.lifetime) return;
  particle.age = age;
  particle.size = std::max(InRange(startSize), 0.0f);
  const Vec3 velocity = direction * InRange(startSpeed);
  if (simulateInWorldSpace) {
    const Transform& transform = GetTransform();
    particle.position = transform.TransformPoint(start);
    particle.velocity = transform.TransformDirection(velocity);
  } else {
    particle.position = start;
    particle.velocity = velocity;
  }
  // Catches up on the path travelled since the particle was due; the step that emits it does not
  // move it again.
  particle.position += particle.velocity * age;
  particles_.push_back(particle);
}

void ParticleSystem::EmitBurstsBetween(float from, float to, float ageAtTo) {
  for (const ParticleBurst& burst : bursts) {
    // The range is half open, so a burst on the border of two steps fires in the later one only.
    // With from 0.9, to 1.0 and ageAtTo 0.2, a burst at 0.95 yields particles 0.25 s old.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) EmitOne(to - burst.time + ageAtTo);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that NaN is turned away too; a zero step changes nothing.
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // Particles emitted during the step are spread over it, so a long step
  // leaves a stream rather than a clump at the emitter.
  const float cycle = std::max(duration, kMinDuration);
  float remaining = seconds;
  while (remaining > 0.0f && (looping || cycleTime_ < cycle)) {
    // A step stops at the end of the cycle, so a long frame is cut into pieces within one cycle
    // each.
    const float step = std::min(remaining, cycle - cycleTime_);
    const float rate = std::max(emissionRate, 0.0f);
    const float debtBefore = emissionDebt_;
    emissionDebt_ += rate * step;
    const int whole =
        static_cast<int>(std::min(std::floor(emissionDebt_), static_cast<float>(std::max(maxParticles, 0))));
    // With rate 10, a step of 0.25 s and an old debt of 0.5, the debt reaches 3: three particles
    // are due after 0.05, 0.15 and 0.25 s, and if no time follows the step their ages are 0.2, 0.1
    // and 0. At rate 0 the debt stays below 1, so nothing is divided by it.
    for (int i = 0; i < whole; ++i) {
      // The i-th particle of the step is due once the debt reaches i + 1.
      const float dueAfter = (static_cast<float>(i + 1) - debtBefore) / rate;
      EmitOne(std::max(remaining - dueAfter, 0.0f));
    }
    // The fraction carries over, so slow rates add up: at 10 per second and 0.02 s steps, a
    // particle comes about every fifth step.
    emissionDebt_ -= std::floor(emissionDebt_);
    EmitBurstsBetween(cycleTime_, cycleTime_ + step, remaining - step);
    cycleTime_ += step;
    remaining -= step;
    // Back to exactly zero, so bursts at time 0 fall in the first piece of the next cycle.
    if (looping && cycleTime_ >= cycle) cycleTime_ = 0.0f;
  }
  if (!looping && cycleTime_ >= cycle && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collect(RenderQueue& queue) const {
  if (particles_.empty()) return;
  const RenderView& view = queue.View();
  const Mat4& model = GetTransform().LocalToWorld();
  const Material& shading = material ? *material : RenderQueue::DefaultTransparentMaterial();
  const Texture* texture = material ? nullptr : DefaultParticleTexture();
  const auto count = static_cast<std::uint32_t>(particles_.size());
  // World-space particles may have drifted far from the object, so their average is the centre;
  // otherwise it is the matrix's translation column.
  Vec3 centre = simulateInWorldSpace ? Vec3(0.0f) : Vec3(model[3]);
  if (simulateInWorldSpace) {
    for (const Particle& p : particles_) centre += p.position / static_cast<float>(count);
  }
  GeometryWriter out = queue.AddGeometry(shading, texture, count * 4, count * 6, centre, sortingOrder);
  const bool curved = !sizeOverLifetime.Keys().empty();
  const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  const Vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  for (std::uint32_t i = 0; i < count; ++i) {
    const Particle& p = particles_[i];
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size = p.size * (curved ? sizeOverLifetime.Evaluate(life) : 1.0f);
    const Color colour = startColor * colorOverLifetime.Evaluate(life);
    // Only the position goes through the matrix: the object's scale moves local particles apart
    // but does not enlarge their quads.
    const Vec3 position = simulateInWorldSpace ? p.position : Vec3(model * Vec4(p.position, 1.0f));
    for (int c = 0; c < 4; ++c) {
      const Vec3 corner = position + (view.right * corners[c].x + view.up * corners[c].y) * size;
      out.vertices[i * 4 + c] = {corner, -view.forward, uvs[c], colour};
    }
    const std::uint32_t base = i * 4;
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, out.indices + i * 6);
  }
}

}  // namespace engine
