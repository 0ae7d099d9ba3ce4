// The coin counter: coins flown by canvas particles count up as they land,
// and the count ends on the reward's total once every burst is over.

#include "game/screens/hud/coin_counter.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/hud/coin_counter_panel.h"

namespace {

constexpr double STEP = 1.0 / 60.0;

// Builds a counter under a canvas from code, without a scene. The counter starts at 100 and its
// burst template emits for 1.0 s with a flight of 0.7 s, so a burst is over about 1.7 s after its
// reward. The waits in the tests are chosen around that figure.
class CoinCounterTest : public testing::Test {
 protected:
  CoinCounterTest() {
    engine::SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The template hangs under the runtime's templates and not under the canvas, so Bursts() and
    // FirstBurst(), which search the counter's siblings, do not find it.
    engine::SceneObject& burstTemplate = runtime.CreateObject("Coins", &runtime.Templates());
    burstTemplate.AddComponent<engine::RectTransform>();
    burst = &burstTemplate.AddComponent<engine::UiParticleSystem>();
    burst->duration = 1.0f;
    burst->flightSeconds = 0.7f;

    engine::SceneObject& object = runtime.CreateChild(canvas, "Counter");
    object.AddComponent<engine::RectTransform>().SetAnchoredPosition({300.0f, 700.0f});
    engine::SceneObject& label = runtime.CreateChild(object, "Count");
    label.AddComponent<engine::RectTransform>();
    counter = &object.AddComponent<CoinCounter>();
    counter->collider = &object.AddComponent<engine::UiParticleCollider>();
    counter->text = &label.AddComponent<engine::Text>();
    counter->coinSpawnFab = burst;
    starts = counter->OnCountStart.Connect(engine::Listener<>::Bind(this, &CoinCounterTest::OnStart));
    dones = counter->OnCountDone.Connect(engine::Listener<>::Bind(this, &CoinCounterTest::OnDone));
    counter->SetValue(100);
  }

  void OnStart() { ++started; }
  void OnDone() { ++done; }
  // Adding 0.5 rounds to the nearest frame count. Without it a quotient such as 17.999 for 0.3 s
  // would be cut to 17 frames instead of 18.
  void Run(double seconds) { runtime.RunFrames(static_cast<int>(seconds / STEP + 0.5), STEP); }
  /// The bursts in flight: the particle systems beside the counter.
  int Bursts() {
    int count = 0;
    for (const auto& child : counter->Owner().Parent()->Children())
      count += child->GetComponent<engine::UiParticleSystem>() ? 1 : 0;
    return count;
  }
  // Returns null when no burst is in flight, and the earliest sibling in child order when there
  // are several.
  engine::UiParticleSystem* FirstBurst() {
    for (const auto& child : counter->Owner().Parent()->Children()) {
      if (auto* system = child->GetComponent<engine::UiParticleSystem>()) return system;
    }
    return nullptr;
  }

  engine::Runtime runtime;
  engine::UiParticleSystem* burst = nullptr;
  CoinCounter* counter = nullptr;
  // The connections are declared after the runtime, so they are destroyed before it and before the
  // counter it holds.
  engine::ScopedConnection starts;
  engine::ScopedConnection dones;
  int started = 0;
  int done = 0;
};

TEST_F(CoinCounterTest, TenCoinsOverOneSecondFlyTwelveASecondAtMostTenAliveAndEndOnTheTotal) {
  // The total of 250 is far above 100 plus ten coins, which lets the test tell the counting during
  // the flight from the final jump to the total.
  counter->RewardCoins({0.0f, 0.0f, 0.0f}, 10, 250);
  EXPECT_TRUE(counter->IsCounting());
  EXPECT_EQ(started, 1);
  const engine::UiParticleSystem* coins = FirstBurst();
  ASSERT_NE(coins, nullptr);
  EXPECT_FLOAT_EQ(coins->emissionRate, 12.0f);
  EXPECT_EQ(coins->maxParticles, 10);

  int highest = 100;
  // Sixty frames are one second, less than emission and flight together, so the burst behind the
  // pointer is still alive in the whole loop. After the next Run it is gone, and the pointer must
  // not be used any more.
  for (int frame = 0; frame < 60; ++frame) {
    runtime.RunFrames(1, STEP);
    ASSERT_LE(coins->ParticleCount(), 10);
    highest = counter->Shown();
  }
  EXPECT_GT(highest, 100) << "the coins that landed were counted";
  // At 12 coins a second, at most 12 can have been emitted in this second, so the shown count
  // cannot pass 100 + 12.
  EXPECT_LE(highest, 112);
  Run(1.0);
  EXPECT_FALSE(counter->IsCounting());
  EXPECT_EQ(counter->Shown(), 250);
  EXPECT_EQ(counter->text->text, "250");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Bursts(), 0) << "the burst over is destroyed";
}

TEST_F(CoinCounterTest, TwoQuickRewardsStartOnceEndOnceOnTheSecondTotal) {
  counter->RewardCoins({0.0f, 0.0f, 0.0f}, 10, 150);
  Run(0.3);
  // The second burst starts at 0.3 s and ends near 2.0 s, while the first ends near 1.7 s. The
  // checks at 1.3 s therefore fall inside the count, and those at 2.3 s after both bursts.
  counter->RewardCoins({50.0f, 0.0f, 0.0f}, 5, 400);
  EXPECT_EQ(Bursts(), 2);
  Run(1.0);
  EXPECT_EQ(done, 0) << "the second burst is still in flight";
  EXPECT_TRUE(counter->IsCounting());
  Run(1.0);
  // The second reward joins the running count, so there is one start and one end for two rewards,
  // and the later total of 400 replaces 150.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(counter->Shown(), 400);
}

TEST_F(CoinCounterTest, ARewardWithoutATotalEndsOnTheShownCountPlusTheAmount) {
  // An amount of zero must also pass through a start and an end, otherwise a caller waiting for
  // the done event would hang. The count goes from 100 to 107 and then stays at 107.
  for (const int amount : {7, 0}) {
    SCOPED_TRACE(amount);
    const int before = counter->Shown();
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, amount);
    Run(2.0);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(counter->Shown(), before + amount);
  }
  EXPECT_EQ(started, 2);
  EXPECT_EQ(done, 2);
}

TEST_F(CoinCounterTest, DisablingMidCountDropsTheBurstsAndEndsTheCountWithoutTheDoneEvent) {
  counter->RewardCoins({0.0f, 0.0f, 0.0f}, 10, 300);
  Run(0.4);
  // Disabling at 0.4 s interrupts the burst in mid-flight. The count has to settle on the promised
  // 300 anyway, so that no coins are lost, but without reporting a finished count.
  counter->SetEnabled(false);
  Run(0.1);
  EXPECT_FALSE(counter->IsCounting());
  EXPECT_EQ(counter->Shown(), 300);
  EXPECT_EQ(Bursts(), 0);
  EXPECT_EQ(done, 0);

  counter->SetEnabled(true);
  counter->RewardCoins({0.0f, 0.0f, 0.0f}, 3, 320);
  // The count was ended by the disabling, so this reward opens a new one and raises the start
  // event again. Only this second count reaches the done event.
  EXPECT_EQ(started, 2) << "a new count starts";
  Run(2.0);
  EXPECT_EQ(counter->Shown(), 320);
  EXPECT_EQ(done, 1);
}

TEST_F(CoinCounterTest, ThePanelForwardsToItsCounter) {
  engine::SceneObject& panelObject = runtime.CreateObject("Panel");
  auto& panel = panelObject.AddComponent<CoinCounterPanel>();
  panel.counter = counter;
  panel.SetCount(42);
  EXPECT_EQ(counter->text->text, "42");
  // The first reward gives no total and ends on 42 + 8 = 50. The second passes 70, which differs
  // from 50 + 8 = 58, so a panel that dropped the total would be noticed.
  panel.RewardCoins({0.0f, 0.0f, 0.0f}, 8);
  Run(2.0);
  EXPECT_EQ(counter->Shown(), 50);
  panel.RewardCoins({0.0f, 0.0f, 0.0f}, 8, 70);
  Run(2.0);
  EXPECT_EQ(counter->Shown(), 70);
}

}  // namespace
