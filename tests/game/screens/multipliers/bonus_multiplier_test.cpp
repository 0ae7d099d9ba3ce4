// The bonus level's tap-timing choice: the factor and the finish path a tap
// picks, and the bonus goal's phases it drives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "tests/game/screens/multipliers/multiplier_fixture.h"

namespace multipliers_test {
namespace {

// Runs the tap-timing block with the test playing the part of the bonus goal. The two sides talk
// through shared values: progress carries the phases both ways, and tapResult carries the chosen
// path out. A full run goes Show, Overview, TapTime, the tap, Walk after a delay, then End, and
// the block is done a little after End. The tap fixes the factor at once, while the path is read
// only after the delay.
class BonusMultiplier : public MultiplierScene {
 protected:
  /// Labels: the side ones "x3" and `sideText`, the forward one "x5"; all inactive.
  GameDoneBonusMultiplier& Make(const std::string& sideText = "x3") {
    engine::SceneObject& root = Object("Bonus Multiplier");
    root.SetActive(false);
    GameDoneBonusMultiplier& bonus = root.AddComponent<GameDoneBonusMultiplier>();
    engine::SceneObject& timing = Object("Tap Timing", &root);
    bonus.tapTiming = engine::Ref<engine::Animator>(&timing.AddComponent<engine::Animator>());
    bonus.needleRotation = engine::Ref<engine::SceneObject>(&Object("Needle", &timing));
    bonus.choiceButton = MakeButton("Tap", root);
    bonus.bonusGoalProgress = progress;
    bonus.bonusGoalTapResult = tapResult;
    bonus.sideMulitpliers = {MakeLabel("Left", sideText, timing), MakeLabel("Right", "x3", timing)};
    bonus.forwardMultipliers = {MakeLabel("Forward", "x5", timing)};
    // A tap counts active labels only, so all start inactive and each test activates the ones it
    // wants.
    for (const auto& label : bonus.sideMulitpliers) label->Owner().SetActive(false);
    bonus.forwardMultipliers[0]->Owner().SetActive(false);
    root.SetActive(true);
    return bonus;
  }

  // Called by the test when it wants to start recording, so phases holds only what is published
  // from then on.
  void RecordProgress() {
    published = progress->Connect(engine::Listener<BonusGoalProgress>::Bind(this, &BonusMultiplier::OnProgress));
  }
  void OnProgress(BonusGoalProgress value) { phases.push_back(value); }

  std::shared_ptr<BonusGoalProgressValue> progress = std::make_shared<BonusGoalProgressValue>();
  std::shared_ptr<PelkoBase::IntValue> tapResult = std::make_shared<PelkoBase::IntValue>();
  std::vector<BonusGoalProgress> phases;
  // Declared last and so destroyed first, before the vector its callback fills.
  engine::ScopedConnection published;
};

TEST_F(BonusMultiplier, TheTapTakesTheFirstActiveLabelSideFirstAndTheNeedlePicksTheSide) {
  struct Case {
    const char* name;
    const char* sideText;
    bool side;
    bool forward;
    float needle;
    int factor;
    int path;
  };
  // With a side label active, needle 10 gives path 0, while 350 and exactly 0 give path 2. Without
  // one the path is 1 wherever the needle stands. A label without digits gives factor 1 but still
  // counts as the active side, so "BIG" keeps path 0.
  const Case cases[] = {
      {"no active label", "x3", false, false, 10.0f, 1, 1},
      {"side, needle at 350", "x3", true, false, 350.0f, 3, 2},
      {"side, needle at 10", "x3", true, false, 10.0f, 3, 0},
      {"side, needle at 0", "x3", true, false, 0.0f, 3, 2},
      {"side before forward", "x3", true, true, 10.0f, 3, 0},
      {"forward only", "x3", false, true, 350.0f, 5, 1},
      {"side without digits", "BIG", true, false, 10.0f, 1, 0},
  };
  for (const Case& c : cases) {
    GameDoneBonusMultiplier& bonus = Make(c.sideText);
    bonus.Show();
    // Set after Show and with no frame run before the tap, so the tap sees exactly this row's
    // labels and needle.
    bonus.sideMulitpliers[0]->Owner().SetActive(c.side);
    bonus.forwardMultipliers[0]->Owner().SetActive(c.forward);
    bonus.needleRotation->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.needle});
    bonus.OnTapTimingClicked();
    EXPECT_TRUE(bonus.HasValue()) << c.name;
    EXPECT_EQ(bonus.Value(), c.factor) << c.name;
    // The path and the Walk phase are published only after WALK_DELAY; the extra 0.05 seconds
    // carries the run past it.
    RunSeconds(GameDoneBonusMultiplier::WALK_DELAY + 0.05f);
    EXPECT_EQ(tapResult->Value(), c.path) << c.name;
    EXPECT_EQ(progress->Value(), BonusGoalProgress::Walk) << c.name;
    // Each row builds another block on the same progress value, so the old one must stop listening
    // before the next row publishes phases.
    bonus.Hide();
  }
}

TEST_F(BonusMultiplier, ItRunsThePhasesTheBonusGoalPublishesAndIsDoneAfterTheWalk) {
  GameDoneBonusMultiplier& bonus = Make();
  // Starts from End, so the Start expected below can only have come from Show.
  progress->Set(BonusGoalProgress::End);
  RecordProgress();
  bonus.Show();
  EXPECT_EQ(progress->Value(), BonusGoalProgress::Start);  // stored without a notification
  EXPECT_TRUE(phases.empty());
  EXPECT_FALSE(bonus.tapTiming->Owner().ActiveSelf());
  runtime->Frame(FRAME);
  EXPECT_EQ(phases, std::vector<BonusGoalProgress>{BonusGoalProgress::Overview});

  // Disabled first, so the Enabled check below proves that the TapTime phase switches the animator
  // on again.
  bonus.tapTiming->SetEnabled(false);
  progress->SetAndInvoke(BonusGoalProgress::TapTime);  // the goal's overview is over
  EXPECT_TRUE(bonus.tapTiming->Owner().ActiveSelf());
  EXPECT_TRUE(bonus.tapTiming->Enabled());
  EXPECT_TRUE(bonus.choiceButton->interactable);
  RunSeconds(1.0f);
  EXPECT_FALSE(bonus.HasValue());

  // The active label is the one named Right, yet needle 20 leads to LEFT_PATH: the label gives the
  // factor and the needle alone the side.
  bonus.sideMulitpliers[1]->Owner().SetActive(true);
  bonus.needleRotation->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
  bonus.choiceButton->Click();
  EXPECT_TRUE(bonus.HasValue());
  EXPECT_EQ(bonus.Value(), 3);
  EXPECT_FALSE(bonus.tapTiming->Enabled());
  EXPECT_FALSE(bonus.choiceButton->interactable);
  // Together with the 0.15 seconds below this brackets the delay: at 0.7 seconds the tap screen is
  // still up, at 0.85 the walk has begun.
  RunSeconds(0.7f);
  EXPECT_EQ(phases.back(), BonusGoalProgress::TapTime);
  EXPECT_TRUE(bonus.tapTiming->Owner().ActiveSelf());
  RunSeconds(0.15f);
  EXPECT_EQ(phases.back(), BonusGoalProgress::Walk);
  EXPECT_EQ(tapResult->Value(), GameDoneBonusMultiplier::LEFT_PATH);
  EXPECT_FALSE(bonus.tapTiming->Owner().ActiveSelf());

  RunSeconds(2.0f);  // the runner walks its path
  // The walk has no time limit of its own here; the block waits for the goal to publish End.
  EXPECT_FALSE(bonus.Done());
  progress->SetAndInvoke(BonusGoalProgress::End);
  // The end has a short delay too: not done 0.3 seconds after End, done by 0.45.
  RunSeconds(0.3f);
  EXPECT_FALSE(bonus.Done());
  RunSeconds(0.15f);
  EXPECT_TRUE(bonus.Done());
  EXPECT_EQ(bonus.Value(), 3);
}

TEST_F(BonusMultiplier, AfterHideThePhasesNoLongerReachIt) {
  GameDoneBonusMultiplier& bonus = Make();
  bonus.Show();
  runtime->Frame(FRAME);
  bonus.Hide();
  EXPECT_FALSE(bonus.Owner().ActiveSelf());
  // The timing object was already inactive after Show, so its staying inactive shows that this
  // phase was not handled.
  progress->SetAndInvoke(BonusGoalProgress::TapTime);
  EXPECT_FALSE(bonus.tapTiming->Owner().ActiveSelf());
}

}  // namespace
}  // namespace multipliers_test
