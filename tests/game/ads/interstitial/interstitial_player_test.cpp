#include "game/ads/interstitial_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/run/mode/run_mode_fixture.h"

namespace {

// The gate shows through the facade only when the facade may show one; in
// every other case the request completes inside the call.
TEST(InterstitialPlayerTest, ShowsOnlyWhatTheFacadeAllows) {
  for (const bool available : {true, false}) {
    SCOPED_TRACE(available);
    run_mode_test::RunModeScene scene;
    scene.ads->available = available;
    int done = 0;
    Ads::InterstitialPlayer::ShowInterstitial(scene.runtime, "Gate", [&done] { ++done; });
    EXPECT_EQ(scene.ads->shown, available ? std::vector<std::string>{"Gate"} : std::vector<std::string>{});
    EXPECT_EQ(done, available ? 0 : 1);
    if (available) scene.ads->Close();
    EXPECT_EQ(done, 1);
  }
}

TEST(InterstitialPlayerTest, WithoutMainTheRequestCompletesAtOnce) {
  engine::Runtime runtime;
  int done = 0;
  Ads::InterstitialPlayer::ShowInterstitial(runtime, "LevelFail", [&done] { ++done; });
  Ads::InterstitialPlayer::ShowInterstitial(runtime, "BeforeMainMenu");
  EXPECT_EQ(done, 1);
}

}  // namespace
