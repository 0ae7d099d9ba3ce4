/*
 * Checks how a pile turns a wealth into a number of stacked bills, places them, steps them in and
 * out over time and draws them. SetMoney jumps to the new count at once, while UpdateOnChange
 * leaves the count to later frames, so RunFrames comes before the count is read. The worths, the
 * bill template and the effects live in the fixture's shared variables, and a test that alters
 * them does so before MakePile. Effects(true) counts the bursts for gains and Effects(false) those
 * for losses. Drawing is checked a frame after a change, once the merged parts have been filled.
 */
#include "game/player/pile/money_pile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "game/player/pile/money_effect.h"
#include "game/player/pile/money_player.h"
#include "tests/game/player/pile/pile_fixture.h"
#include "tests/support/log_capture.h"

namespace pile_test {
namespace {

using engine::Vec3;

// Compares each component with a tolerance of 1e-5, since the positions are products of float
// spacings and scales that need not match to the last bit.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// ---- Counting -------------------------------------------------------------------------

struct CountCase {
  std::vector<float> worths;
  float wealth;
  int bills;
};

// Bills are taken from the bottom until the wealth left is under half the next worth. With worths
// 1, 2, 5, 5, a wealth of 5.5 pays for 1 and 2 and leaves 2.5, exactly half of 5, so a third bill
// counts; 5.4 leaves 2.4 and stops at two. At 18 the bills are 1 + 2 + 5 + 5 + 5, five in all.
// Zero and negative wealth give no bills.
TEST_F(PileTest, BillCountFollowsTheWorthsAndCountsAHalfBill) {
  const CountCase cases[] = {
      {{1, 1}, 0.0f, 0},       {{1, 1}, -3.0f, 0},      {{1, 1}, 1.4f, 1},       {{1, 1}, 1.5f, 2},
      {{1, 1}, 9.6f, 10},  // beyond the last key every bill is worth the last worth
      {{1, 2, 5, 5}, 3.0f, 2}, {{1, 2, 5, 5}, 5.5f, 3}, {{1, 2, 5, 5}, 5.4f, 2}, {{1, 2, 5, 5}, 18.0f, 5},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "wealth " << c.wealth << ", " << c.worths.size() << " worths");
    variables->moneyStack.indexToValue = Worths(c.worths);
    MoneyPile& pile = MakePile();
    EXPECT_EQ(pile.GetCount(c.wealth), c.bills);
  }
}

TEST_F(PileTest, LayoutFillsColumnsThenRowsThenLayersScaledByTheBillAndMoneyScale) {
  struct LayoutCase {
    float moneyScale;
    Vec3 templateScale;
    int index;
    Vec3 position;
  };
  // Two columns by two rows; spacing (1, 0.1, 1) times template scale times moneyScale.
  const LayoutCase cases[] = {
      {1.0f, {1, 1, 1}, 0, {-0.5f, 0.0f, -0.5f}}, {1.0f, {1, 1, 1}, 1, {0.5f, 0.0f, -0.5f}},
      {1.0f, {1, 1, 1}, 2, {-0.5f, 0.0f, -1.5f}}, {1.0f, {1, 1, 1}, 3, {0.5f, 0.0f, -1.5f}},
      {1.0f, {1, 1, 1}, 4, {-0.5f, 0.1f, -0.5f}}, {1.0f, {1, 1, 1}, 9, {0.5f, 0.2f, -0.5f}},
      {2.0f, {1, 1, 1}, 5, {1.0f, 0.2f, -1.0f}},  {1.0f, {2, 3, 1}, 6, {-1.0f, 0.3f, -1.5f}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << ", scale " << c.moneyScale);
    variables->moneyStack.money->GetTransform().SetLocalScale(c.templateScale);
    MoneyPile& pile = MakePile([&](MoneyPile& p) {
      p.layerSize = {2, 2};
      p.moneySize = {1.0f, 0.1f, 1.0f};
      p.moneyScale = c.moneyScale;
    });
    // Twelve bills fill three layers of four, so each index in the table, up to 9, has a bill
    // whose transform can be compared with the computed place.
    pile.SetMoney(12.0f);
    ExpectNear(pile.GetLocalPosition(c.index), c.position);
    ExpectNear(pile.Bill(c.index)->GetTransform().LocalPosition(), c.position);
  }
}

// ---- Wealth changes -------------------------------------------------------------------

TEST_F(PileTest, SetMoneyShowsTheBillsAtOnceWithThreeBurstsAtTheTop) {
  MoneyPile& pile = MakePile();
  // Raising the pile tells a world height from a local one: the top must include these 2 units.
  pile.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
  pile.SetMoney(7.0f);
  EXPECT_EQ(pile.Count(), 7);
  EXPECT_FALSE(pile.IsStacking());
  EXPECT_EQ(Effects(true), 3);
  EXPECT_EQ(Effects(false), 0);
  EXPECT_NEAR(pile.GetGlobalTop().y, 2.0f + 7 * pile.MoneySize().y, 1e-5f);
  // The pool may hold more bills than are shown, so the loop covers the created ones and expects
  // those from index 7 up to be switched off.
  for (int i = 0; i < pile.CreatedCount(); ++i) EXPECT_EQ(pile.Bill(i)->Owner().ActiveSelf(), i < 7) << i;

  pile.SetMoney(0.0f);
  EXPECT_EQ(pile.Count(), 0);
  EXPECT_EQ(Effects(true), 3);  // an empty pile has no top to burst from
  EXPECT_NEAR(pile.GetGlobalTop().y, 2.0f, 1e-5f);
}

TEST_F(PileTest, NormalStepsOneBillPerIntervalAndFastTwoPerFrame) {
  MoneyPile& pile = MakePile();
  pile.UpdateOnChange(6.0f, UpdateMethod::Normal);
  EXPECT_TRUE(pile.IsStacking());
  std::vector<double> stepTimes;
  // Ends as soon as the pile has caught up. The 60 frames, one second, are a cap against the
  // roughly 0.6 s that six steps take.
  for (int frame = 0; frame < 60 && pile.IsStacking(); ++frame) {
    const int before = pile.Count();
    runtime.RunFrames(1);
    ASSERT_LE(pile.Count() - before, 1);
    if (pile.Count() != before) stepTimes.push_back(runtime.GetClock().Time());
  }
  ASSERT_EQ(stepTimes.size(), 6u);
  // The gap is bounded from below alone, because a step falls on a frame and may come a little
  // late; 1e-6 allows for rounding.
  for (std::size_t i = 1; i < stepTimes.size(); ++i) EXPECT_GT(stepTimes[i] - stepTimes[i - 1], 0.1 - 1e-6);
  EXPECT_EQ(Effects(true), 6);  // one burst per bill shown

  // Going from 6 bills to 1 at two per frame gives 4, 2 and then 1: the last step is cut to a
  // single bill instead of overshooting. Five hidden bills give five loss bursts.
  pile.UpdateOnChange(1.0f, UpdateMethod::Fast);
  runtime.RunFrames(1);
  EXPECT_EQ(pile.Count(), 4);
  runtime.RunFrames(2);
  EXPECT_EQ(pile.Count(), 1);
  EXPECT_EQ(Effects(false), 5);
}

TEST_F(PileTest, AChangeTooSmallForABillStillShowsItsEffectAndTheSameWealthCountsAsALoss) {
  MoneyPile& pile = MakePile();
  pile.SetMoney(5.0f);
  const int bursts = Effects(true);
  // 5.2 and 4.9 both still count as five bills, the latter because its last 0.9 is over half a
  // bill. The pile has nothing to step, yet the direction of the change in wealth picks an effect.
  pile.UpdateOnChange(5.2f, UpdateMethod::Normal);
  EXPECT_EQ(Effects(true), bursts + 1);
  pile.UpdateOnChange(4.9f, UpdateMethod::Normal);
  EXPECT_EQ(Effects(false), 1);
  // An equal wealth is not an increase, so it plays the loss effect again.
  pile.UpdateOnChange(4.9f, UpdateMethod::Normal);
  EXPECT_EQ(Effects(false), 2);
  EXPECT_FALSE(pile.IsStacking());
}

TEST_F(PileTest, StackWealthIsTheWealthWhenSettledAndTheShownBillsWhileStacking) {
  variables->moneyStack.indexToValue = Worths({1, 2, 5, 5});
  MoneyPile& pile = MakePile();
  // 3.4 pays for the bills worth 1 and 2, and the 0.4 left is under half of 5. Once settled, the
  // pile reports the full 3.4 and not the 3.0 its bills are worth.
  pile.SetMoney(3.4f);
  EXPECT_FLOAT_EQ(pile.GetStackWealth(), 3.4f);
  pile.UpdateOnChange(30.0f, UpdateMethod::Normal);
  EXPECT_FLOAT_EQ(pile.GetStackWealth(), 3.0f);  // bills 0 and 1 shown
  // Eight frames are about 0.13 s, past one interval but short of two. The third bill adds 5 to
  // the 3.0 shown before.
  runtime.RunFrames(8);                          // one more bill after the 0.1 s interval
  EXPECT_EQ(pile.Count(), 3);
  EXPECT_FLOAT_EQ(pile.GetStackWealth(), 8.0f);
}

TEST_F(PileTest, AGrowingLagShortensTheIntervalWhichOnlyLengthensOnceCaughtUp) {
  // Interval 0.3 s for a lag of 1 falling to 0.05 s for a lag of 10.
  variables->moneyStack.diffToStackSpeed = engine::AnimationCurve({{1, 0.3f, 0, 0}, {10, 0.05f, 0, 0}});
  MoneyPile& pile = MakePile();
  pile.UpdateOnChange(1.0f, UpdateMethod::Normal);
  // No frame runs between the two calls, so no bill is shown yet and the lag is the full 10, not
  // 9.
  pile.UpdateOnChange(10.0f, UpdateMethod::Normal);  // lag 10 while stacking: the interval shortens
  runtime.RunFrames(30);                             // half a second: about ten 0.05 s steps
  EXPECT_GE(pile.Count(), 6);                        // the 0.3 s interval of the first change would have shown 1
}

TEST_F(PileTest, GoalLossDropsTheTopBillSilentlyAndCountDownEmptiesThePileOverItsDuration) {
  MoneyPile& pile = MakePile();
  pile.SetMoney(10.0f);
  const int bursts = Effects(true);
  // The count falls inside the call, without a frame being run, so the pile is settled again
  // straight away.
  pile.LoseGoalMoney();
  EXPECT_EQ(pile.Count(), 9);
  EXPECT_FALSE(pile.IsStacking());
  EXPECT_FALSE(pile.Bill(9)->Owner().ActiveSelf());
  EXPECT_EQ(Effects(false), 0);

  pile.CountDown(1.0f);
  // Half of the one-second duration has passed here, so the pile must be partly emptied; the 40
  // frames further down carry it past the end. IsStacking stays false meanwhile, so it cannot tell
  // a caller that a count down is running.
  runtime.RunFrames(30);
  EXPECT_GT(pile.Count(), 0);
  EXPECT_LT(pile.Count(), 9);
  EXPECT_FALSE(pile.IsStacking());
  runtime.RunFrames(40);
  EXPECT_EQ(pile.Count(), 0);
  for (int i = 0; i < pile.CreatedCount(); ++i) EXPECT_FALSE(pile.Bill(i)->Owner().ActiveSelf());
  EXPECT_EQ(Effects(true), bursts);

  pile.LoseGoalMoney();  // an empty pile has nothing to drop
  EXPECT_EQ(pile.Count(), 0);
}

// ---- Faulty tuning ------------------------------------------------------------------------

TEST_F(PileTest, MissingOrNonPositiveWorthsAreRepairedWithAWarning) {
  struct WorthCase {
    const char* name;
    engine::AnimationCurve curve;
    std::vector<float> repaired;
    const char* warning;
  };
  // The list holds the worths below the last key, so the last value passed in drops out unless it
  // is the sole key. A worth that is not positive takes the repaired one before it, and a bad
  // first worth becomes 1: 2, 0, -3 turns into 2, 2, 2 and 0, 3 into 1, 3.
  const WorthCase cases[] = {
      {"a zero and a negative worth", Worths({2, 0, -3, 4}), {2, 2, 2}, "2 bill worth(s) not positive"},
      {"a zero first worth", Worths({0, 3, 3}), {1, 3}, "1 bill worth(s) not positive"},
      {"a single key at 0", Worths({5}), {5}, nullptr},
      {"no keys", engine::AnimationCurve(), {1}, "no bill worths"},
  };
  for (const WorthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines logged by earlier cases must go before the pile is made, or the warning count would
    // include them.
    test_support::ClearLog();
    variables->moneyStack.indexToValue = c.curve;
    MoneyPile& pile = MakePile();
    EXPECT_EQ(pile.BillWorths(), c.repaired);
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, c.warning));
    }
    EXPECT_GT(pile.GetCount(20.0f), 0);  // ends, and never reads past the list
  }
}

TEST_F(PileTest, TheBillCountStopsAtTheCapWithOneWarning) {
  MoneyPile& pile = MakePile([](MoneyPile& p) { p.maxBillCount = 50; });
  EXPECT_EQ(pile.GetCount(1.0e9f), 50);
  pile.SetMoney(1.0e9f);
  EXPECT_EQ(pile.Count(), 50);
  EXPECT_EQ(pile.CreatedCount(), 50);
  // GetCount and SetMoney have both run into the cap by now, yet the warning appears once for the
  // two calls.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "more than 50 bills"), 1);
}

// ---- Pooling and merging ------------------------------------------------------------------

TEST_F(PileTest, SteadyPlayReusesThePooledBillsEffectsAndMergeParts) {
  // Effects that switch themselves off soon after they are spawned, as the authored ones do.
  variables->moneyStack.fxMoneyPickup->AddComponent<MoneyEffect>().lifetime = 0.05f;
  variables->moneyStack.fxMoneyLoose->AddComponent<MoneyEffect>().lifetime = 0.05f;
  MoneyPile& pile = MakePile([](MoneyPile& p) { p.preallocatedBills = 40; });
  pile.SetMoney(30.0f);
  runtime.RunFrames(1);
  EXPECT_EQ(pile.CreatedCount(), 40);

  // Twenty frames cover the longest trip: 38 down to 2 is 36 bills, or 18 frames at two per frame.
  // Even rounds shrink the pile and odd ones refill it, so an even number of rounds ends at 38
  // bills, within the 40 preallocated.
  auto churn = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      pile.UpdateOnChange(round % 2 == 0 ? 2.0f : 38.0f, UpdateMethod::Fast);
      runtime.RunFrames(20);
    }
  };
  churn(2);  // one trip down and up makes every effect copy the stream needs
  // These counts are the baseline after the warm-up: growth in the later rounds would mean that
  // something is created anew instead of being reused.
  const int created = pile.CreatedCount();
  const std::size_t children = pile.Owner().ChildCount();
  const std::size_t parts = pile.PartBatches().size();
  const int effects = pile.EffectCount();
  EXPECT_LT(effects, 30);  // far fewer copies than the bills shown and hidden

  churn(6);
  EXPECT_EQ(pile.Count(), 38);
  EXPECT_EQ(pile.CreatedCount(), created);
  EXPECT_EQ(pile.Owner().ChildCount(), children);
  EXPECT_EQ(pile.PartBatches().size(), parts);
  EXPECT_EQ(pile.EffectCount(), effects);
}

// The number of parts is bills / 20 + 1 in whole numbers, so a part that is just full already has
// an empty, disabled one after it: 20 bills give 2 parts. 45 bills give 3, holding 20, 20 and 5.
TEST_F(PileTest, MergedPartsHoldUpToTheBufferSizeAndOnlyPartsWithBillsDraw) {
  struct MergeCase {
    float wealth;
    int parts;
    std::vector<bool> drawn;
    std::vector<std::size_t> bills;
  };
  const MergeCase cases[] = {
      {20.0f, 2, {true, false}, {20, 0}},
      {21.0f, 2, {true, true}, {20, 1}},
      {45.0f, 3, {true, true, true}, {20, 20, 5}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "wealth " << c.wealth);
    MoneyPile& pile = MakePile();
    pile.SetMoney(c.wealth);
    runtime.RunFrames(1);
    EXPECT_EQ(pile.GetPilePartsCount(), c.parts);
    const auto batches = pile.PartBatches();
    ASSERT_EQ(batches.size(), static_cast<std::size_t>(c.parts));
    for (std::size_t k = 0; k < batches.size(); ++k) {
      EXPECT_EQ(batches[k]->Enabled(), c.drawn[k]) << "part " << k;
      if (c.drawn[k]) {
        EXPECT_EQ(batches[k]->mesh, box) << "part " << k;
        EXPECT_EQ(batches[k]->Count(), c.bills[k]) << "part " << k;
      }
    }
    // A bill drawn by a part must not draw itself as well, or it would appear twice.
    for (int i = 0; i < pile.Count(); ++i) EXPECT_FALSE(pile.Bill(i)->meshRenderer->Enabled()) << i;

    pile.SetMoney(0.0f);
    runtime.RunFrames(1);
    // The pointers were taken while the pile still had bills, so this relies on the parts being
    // kept and switched off when it empties, not destroyed.
    for (engine::MeshBatch* batch : batches) EXPECT_FALSE(batch->Owner().ActiveSelf());
  }
}

TEST_F(PileTest, WithoutMergingEachBillDrawsItself) {
  MoneyPile& pile = MakePile([](MoneyPile& p) { p.combineMonies = false; });
  pile.SetMoney(5.0f);
  runtime.RunFrames(1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(pile.Bill(i)->meshRenderer->Enabled()) << i;
  EXPECT_TRUE(pile.PartBatches().empty());
}

TEST_F(PileTest, ThePartsDrawEachShownBillWhereItStandsAsItSways) {
  // A small buffer spreads the ten bills over parts of 4, 4 and 2. The shifted and turned pile
  // makes a parent transform that is left out or applied twice show up as a wrong place.
  MoneyPile& pile = MakePile([](MoneyPile& p) { p.pilePartBufferSize = 4; });
  pile.GetTransform().SetLocalPose({3.0f, 1.0f, 0.0f}, engine::EulerDegrees({0.0f, 90.0f, 0.0f}));
  pile.SetMoney(10.0f);
  runtime.RunFrames(1);
  pile.SetLastPlayerMove(2.0f);
  runtime.RunFrames(1);
  const auto batches = pile.PartBatches();
  ASSERT_EQ(batches.size(), 3u);
  for (int i = 0; i < pile.Count(); ++i) {
    SCOPED_TRACE(testing::Message() << "bill " << i);
    // Bill i sits in part i / 4 at slot i % 4, so bill 9 is in part 2, slot 1.
    const engine::MeshBatch& part = *batches[static_cast<std::size_t>(i / 4)];
    ASSERT_LT(static_cast<std::size_t>(i % 4), part.Count());
    // Drawn at the part's place times the bill's transform: the bill's own place in the world.
    const engine::Mat4 drawn = part.GetTransform().LocalToWorld() * part.Transforms()[static_cast<std::size_t>(i % 4)];
    // Column 3 of the matrix is its translation, so places are compared here but not rotation or
    // scale.
    ExpectNear(Vec3(drawn[3]), pile.Bill(i)->GetTransform().Position());
  }
  EXPECT_LT(pile.Bill(9)->GetTransform().LocalPosition().x, 0.0f);  // the pile did sway
}

TEST_F(PileTest, ASidewaysMoveBendsThePileWhichStraightensFromTheBottom) {
  MoneyPile& pile = MakePile();
  pile.SetMoney(6.0f);
  runtime.RunFrames(1);
  pile.SetLastPlayerMove(2.0f);
  runtime.RunFrames(1);
  // One frame uses the move up, so a caller has to set it again for each frame in which the pile
  // should be pushed.
  EXPECT_FLOAT_EQ(pile.LastPlayerMove(), 0.0f);
  // The bottom bill is measured from the straight position at 0, so it may move at most 0.6 and
  // the sixth bill at most 3.6.
  float below = 0.0f;
  for (int i = 0; i < 6; ++i) {
    const float x = pile.Bill(i)->GetTransform().LocalPosition().x;
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_LE(x, 0.0f);          // pushed against the move
    EXPECT_GE(x, below - 0.6f);  // never further than one push past the bill below
    below = x;
  }
  runtime.RunFrames(30);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(pile.Bill(i)->GetTransform().LocalPosition().x, 0.0f, 1e-3f) << i;
}

}  // namespace
}  // namespace pile_test
