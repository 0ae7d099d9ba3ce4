// Canvas particles: emission at a rate under a live cap, flights onto a
// target's rectangle reported as collisions to the target's receivers, and
// the end of a burst.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_particle_collider.h"
#include "engine/ui/ui_particle_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// Sums the collisions and counts the calls separately, because one call can carry several
// collisions.
class CountingReceiver final : public engine::Component, public engine::UiParticleCollisionReceiver {
 public:
  static void Describe(engine::TypeBuilder<CountingReceiver>& /*t*/) {}
  void OnUiParticleCollision(engine::UiParticleSystem& /*system*/, int collisions) override {
    hits += collisions;
    ++reports;
  }
  int hits = 0;
  int reports = 0;
};

class UiParticles : public ui_test::UiFixture {
 protected:
  // The system plays without a call to Play(). Its target stays unset here, so a test that wants
  // hits must assign it before running frames.
  engine::UiParticleSystem& Burst(float rate, int max, float flight) {
    engine::RectTransform& rect = Rect("Burst", {.sizeDelta = {10.0f, 10.0f}, .anchoredPosition = {-200, -400}});
    auto& burst = rect.Owner().AddComponent<engine::UiParticleSystem>();
    burst.emissionRate = rate;
    burst.maxParticles = max;
    burst.flightSeconds = flight;
    return burst;
  }

  // The receiver shares the collider's object. The pointer kept in receiver is null until this
  // runs and dangles once that object is destroyed.
  engine::UiParticleCollider& Target() {
    engine::RectTransform& rect = Rect("Counter", {.sizeDelta = {100.0f, 100.0f}, .anchoredPosition = {300, 600}});
    receiver = &rect.Owner().AddComponent<CountingReceiver>();
    return rect.Owner().AddComponent<engine::UiParticleCollider>();
  }

  /// Runs until the burst is over (at most 10 s).
  void RunUntilOver(const engine::UiParticleSystem& burst) {
    // The frame limit makes a burst that never ends show up as a failed check instead of a hang.
    for (int frame = 0; frame < 600 && !burst.IsOver(); ++frame) Frames();
  }

  CountingReceiver* receiver = nullptr;
};

struct RateCase {
  const char* name;
  int maxParticles;
  int aliveAfterOneSecond;
};

class UiParticleRates : public UiParticles, public testing::WithParamInterface<RateCase> {};

TEST_P(UiParticleRates, OneSecondAtTwelveASecondEmitsTwelveUnderTheLiveCap) {
  // Twelve a second is one particle every five frames at 60 frames a second, so 30 frames give 6,
  // below either cap. The 5 s flight outlasts the 121 frames run here, so the count shows emission
  // alone.
  engine::UiParticleSystem& burst = Burst(12.0f, GetParam().maxParticles, 5.0f);
  Frames(30);
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_EQ(burst.ParticleCount(), 6);
  Frames(31);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_EQ(burst.ParticleCount(), GetParam().aliveAfterOneSecond);
  Frames(60);
  EXPECT_EQ(burst.ParticleCount(), GetParam().aliveAfterOneSecond) << "no emission after the duration";
}

INSTANTIATE_TEST_SUITE_P(Caps, UiParticleRates,
                         testing::Values(RateCase{"Uncapped", 100, 12}, RateCase{"TenAtMost", 10, 10}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(UiParticles, EveryParticleHitsTheTargetAndEachHitIsReportedOnce) {
  engine::UiParticleSystem& burst = Burst(12.0f, 100, 0.8f);
  burst.target = &Target();
  RunUntilOver(burst);
  ASSERT_TRUE(burst.IsOver());
  EXPECT_EQ(receiver->hits, 12);
  // Several hits may share one call, so only the bounds of the report count are fixed.
  EXPECT_GE(receiver->reports, 1);
  EXPECT_LE(receiver->reports, 12);
}

TEST_F(UiParticles, UnderTheCapTheHitsFreeRoomForLaterEmissions) {
  engine::UiParticleSystem& burst = Burst(12.0f, 4, 0.2f);
  burst.target = &Target();
  for (int frame = 0; frame < 60; ++frame) {
    Frames();
    ASSERT_LE(burst.ParticleCount(), 4);
  }
  RunUntilOver(burst);
  // More hits than the cap show that it limits the particles in the air at one time, not the total
  // emitted.
  EXPECT_GT(receiver->hits, 4);
  EXPECT_LE(receiver->hits, 12);
}

TEST_F(UiParticles, WithoutATargetOrOnceItIsGoneTheParticlesEndTheirFlightUnreported) {
  engine::UiParticleSystem& loose = Burst(12.0f, 100, 0.5f);
  RunUntilOver(loose);
  EXPECT_TRUE(loose.IsOver());

  engine::UiParticleSystem& burst = Burst(12.0f, 100, 2.0f);
  engine::UiParticleCollider& target = Target();
  burst.target = &target;
  // Half a second into 2 s flights, no particle has landed when the target goes. The receiver goes
  // with it and must not be read afterwards.
  Frames(30);
  runtime.Destroy(target.Owner());
  Frames(1);
  RunUntilOver(burst);
  EXPECT_TRUE(burst.IsOver());
}

TEST_F(UiParticles, ALoopingSystemPlaysUntilStoppedThenEndsWithItsLastFlights) {
  engine::UiParticleSystem& burst = Burst(12.0f, 100, 0.5f);
  burst.looping = true;
  // 150 frames are 2.5 s, well past the one second in which a system that does not loop emits.
  Frames(150);
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_GT(burst.ParticleCount(), 0);
  burst.Stop();
  // Stop() ends only the emission; particles still in flight keep the system from being over.
  EXPECT_FALSE(burst.IsOver());
  RunUntilOver(burst);
  EXPECT_TRUE(burst.IsOver());
  burst.Play();
  EXPECT_TRUE(burst.IsPlaying());
}

}  // namespace
