// The investment segment creates its board on its first frame and plays it
// when the runner picks a stock at the gate.

#include <gtest/gtest.h>

#include "engine/splines/spline_computer.h"
#include "game/run/segments/segment.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/track/boards/board_fixture.h"

namespace boards_test {
namespace {

class InvestSegmentBoard : public BoardFixture {
 protected:
  // Builds a segment as the tests clone it: a spline, the two stocks and a gate. Both templates
  // are set here, so the choice type alone decides which board is made.
  InvestSegmentBoard() {
    // Moved away from the origin so that a board placed without regard to its segment would fail
    // the position check.
    segmentObject.GetTransform().SetPosition({3.0f, 0.0f, 100.0f});
    engine::SceneObject& splineObject = Child(segmentObject, "Spline");
    spline = &splineObject.AddComponent<engine::SplineComputer>();
    // On a straight linear spline along z, distance travelled equals z, so a board's place can be
    // worked out by simple addition.
    spline->SetType(engine::SplineType::Linear);
    spline->SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 30}}, {.position = {0, 0, 60}}});
    segmentObject.AddComponent<Segment>().spline = spline;
    invest = &segmentObject.AddComponent<SegmentInvest>();
    invest->variables = variables;
    invest->SetStocks(left, right, ChoiceType::Stock);
    // The gate must carry this name, because the gate test looks it up by name in each copy.
    gate = &Child(segmentObject, SegmentInvest::GATE_NAME).AddComponent<Gate>();
    variables->board.brightTemplate = &StockTemplate().Owner();
    variables->board.choiceBoard = &ChoiceTemplate().Owner();
  }

  engine::SceneObject& segmentObject = runtime.CreateObject("InvestSegment");
  engine::SplineComputer* spline = nullptr;
  SegmentInvest* invest = nullptr;
  Gate* gate = nullptr;
  std::shared_ptr<StockData> left = MakeStock("Left Co", 5.0f, 10.0f);
  std::shared_ptr<StockData> right = MakeStock("Right Co", -5.0f, 0.0f);
};

// Clones the segment once per choice type and checks that the board appears with the next frame,
// not before.
TEST_F(InvestSegmentBoard, CreatesTheBoardOfItsChoiceTypeOnItsFirstFrameOnItsSpline) {
  const struct {
    ChoiceType type;
    bool choiceBoard;
  } cases[] = {{ChoiceType::Stock, false}, {ChoiceType::Choice, true}};
  for (const auto& c : cases) {
    // The frame below also runs the original, so the second copy is cloned from a segment past its
    // first frame. It must still start without a board.
    engine::SceneObject& segmentCopy = runtime.Instantiate(segmentObject);
    SegmentInvest& copy = *segmentCopy.GetComponent<SegmentInvest>();
    // Set before the frame, since the type is read when the board is created.
    copy.SetStocks(left, right, c.type);
    EXPECT_EQ(copy.GetBoard(), nullptr);
    runtime.Frame(STEP);
    Board* board = copy.GetBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(dynamic_cast<BoardPopularity*>(board) != nullptr, c.choiceBoard);
    EXPECT_EQ(board->Owner().Parent(), &segmentCopy);
    ASSERT_NE(board->Positioner(), nullptr);
    // Compared with the copy's own segment: a board still tied to the original's spline would
    // fail.
    EXPECT_EQ(board->Positioner()->Spline(), segmentCopy.GetComponent<Segment>()->Spline());
    EXPECT_FLOAT_EQ(board->Positioner()->Distance(), SegmentInvest::BOARD_DISTANCE);
    // The segment starts at z 100 and the spline runs straight along z, so the board's distance is
    // simply added.
    EXPECT_NEAR(board->Owner().GetTransform().Position().z, 100.0f + SegmentInvest::BOARD_DISTANCE, 1e-3f);
    EXPECT_FALSE(board->Activated());
    EXPECT_EQ(copy.BoardLookAt(), board->LookAt());
  }
}

// Calls the gate's OnPassed directly, so no runner is needed. Offset 0 picks the left stock and
// 0.4 the right one.
TEST_F(InvestSegmentBoard, TheGatePassPlaysTheBoardWithThePickedAndTheOtherStock) {
  runtime.Frame(STEP);
  const struct {
    float offset;
    bool pickedLeft;
  } cases[] = {{0.0f, true}, {0.4f, false}};
  for (const auto& c : cases) {
    engine::SceneObject& segmentCopy = runtime.Instantiate(segmentObject);
    // The copy needs this frame to create its board before the gate is passed.
    runtime.Frame(STEP);
    SegmentInvest& copy = *segmentCopy.GetComponent<SegmentInvest>();
    segmentCopy.Find(SegmentInvest::GATE_NAME)->GetComponent<Gate>()->OnPassed(c.offset);
    Board* board = copy.GetBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->Activated());
    EXPECT_EQ(board->Stock(), c.pickedLeft ? left : right);
    EXPECT_EQ(board->OtherStock(), c.pickedLeft ? right : left);
  }
}

TEST_F(InvestSegmentBoard, WithoutATemplateThereIsNoBoardAndNothingToShow) {
  // Cleared before the first frame, which is when the segment would use the template.
  variables->board.brightTemplate = {};
  runtime.Frame(STEP);
  EXPECT_EQ(invest->GetBoard(), nullptr);
  // Showing a stock without a board must do nothing, and the look-at point falls back to the
  // segment's own position, (3, 0, 100).
  invest->ShowBoard(left);
  EXPECT_EQ(invest->BoardLookAt(), segmentObject.GetTransform().Position());
}

}  // namespace
}  // namespace boards_test
