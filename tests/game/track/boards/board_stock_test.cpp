// The bright board on a fixed step: drop-in, graph, completion, fly-out and
// the one publication of the drawn result.

#include "game/track/boards/board_stock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "tests/game/track/boards/board_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace boards_test {
namespace {

class BrightBoard : public BoardFixture {
 protected:
  // The level is set before the caller activates the board, so that the graph's duration is looked
  // up for the right level.
  BoardStock& Board(int level = 1) {
    BoardStock& board = Instantiate(StockTemplate());
    board.SetLevelNumber(level);
    return board;
  }

  // The two ranges don't overlap, so a drawn result can belong to only one of the stocks.
  std::shared_ptr<StockData> rising = MakeStock("Rising Co", 10.0f, 30.0f);
  std::shared_ptr<StockData> other = MakeStock("Other Co", -20.0f, -5.0f);
};

TEST_F(BrightBoard, HidesItsContentUntilActivatedAndClearsItsLine) {
  BoardStock& board = Board();
  for (const auto& renderer : board.contentRenderers) EXPECT_FALSE(renderer->Enabled());
  // The template's line had two points, so an empty line here shows that the copy cleared it on
  // waking.
  EXPECT_TRUE(board.lineGraph->positions.empty());
  board.Activate(rising, other);
  for (const auto& renderer : board.contentRenderers) EXPECT_TRUE(renderer->Enabled());
  EXPECT_EQ(board.companyName->text, "Rising Co");
  EXPECT_EQ(board.OtherStock(), other);
  // The arrow is not among contentRenderers: activation leaves it hidden, and it appears once the
  // graph runs.
  EXPECT_FALSE(board.arrow->Enabled());
  EXPECT_FALSE(board.result->Owner().ActiveSelf());
}

// Walks through the timeline with checks at 0.1 seconds, 0.22 seconds and halfway through the
// graph, then lets the board finish. Two levels show that only the graph's part of the time
// changes.
TEST_F(BrightBoard, PlaysDropInGraphAndFlyOutThenPublishesOnceAndSwitchesOff) {
  const struct {
    int level;
    float graphSeconds;
  } cases[] = {{1, 1.0f}, {10, 2.0f}};
  for (const auto& c : cases) {
    results.clear();
    BoardStock& board = Board(c.level);
    EXPECT_FLOAT_EQ(board.GraphDuration(), c.graphSeconds);
    board.Activate(rising, other);
    engine::Transform& content = board.content->GetTransform();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, Board::DROP_HEIGHT);
    Run(0.1f);
    EXPECT_GT(content.LocalPosition().y, 0.0f);
    EXPECT_LT(content.LocalPosition().y, Board::DROP_HEIGHT);
    // 0.22 seconds in total, two frames past the 0.2 second drop, so that the content has landed.
    Run(0.12f);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 0.0f);

    // Halfway through the graph the line is partly drawn and the board still stands.
    Run(0.05f + c.graphSeconds / 2.0f);
    const std::size_t drawn = board.lineGraph->positions.size();
    EXPECT_GT(drawn, 1u);
    EXPECT_LT(drawn, board.GraphPoints().size() + 1);
    // The drop moves the content, while the fly-out moves the whole board through the positioner's
    // motion offset. A zero offset therefore means that the fly-out has not begun.
    EXPECT_EQ(board.Positioner()->MotionOffset(), engine::Vec2(0.0f));

    const float expected = Board::DROP_SECONDS + Board::GRAPH_DELAY_SECONDS + c.graphSeconds + Board::OUT_WAIT_SECONDS +
                           Board::OUT_SECONDS;
    // 0.27 is the sum of 0.1, 0.12 and 0.05 seconds already run. With half the graph and the rest,
    // elapsed counts from Activate, as expected does.
    const float elapsed = 0.27f + c.graphSeconds / 2.0f + RunUntilPublished();
    EXPECT_NEAR(elapsed, expected, TIMELINE_SLACK) << "level " << c.level;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stock, rising);
    EXPECT_EQ(results[0].result, board.Result());
    EXPECT_GE(board.Result(), 10.0f);
    EXPECT_LE(board.Result(), 30.0f);
    EXPECT_NEAR(board.Positioner()->MotionOffset().y, Board::OUT_HEIGHT, 1e-4f);
    EXPECT_FALSE(board.Owner().ActiveSelf());
    EXPECT_FALSE(board.lineGraph->Enabled());
    // Gives a second publication time to show up.
    Run(1.0f);
    EXPECT_EQ(results.size(), 1u);
  }
}

// The second call swaps the stocks, so if it took effect, Stock() or the published stock would
// change. The further 2 seconds would reveal an extra result.
TEST_F(BrightBoard, ASecondActivationChangesNothing) {
  BoardStock& board = Board();
  board.Activate(rising, other);
  board.Activate(other, rising);
  EXPECT_EQ(board.Stock(), rising);
  RunUntilPublished();
  Run(2.0f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].stock, rising);
}

TEST_F(BrightBoard, TheGraphEndsAtTheResultMarkerAndTheCompleteLineShowsEveryPoint) {
  BoardStock& board = Board();
  board.Activate(rising, other);
  // The graph ends at 1.25 seconds; the last 0.05 leaves room for frames lost in hand-overs.
  Run(0.2f + 0.05f + 1.0f + 0.05f);
  const std::vector<engine::Vec3>& points = board.GraphPoints();
  ASSERT_EQ(points.size(), 24u);
  EXPECT_EQ(board.GraphValues().back(), board.Result());
  EXPECT_EQ(board.lineGraph->positions, points);
  // Graph points are in the hat's local space and the marker's position is in world space, so the
  // last point is converted before comparing.
  const engine::Vec3 end = board.graphHat->GetTransform().TransformPoint(points.back());
  EXPECT_NEAR(glm::length(board.result->Owner().GetTransform().Position() - end), 0.0f, 1e-4f);
  EXPECT_EQ(board.changeText->text, BoardGraph::ChangeText(board.Result()));
}

// Time zero must leave an empty line both before a graph exists and in the middle of one, where
// points already drawn have to be removed.
TEST_F(BrightBoard, AnUpdateAtTimeZeroDrawsNothing) {
  BoardStock& board = Board();
  board.UpdateGraph(0.0f);  // before any graph is built
  EXPECT_TRUE(board.lineGraph->positions.empty());
  board.Activate(rising, other);
  Run(0.2f + 0.05f + 0.5f);
  ASSERT_FALSE(board.lineGraph->positions.empty());
  board.UpdateGraph(0.0f);
  EXPECT_TRUE(board.lineGraph->positions.empty());
}

// One result with the look and sound expected of it. GoogleTest finds PrintTo by
// argument-dependent lookup and prints a case as its text.
struct SignCase {
  float result;
  bool positive;
  const char* sound;
  const char* text;
  friend void PrintTo(const SignCase& c, std::ostream* out) { *out << c.text; }
};

class BrightBoardSign : public BrightBoard, public ::testing::WithParamInterface<SignCase> {};

// The sounds have no items here: the kit's warning names the one played.
TEST_P(BrightBoardSign, ColoursArrowTextAndSoundFollowTheSignOfTheResult) {
  const SignCase& c = GetParam();
  const engine::Color colour = c.positive ? variables->board.positive : variables->board.negative;
  // Set before the board is made and activated. With more points, noise of 5 to 25 could push
  // early values of a small result such as 12.4 below zero and flip the colour on the way.
  variables->board.pointCount = 2;  // one straight span: the head's value has the result's sign
  BoardStock& board = Board();
  // Equal bounds make the draw return exactly the case's result.
  board.Activate(MakeStock("Fixed", c.result, c.result), other);
  Run(0.2f + 0.05f + 0.6f);
  EXPECT_EQ(board.lineGraph->startColor, colour);
  EXPECT_TRUE(board.arrow->Enabled());
  // Rotation is a quaternion: its z part is 0 without a turn and 1 or -1 for a half turn about z,
  // so 0.5 separates the two. The absolute value is needed because both signs mean the same turn.
  const bool turned = std::abs(board.arrow->GetTransform().LocalRotation().z) > 0.5f;
  EXPECT_EQ(turned, !c.positive);
  EXPECT_EQ(board.arrow->color, colour);
  EXPECT_EQ(board.lineArrow->color, colour);
  // No stock sound may be played while the line is still growing.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"stock_"), 0);

  // Brings the total to 1.3 seconds, just past the graph's end at 1.25.
  Run(0.45f);  // complete
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, std::string("\"") + c.sound + "\""));
  // Counts the shared prefix, so playing the other sound as well would fail.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"stock_"), 1);
  EXPECT_EQ(board.changeText->text, c.text);
  EXPECT_EQ(board.lineGraph->startColor, colour);
  EXPECT_FALSE(board.arrow->Enabled());
  RunUntilPublished();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].result, c.result);  // the drawn value, not the rounded text
}

// Zero belongs to the losing side: negative colour, turned arrow, losing sound and a minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, BrightBoardSign,
                         ::testing::Values(SignCase{12.4f, true, "stock_win", "+ 12%"},
                                           SignCase{0.0f, false, "stock_lose", "- 0%"},
                                           SignCase{-7.6f, false, "stock_lose", "- 8%"}),
                         test_support::PrintedName());

// A result of 50 over two points gives one straight line from (0, 0) to (4, 1), so the head's
// direction is known in advance.
TEST_F(BrightBoard, TheLineHeadFollowsTheLineAndBlinksWhiteThreeTimesAtTheEnd) {
  variables->board.pointCount = 2;
  BoardStock& board = Board();
  board.Activate(MakeStock("Fixed", 50.0f, 50.0f), other);
  Run(0.2f + 0.05f + 0.5f);
  const engine::Transform& head = board.lineArrow->GetTransform();
  EXPECT_TRUE(board.lineArrow->Enabled());
  // Both positions are local to the hat, so no conversion is needed.
  EXPECT_NEAR(glm::length(head.LocalPosition() - board.lineGraph->positions.back()), 0.0f, 1e-5f);
  // The head's up axis points along the line: 4 across, 1 up.
  const engine::Vec3 up = head.LocalRotation() * engine::Vec3{0, 1, 0};
  EXPECT_NEAR(glm::length(up - glm::normalize(engine::Vec3{4, 1, 0})), 0.0f, 1e-4f);

  const engine::Color line = variables->board.positive;
  const engine::Color white{1.0f};
  while (board.lineArrow->color != white) Run(STEP);
  // Colours sampled one blink time apart, counted from the first frame on which the head is white.
  // The last two are equal because the head comes to rest in the line's colour.
  const engine::Color expected[] = {line, white, line, line};
  for (const engine::Color& colour : expected) {
    Run(BoardStock::BLINK_SECONDS + STEP / 2.0f);
    EXPECT_EQ(board.lineArrow->color, colour);
  }
}

}  // namespace
}  // namespace boards_test
