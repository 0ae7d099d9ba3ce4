// The invest overlay hides itself 3.2 s after its last showing.

#include "game/track/boards/invest_overlay.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"

namespace {

class InvestOverlayHold : public ::testing::Test {
 protected:
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) runtime.Frame(0.01);
  }

  engine::Runtime runtime;
  InvestOverlay& overlay = runtime.CreateObject("InvestOverlay").AddComponent<InvestOverlay>();
};

TEST_F(InvestOverlayHold, HidesItselfAfterTheHold) {
  overlay.Owner().SetActive(false);
  overlay.Show();
  EXPECT_TRUE(overlay.IsVisible());
  Run(3.1f);
  EXPECT_TRUE(overlay.IsVisible());
  Run(0.2f);
  EXPECT_FALSE(overlay.IsVisible());
}

TEST_F(InvestOverlayHold, ASecondShowingWithinTheHoldRestartsIt) {
  overlay.Show();
  Run(2.0f);
  overlay.Show();  // a second board finished
  Run(1.5f);       // past the first showing's hold
  EXPECT_TRUE(overlay.IsVisible());
  Run(1.6f);
  EXPECT_TRUE(overlay.IsVisible());
  Run(0.2f);
  EXPECT_FALSE(overlay.IsVisible());
}

}  // namespace
