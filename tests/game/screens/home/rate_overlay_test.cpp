// The rating prompt: the review request and the rate button meet in either
// order; a failed request leaves only "LATER".

#include "game/screens/home/rate_overlay.h"

#include <gtest/gtest.h>

#include "engine/device/store_review.h"
#include "game/framework/ui/ui_manager.h"
#include "tests/game/screens/home/home_fixture.h"

namespace {

// Shows the rating prompt over the home screen and checks the saved flag, the launch count and
// whether the prompt is still open. The request starts with the prompt and completes during later
// frames, so running time before or after the tap decides which comes first. Outcomes are set
// before ShowPrompt, as the request is already under way when it returns.
class RatePrompt : public home_test::HomeTest {
 protected:
  RateOverlay& ShowPrompt() {
    EnterHome(2);
    RateOverlay* rate = PelkoBase::UiManager::Instance()->ShowOverlay<RateOverlay>();
    EXPECT_NE(rate, nullptr);
    return *rate;
  }
  bool Rated() { return Save().SaveData().gameRated; }

  engine::StoreReview& review() { return engine::StoreReview::Of(runtime); }
};

TEST_F(RatePrompt, ATapAfterTheRequestLaunchesTheReview) {
  RateOverlay& rate = ShowPrompt();
  RunSeconds(0.1f);  // the request has completed
  EXPECT_FALSE(Rated());
  rate.rateButton->Click();
  RunSeconds(0.1f);
  EXPECT_TRUE(Rated());
  EXPECT_EQ(review().LaunchedCount(), 1);
  EXPECT_FALSE(rate.IsVisible());
}

TEST_F(RatePrompt, ATapBeforeTheRequestWaitsForIt) {
  RateOverlay& rate = ShowPrompt();
  rate.rateButton->Click();  // the request is still on its way
  EXPECT_FALSE(Rated());
  RunSeconds(0.1f);
  EXPECT_TRUE(Rated());
  EXPECT_EQ(review().LaunchedCount(), 1);
  EXPECT_FALSE(rate.IsVisible());
}

TEST_F(RatePrompt, AFailedRequestLeavesOnlyLater) {
  review().SetOutcomes({.requestSucceeds = false, .launchSucceeds = true});
  RateOverlay& rate = ShowPrompt();
  rate.rateButton->Click();
  // Well past the 0.1 seconds in which a request completes elsewhere, so the prompt is open
  // because of the failure and not because it is still waiting.
  RunSeconds(0.5f);
  EXPECT_FALSE(Rated());
  EXPECT_EQ(review().LaunchedCount(), 0);
  EXPECT_TRUE(rate.IsVisible());
  rate.laterButton->Click();
  EXPECT_FALSE(rate.IsVisible());
}

TEST_F(RatePrompt, AFailedLaunchStillClosesThePrompt) {
  review().SetOutcomes({.requestSucceeds = true, .launchSucceeds = false});
  RateOverlay& rate = ShowPrompt();
  rate.rateButton->Click();
  RunSeconds(0.1f);
  // A failed launch still counts as rated; a failed request does not.
  EXPECT_TRUE(Rated());
  EXPECT_FALSE(rate.IsVisible());
}

}  // namespace
