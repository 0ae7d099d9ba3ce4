// The end-of-level collectible step: the bar and its buttons by level, the
// claim behind the "Collectible" video (watched, failed, not ready), declining,
// and that the unlock is on disk at once.

#include "game/screens/collectibles/game_done_collectibles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/screens/collectibles/collectibles_fixture.h"

namespace collectibles_test {
namespace {

// Includes the pause after a partial fill, so the same time serves full and partial bars; the two
// extra frames are slack for phases that end between frames.
constexpr float STEP_TIME = GameDoneCollectibles::BEFORE_FILL + GameDoneCollectibles::FILL +
                            GameDoneCollectibles::AFTER_PARTIAL_FILL + 2 * FRAME;

// Wires the step under an inactive root and activates it once its fields are set. A test sets the
// level, starts the flow and lets time pass; the step then waits, with IsDone() false, until a
// button is pressed or a claimed video is answered.
class CollectibleStep : public CollectibleScene {
 protected:
  CollectibleStep() {
    engine::SceneObject& root = Object("Collectibles");
    root.SetActive(false);
    step = &root.AddComponent<GameDoneCollectibles>();
    engine::Text& label = Object("Percent", &root).AddComponent<engine::Text>();
    step->fillPercent = engine::Ref<engine::Text>(&label);
    engine::Image& bar = Object("Fill", &root).AddComponent<engine::Image>();
    step->fill = engine::Ref<engine::Image>(&bar);
    step->claimBtn = MakeButton("Claim", root);
    step->nothanksBtn = MakeButton("No Thanks", root);
    step->continueBtn = MakeButton("Continue", root);
    // Pair 0 has no display, so collectibles[i] belongs to pair i + 1; DisplaysShown() adds that 1
    // back.
    for (int pair = 1; pair < pairs; ++pair) {
      engine::SceneObject& display = Object("Pair " + std::to_string(pair), &root);
      // The first name is the default state, so a display starts in "Locked".
      step->collectibles.emplace_back(&MakeAnimator(display, {"Locked", "unlock"}));
    }
    root.SetActive(true);
  }

  /// Plays the step for the level just played until its bar has filled.
  void Run(int level) {
    // The level must be set before RunFlow(), which puts the bar at its starting percentage right
    // away.
    manager->SetLevel(level);
    step->RunFlow();
    RunSeconds(STEP_TIME);
  }

  static bool Shown(const engine::Ref<engine::Button>& button) { return button->Owner().ActiveInHierarchy(); }
  std::string Label() const { return step->fillPercent->text; }
  /// The pair displays shown, by pair index.
  std::vector<int> DisplaysShown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < step->collectibles.size(); ++i) {
      if (step->collectibles[i]->Owner().ActiveSelf()) shown.push_back(static_cast<int>(i) + 1);
    }
    return shown;
  }

  GameDoneCollectibles* step = nullptr;
};

TEST_F(CollectibleStep, TheBarFillsFromTheLevelBeforeAndOffersTheClaimWhenFull) {
  // Levels 1 to 3 fill the bar in thirds, later ones in fifths: level 8 is the fifth after level
  // 3, so it goes from 80% to 100%.
  const struct {
    int level;
    const char* before;
    const char* after;
    float fill;
    bool full;
  } cases[] = {
      {1, "0%", "33%", 1.0f / 3.0f, false}, {2, "33%", "67%", 2.0f / 3.0f, false}, {3, "67%", "100%", 1.0f, true},
      {4, "0%", "20%", 0.2f, false},        {8, "80%", "100%", 1.0f, true},        {9, "0%", "20%", 0.2f, false},
      {13, "80%", "100%", 1.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    manager->SetLevel(c.level);
    // The same step is started again for each level with no button pressed in between, so
    // RunFlow() must also hide the buttons left from the run before.
    step->RunFlow();
    EXPECT_EQ(Label(), c.before);
    EXPECT_FALSE(Shown(step->claimBtn) || Shown(step->nothanksBtn) || Shown(step->continueBtn));
    // Stops two frames short of the end of the wait. The second run adds those frames back, so the
    // two together last exactly STEP_TIME.
    RunSeconds(GameDoneCollectibles::BEFORE_FILL - 2 * FRAME);
    EXPECT_EQ(Label(), c.before) << "the bar waits before it fills";
    RunSeconds(STEP_TIME - GameDoneCollectibles::BEFORE_FILL + 2 * FRAME);
    EXPECT_EQ(Label(), c.after);
    EXPECT_NEAR(step->fill->fillAmount, c.fill, 1e-4f);
    EXPECT_EQ(Shown(step->claimBtn), c.full);
    EXPECT_EQ(Shown(step->nothanksBtn), c.full);
    EXPECT_EQ(Shown(step->continueBtn), !c.full);
    EXPECT_FALSE(step->IsDone());
  }
  // One entry for each full bar, at levels 3, 8 and 13; partial bars suggest no video.
  EXPECT_EQ(ads.suggested, (std::vector<std::string>{"Collectible", "Collectible", "Collectible"}));
}

TEST_F(CollectibleStep, ContinueEndsAStepWhoseBarIsNotFull) {
  Run(2);
  step->continueBtn->Click();
  EXPECT_TRUE(step->IsDone());
  EXPECT_EQ(manager->UnlockingIndex(), 1) << "nothing was offered";
}

TEST_F(CollectibleStep, OnlyThePairBeingUnlockedIsDisplayed) {
  Run(3);
  EXPECT_EQ(DisplaysShown(), std::vector<int>{1});
  // Declining moves UnlockingIndex() from 1 to 2, which is why level 8 then displays pair 2.
  step->nothanksBtn->Click();
  Run(8);
  EXPECT_EQ(DisplaysShown(), std::vector<int>{2});
}

TEST_F(CollectibleStep, WithoutAReadyVideoTheClaimCannotBePressedAndOnlyNoThanksEndsTheStep) {
  // Set before the run, because the claim's state is settled when the full bar offers it.
  ads.rewardedReady = false;
  Run(3);
  ASSERT_TRUE(Shown(step->claimBtn));
  EXPECT_FALSE(step->claimBtn->IsInteractable());
  EXPECT_TRUE(ads.suggested.empty());
  EXPECT_FALSE(step->IsDone());
  step->nothanksBtn->Click();
  EXPECT_TRUE(step->IsDone());
  EXPECT_TRUE(ads.shown.empty());
  // Declined: the pair stays discovered and locked, the next one is chosen.
  EXPECT_TRUE(manager->IsCollectiblePairDiscovered(1));
  EXPECT_FALSE(manager->IsPositiveCollectibleUnlocked(1) || manager->IsNegativeCollectibleUnlocked(1));
  EXPECT_EQ(manager->UnlockingIndex(), 2);
}

TEST_F(CollectibleStep, AWatchedVideoUnlocksThePairOnBothSidesPutsItInUseAndWritesTheSave) {
  Run(3);
  ASSERT_TRUE(step->claimBtn->IsInteractable());
  step->claimBtn->Click();
  EXPECT_EQ(ads.shown, std::vector<std::string>{"Collectible"});
  EXPECT_FALSE(step->IsDone());
  // No frame is played before the checks, so the unlock and the end of the step must both happen
  // within the answer.
  ads.Answer(true);
  EXPECT_TRUE(step->IsDone());
  EXPECT_TRUE(manager->IsUnlocked(1));
  EXPECT_EQ(positive->Value(), 1);
  EXPECT_EQ(negative->Value(), 1);
  EXPECT_EQ(manager->UnlockingIndex(), 2);

  NewRuntime();  // the next launch, without any save in between
  Start();
  EXPECT_TRUE(manager->IsUnlocked(1));
  EXPECT_EQ(positive->Value(), 1);
  EXPECT_EQ(negative->Value(), 1);
  EXPECT_EQ(manager->UnlockingIndex(), 2);
}

// Unlike in the shop, where a failed video changes nothing, here the offer is used up: pair 1
// stays locked but counts as discovered, and the index moves on to 2.
TEST_F(CollectibleStep, AFailedVideoCountsAsDeclining) {
  Run(3);
  step->claimBtn->Click();
  ads.Answer(false);
  EXPECT_TRUE(step->IsDone());
  EXPECT_FALSE(manager->IsPositiveCollectibleUnlocked(1) || manager->IsNegativeCollectibleUnlocked(1));
  EXPECT_TRUE(manager->IsCollectiblePairDiscovered(1));
  EXPECT_EQ(manager->UnlockingIndex(), 2);
  EXPECT_EQ(positive->Value(), 0);
}

// Declining and a watched video each move on to the next pair. If both could happen for one offer,
// the index would advance twice and pair 2 would be passed over, so both buttons are blocked until
// the answer comes.
TEST_F(CollectibleStep, WhileTheClaimedVideoRunsNoThanksCannotSkipAnotherPair) {
  Run(3);
  step->claimBtn->Click();
  EXPECT_FALSE(step->claimBtn->IsInteractable());
  EXPECT_FALSE(step->nothanksBtn->IsInteractable());
  ads.Answer(true);
  EXPECT_TRUE(manager->IsUnlocked(1));
  EXPECT_FALSE(manager->IsCollectiblePairDiscovered(2)) << "the pair after it was never offered";
}

}  // namespace
}  // namespace collectibles_test
