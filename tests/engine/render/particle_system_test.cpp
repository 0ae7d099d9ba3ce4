/*
 * Drives particle systems inside a real runtime and judges them mainly by how many particles are
 * alive at chosen moments. A case gets a system from the fixture, overwrites its public fields,
 * then advances it by hand with Simulate or lets the runtime's frames do it. Adding the component
 * already starts it playing, so fields are set before the first step. Lifetimes are chosen either
 * to outlast the run, which makes the live count equal the emitted count, or to end within it. The
 * final case carries one particle into a render queue and reads the vertices it produces.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/scene/runtime.h"

namespace {

using engine::ParticleStopBehavior;
using engine::ParticleSystem;

// gtest builds a new fixture, and so a new runtime, for each test. Loops inside one test keep
// adding systems to the same runtime; they do not disturb each other because each system is
// stepped on its own.
class RenderParticleTest : public ::testing::Test {
 protected:
  // A system with fixed lifetime and no emission unless a case sets it.
  ParticleSystem& MakeSystem(engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = parent ? runtime.CreateChild(*parent, "Child") : runtime.CreateObject("Effect");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    // With the rate at zero, only bursts, Emit or a rate set by the case can create particles. The
    // duration of 2 s below is the cycle length that the burst cases count on.
    system.emissionRate = 0.0f;
    system.startLifetime = {1.0f, 1.0f};
    system.duration = 2.0f;
    return system;
  }

  // Advances in steps of 0.05 s, as frames would.
  static void Run(ParticleSystem& system, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest step count, so a quotient that lands just
    // under 12 for 0.6 s still gives 12 steps instead of 11.
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) system.Simulate(0.05f);
  }

  engine::Runtime runtime;
};

TEST_F(RenderParticleTest, RateEmitsThatManyPerSecond) {
  ParticleSystem& system = MakeSystem();
  system.emissionRate = 20.0f;
  // Five seconds outlasts the run of one second, so no death hides an emission: 20 per second for
  // 1 s must leave exactly 20.
  system.startLifetime = {5.0f, 5.0f};
  Run(system, 1.0f);
  EXPECT_EQ(system.ParticleCount(), 20);
}

TEST_F(RenderParticleTest, BurstsFireOncePerCycleAtTheirTime) {
  const struct {
    bool looping;
    float runFor;
    int expected;  // particles emitted (lifetime is long enough to keep them all)
  } cases[] = {
      {false, 0.05f, 5},  // the burst at 0 fires on the first step
      {false, 0.6f, 8},   // then the one at 0.5
      {false, 4.0f, 8},   // a non-looping system's cycle does not come back
      {true, 2.05f, 13},  // the second cycle fires the burst at 0 again
      {true, 4.05f, 21},  // and a third
  };
  for (const auto& c : cases) {
    ParticleSystem& system = MakeSystem();
    system.looping = c.looping;
    system.startLifetime = {10.0f, 10.0f};
    system.bursts = {{0.0f, 5}, {0.5f, 3}};
    // A full cycle of 2 s adds 5 + 3 = 8. Looping for 2.05 s therefore gives 8 + 5 = 13, and 4.05
    // s gives 16 + 5 = 21. The extra 0.05 s is one step past the cycle's end, so the result does
    // not hinge on which side of the boundary a burst falls.
    Run(system, c.runFor);
    EXPECT_EQ(system.ParticleCount(), c.expected) << (c.looping ? "looping" : "once") << " for " << c.runFor << " s";
  }
}

TEST_F(RenderParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem& system = MakeSystem();
  system.bursts = {{0.0f, 4}};
  system.startLifetime = {0.5f, 0.5f};
  // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s lifetime. The system loops, but
  // its next burst is due at 2 s and cannot refill the count.
  Run(system, 0.4f);
  EXPECT_EQ(system.ParticleCount(), 4);
  Run(system, 0.2f);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(RenderParticleTest, ANonLoopingSystemStopsPlayingOnceItsLastParticleDies) {
  ParticleSystem& system = MakeSystem();
  system.looping = false;
  system.duration = 1.0f;
  system.bursts = {{0.0f, 2}};
  // Emission ends at 1.0 s while the particles live until about 1.5 s. At 1.2 s the system is
  // therefore done emitting but still playing; at 1.7 s it is neither.
  system.startLifetime = {1.5f, 1.5f};
  EXPECT_TRUE(system.IsPlaying());  // played on enable
  Run(system, 1.2f);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());
  Run(system, 0.5f);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(RenderParticleTest, StopLetsParticlesFinishOrClearsThem) {
  for (const ParticleStopBehavior behavior :
       {ParticleStopBehavior::StopEmitting, ParticleStopBehavior::StopEmittingAndClear}) {
    ParticleSystem& system = MakeSystem();
    system.emissionRate = 10.0f;
    Run(system, 0.5f);
    const int before = system.ParticleCount();
    ASSERT_GT(before, 0);
    system.Stop(true, behavior);
    // Unlike a system that runs out by itself, a stopped one reports that it is not playing at
    // once, even while its particles are still alive.
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsEmitting());
    const bool clears = behavior == ParticleStopBehavior::StopEmittingAndClear;
    EXPECT_EQ(system.ParticleCount(), clears ? 0 : before);
    // At 0.8 s the oldest particle is still younger than the 1 s lifetime, so the count may
    // neither fall nor rise. The next run reaches 1.8 s, past the end of the last one emitted
    // before the stop.
    Run(system, 0.3f);
    EXPECT_EQ(system.ParticleCount(), clears ? 0 : before);  // no new ones
    Run(system, 1.0f);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Play();
    Run(system, 0.5f);
    EXPECT_GT(system.ParticleCount(), 0) << "plays again after a stop";
  }
}

TEST_F(RenderParticleTest, StopAndPlayReachChildSystemsUnlessAskedNotTo) {
  ParticleSystem& parent = MakeSystem();
  ParticleSystem& child = MakeSystem(&parent.Owner());
  parent.Stop(false);
  EXPECT_FALSE(parent.IsPlaying());
  EXPECT_TRUE(child.IsPlaying());
  // The parent is already stopped here, so this call also shows that a stopped system still passes
  // Stop on to its children.
  parent.Stop();
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  EXPECT_TRUE(child.IsPlaying());
}

TEST_F(RenderParticleTest, EmissionStopsAtMaxParticles) {
  ParticleSystem& system = MakeSystem();
  system.maxParticles = 7;
  system.startLifetime = {10.0f, 10.0f};
  // The burst alone is over the limit, and the rate keeps asking for more in later steps. No slot
  // frees up, since the lifetime is ten times the run.
  system.bursts = {{0.0f, 50}};
  system.emissionRate = 100.0f;
  Run(system, 1.0f);
  EXPECT_EQ(system.ParticleCount(), 7);
}

TEST_F(RenderParticleTest, ALoopingSystemWithNoDurationStillAdvances) {
  ParticleSystem& system = MakeSystem();
  system.duration = 0.0f;
  system.emissionRate = 10.0f;
  system.startLifetime = {10.0f, 10.0f};
  system.Simulate(1.0f);  // would never finish with a cycle of zero length
  EXPECT_NEAR(system.ParticleCount(), 10, 1);
}

TEST_F(RenderParticleTest, OneLongStepMatchesManyShortOnes) {
  const struct {
    float rate, lifetime;
    std::vector<engine::ParticleBurst> bursts;
  } cases[] = {{10.0f, 0.5f, {}}, {10.0f, 5.0f, {}}, {0.0f, 0.3f, {{0.2f, 4}, {0.8f, 6}}}};
  for (const auto& c : cases) {
    ParticleSystem& stepped = MakeSystem();
    ParticleSystem& jumped = MakeSystem();
    for (ParticleSystem* system : {&stepped, &jumped}) {
      system->emissionRate = c.rate;
      system->startLifetime = {c.lifetime, c.lifetime};
      system->startSpeed = {1.0f, 1.0f};
      system->bursts = c.bursts;
    }
    Run(stepped, 1.0f);
    // The single step has to emit and expire within itself. In the burst case the 4 particles from
    // 0.2 s die at 0.5 s, so only the 6 from 0.8 s may remain.
    jumped.Simulate(1.0f);
    EXPECT_NEAR(jumped.ParticleCount(), stepped.ParticleCount(), 1) << "rate " << c.rate << " life " << c.lifetime;
    float oldest = 0.0f, youngest = 1e9f;
    for (const engine::Particle& p : jumped.Particles()) {
      oldest = std::max(oldest, p.age);
      youngest = std::min(youngest, p.age);
      // The start speed is 1, so distance travelled and age are the same number.
      EXPECT_NEAR(glm::length(p.position), p.age, 1e-4f);  // moved for as long as it has lived
    }
    // The burst case is left out because its survivors were born together and have no spread in
    // age.
    if (c.rate > 0.0f) {
      EXPECT_GT(oldest - youngest, 0.3f) << "spread over the step, not emitted in one clump";
    }
  }
}

TEST_F(RenderParticleTest, DeactivatingClearsAndReactivatingPlaysAgain) {
  ParticleSystem& system = MakeSystem();
  system.emissionRate = 10.0f;
  Run(system, 0.5f);
  system.Owner().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
  system.Owner().SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
  // The flag changes after the system has already been enabled once, which shows that it is read
  // at each activation and not just the first.
  system.playOnAwake = false;
  system.Owner().SetActive(false);
  system.Owner().SetActive(true);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(RenderParticleTest, RunsInScaledFrameTime) {
  ParticleSystem& system = MakeSystem();
  system.emissionRate = 10.0f;
  system.startLifetime = {10.0f, 10.0f};
  runtime.RunFrames(20, 0.05);
  EXPECT_EQ(system.ParticleCount(), 10);
  // The first 20 frames of 0.05 s make 1 s and 10 particles. At scale zero the same frames carry
  // no simulated time, so the count must stand still.
  runtime.GetClock().SetTimeScale(0.0f);
  runtime.RunFrames(20, 0.05);
  EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(RenderParticleTest, SizeAndColourFollowTheirCurvesOverLife) {
  ParticleSystem& system = MakeSystem();
  system.startSize = {2.0f, 2.0f};
  system.startSpeed = {0.0f, 0.0f};
  system.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
  system.startLifetime = {1.0f, 1.0f};
  // Both tangents equal the slope from (0, 1) to (1, 0), which keeps the curve straight: at a
  // quarter of the lifetime it gives 0.75.
  system.sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}});  // linear
  system.colorOverLifetime = engine::Gradient({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}},
                                              {{1.0f, 0.0f}, {0.0f, 1.0f}});
  system.Emit(1);
  system.Simulate(0.25f);

  engine::RenderQueue queue;
  queue.SetView({});
  system.Collect(queue);
  queue.Sort();
  // One particle becomes one quad of 4 vertices. At age 0.25 of 1 s the edge is 2 * 0.75 = 1.5
  // long, red has faded to 0.75, blue has risen to 0.25 and alpha is down to 0.75.
  ASSERT_EQ(queue.Vertices().size(), 4u);
  const auto& vertices = queue.Vertices();
  EXPECT_NEAR(glm::length(vertices[1].position - vertices[0].position), 2.0f * 0.75f, 1e-4f);
  EXPECT_NEAR(vertices[0].color.r, 0.75f, 1e-4f);
  EXPECT_NEAR(vertices[0].color.b, 0.25f, 1e-4f);
  EXPECT_NEAR(vertices[0].color.a, 0.75f, 1e-4f);
}

}  // namespace
