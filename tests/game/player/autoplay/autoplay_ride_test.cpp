// The bot on the win vehicle's ride: it steers the driver for the bills.

#include <gtest/gtest.h>

#include <memory>

#include "game/app/main/layers.h"
#include "game/player/autoplay/autoplay_bot.h"
#include "game/track/goal/win_vehicle_rocket.h"
#include "tests/game/player/trigger_box.h"
#include "tests/game/track/goal/finish_fixture.h"
#include "tests/support/bot_harness.h"

namespace {

class AutoplayRide : public finish_test::FinishTrack {};

TEST_F(AutoplayRide, TheBotSteersTheVehicleOntoTheBillsOfTheFinishTrack) {
  variables->level.positiveCollectible = nullptr;  // none along the wave: only the column below
  Build(80.0f);
  AddDriver<WinVehicleRocket>();
  constexpr float BILLS_X = 1.5f;
  for (float z = 30.0f; z <= 60.0f; z += 3.0f) {
    player_test::MakeTriggerBox(runtime, Layers::MoneyTrigger, {BILLS_X, 1.0f, z}, {0.6f, 0.6f, 0.3f}, &track);
  }
  Wake();
  RunSeconds(1.0);
  test_support::InstallBot(runtime, std::make_unique<AutoplayBot>(AutoplaySettings{}));
  driver->Activate(2);
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return driver->GetTransform().Position().z >= 35.0f || driver->HasArrived(); }, 1200));
  EXPECT_NEAR(driver->Follower()->MotionOffset().x, BILLS_X, 0.4f);
}

}  // namespace
