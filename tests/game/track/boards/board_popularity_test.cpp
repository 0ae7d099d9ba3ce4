// The choice board: both sides' bars grow through their series to their drawn
// values, the picked side is reported, a negative side ends at 0.

#include "game/track/boards/board_popularity.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/track/stocks/segment_invest.h"
#include "tests/game/track/boards/board_fixture.h"

namespace boards_test {
namespace {

class ChoiceBoard : public BoardFixture {
 protected:
  // Left is good and right is bad in every test here, whichever of them is picked.
  ChoiceBoard() { segment.SetStocks(good, bad, ChoiceType::Choice); }

  // The copy is placed under the segment that holds the two stocks. Each call also builds a new
  // template.
  BoardPopularity& Board() { return Instantiate(ChoiceTemplate(), &segmentObject); }

  // A bar without at least two points has no height yet and counts as 0.
  static float BarTop(const engine::Ref<engine::LineRenderer>& bar) {
    return bar->positions.size() > 1 ? bar->positions.back().y : 0.0f;
  }

  engine::SceneObject& segmentObject = runtime.CreateObject("Segment");
  SegmentInvest& segment = segmentObject.AddComponent<SegmentInvest>();
  // One range is wholly positive and the other wholly negative, so a result also shows which stock
  // it was drawn for.
  std::shared_ptr<StockData> good = MakeStock("Good Co", 20.0f, 40.0f);
  std::shared_ptr<StockData> bad = MakeStock("Bad Co", -30.0f, -10.0f);
};

TEST_F(ChoiceBoard, GrowsBothBarsToTheirSeriesAndPublishesThePickedSide) {
  const struct { bool pickLeft; } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    results.clear();
    BoardPopularity& board = Board();
    EXPECT_EQ(BarTop(board.leftBar), 0.0f);
    const std::shared_ptr<StockData>& picked = c.pickLeft ? good : bad;
    // Activate takes the picked stock first, not the left one. The left result must still come
    // from good's range when bad is picked, so the sides can't follow the argument order.
    board.Activate(picked, c.pickLeft ? bad : good);
    EXPECT_FALSE(board.leftValue->Owner().ActiveSelf());
    EXPECT_FALSE(board.leftArrow->ActiveSelf());
    EXPECT_GE(board.LeftResult(), 20.0f);
    EXPECT_LE(board.RightResult(), -10.0f);
    EXPECT_EQ(board.Result(), c.pickLeft ? board.LeftResult() : board.RightResult());

    // Drop, delay and half of the one-second graph: labels are now shown on both sides, but only
    // the picked side has its arrow.
    Run(0.2f + 0.05f + 0.5f);
    EXPECT_TRUE(board.leftValue->Owner().ActiveSelf());
    EXPECT_TRUE(board.rightValue->Owner().ActiveSelf());
    EXPECT_EQ(board.leftArrow->ActiveSelf(), c.pickLeft);
    EXPECT_EQ(board.rightArrow->ActiveSelf(), !c.pickLeft);
    // The label rides on its bar's tip.
    const engine::Vec3 tip = board.leftBar->GetTransform().LocalPosition() + board.leftBar->positions.back();
    EXPECT_NEAR(glm::length(board.leftValue->GetTransform().LocalPosition() - tip), 0.0f, 1e-5f);

    // 1.35 seconds have now passed. The bars need 1.25, and 0.07 of slack for hand-overs still
    // fits; the wait before the fly-out keeps the board standing for the checks below.
    Run(0.6f);  // the bars are complete
    EXPECT_NEAR(BarTop(board.leftBar), board.LeftResult() * BoardPopularity::BAR_UNITS_PER_PERCENT, 1e-5f);
    // A negative side ends at 0, the largest value of its series.
    EXPECT_EQ(BarTop(board.rightBar), 0.0f);
    EXPECT_EQ(board.rightValue->text->text, "0");
    // nearbyint rounds halves to even in the default mode, which matches the label's own rounding.
    EXPECT_EQ(board.leftValue->text->text, fmt::format("{}", static_cast<int>(std::nearbyint(board.LeftResult()))));
    BoardChoiceValue& pickedLabel = *(c.pickLeft ? board.leftValue : board.rightValue);
    BoardChoiceValue& otherLabel = *(c.pickLeft ? board.rightValue : board.leftValue);
    EXPECT_TRUE(pickedLabel.pumpAnimation->ActiveSelf());
    EXPECT_FALSE(otherLabel.pumpAnimation->ActiveSelf());

    RunUntilPublished();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stock, picked);
    EXPECT_EQ(results[0].result, board.Result());  // the drawn value, negative for the bad side
    // The board switches itself off but is not removed, so the next case makes its own.
    EXPECT_FALSE(board.Owner().ActiveSelf());
  }
}

TEST_F(ChoiceBoard, WaitsHalfASecondAfterTheBarsBeforeFlyingOut) {
  BoardPopularity& board = Board();
  board.Activate(good, bad);
  // The choice board's timeline has one term more than the bright board's: OUT_DELAY_SECONDS
  // between the end of the bars and the wait before flying out.
  const float expected = Board::DROP_SECONDS + Board::GRAPH_DELAY_SECONDS + board.GraphDuration() +
                         BoardPopularity::OUT_DELAY_SECONDS + Board::OUT_WAIT_SECONDS + Board::OUT_SECONDS;
  // The tolerance works both ways, so skipping the delay fails as well. A board that never
  // publishes returns about 10 seconds and fails too.
  EXPECT_NEAR(RunUntilPublished(), expected, TIMELINE_SLACK);
}

// The label needs only its text mesh, so it is tested without a board. Unlike the change text, it
// has neither sign nor percent sign.
TEST(BoardChoiceValueText, ShowsAPlainIntegerRoundedHalfToEven) {
  engine::Runtime runtime;
  engine::SceneObject& object = runtime.CreateObject("Label");
  BoardChoiceValue& label = object.AddComponent<BoardChoiceValue>();
  label.text = &object.AddComponent<engine::TextMesh>();
  const struct {
    float value;
    const char* text;
  } cases[] = {{12.4f, "12"}, {12.5f, "12"}, {13.5f, "14"}, {0.0f, "0"}, {99.6f, "100"}};
  for (const auto& c : cases) {
    label.SetValue(c.value);
    EXPECT_EQ(label.text->text, c.text) << c.value;
  }
}

}  // namespace
}  // namespace boards_test
