// The board side of SegmentInvest: the segment creates its stock board on its
// first frame and plays it when the runner picks a stock at the gate.

#include "engine/scene/runtime.h"
#include "engine/splines/spline_positioner.h"
#include "game/run/segments/segment.h"
#include "game/track/boards/board.h"
#include "game/track/stocks/segment_invest.h"

// Returns early when a board exists, so a repeated call makes no second one. The new board starts
// at the segment's pose and is put on the spline only if positioner, segment and spline are all
// present.
void SegmentInvest::CreateBoard() {
  if (board || !variables) return;
  const BoardVars& vars = variables->board;
  const engine::SceneObject* boardTemplate =
      (choiceType == ChoiceType::Choice ? vars.choiceBoard : vars.brightTemplate).Get();
  if (!boardTemplate) return;
  const engine::Transform& pose = Owner().GetTransform();
  engine::SceneObject& created = GetRuntime().Instantiate(
      *boardTemplate,
      {.parent = &Owner(), .worldPose = true, .position = pose.Position(), .rotation = pose.Rotation()});
  Board* createdBoard = created.GetComponent<Board>();
  if (!createdBoard) {
    engine::Log::Error("{}: the board template has no Board", Owner().Name());
    // Removes the useless instance so that it does not stay under the segment. The board reference
    // remains unset, and ShowBoard then does nothing.
    GetRuntime().Destroy(created);
    return;
  }
  board = engine::Ref<Board>(createdBoard);
  createdBoard->SetLevelNumber(levelNumber);
  engine::SplinePositioner* positioner = createdBoard->Positioner();
  const Segment* segment = Owner().GetComponent<Segment>();
  if (positioner && segment && segment->Spline()) {
    // The spline is set first, as the distance is measured along it.
    positioner->SetSpline(segment->Spline());
    positioner->SetDistance(BOARD_DISTANCE);
  }
}

void SegmentInvest::ShowBoard(const std::shared_ptr<StockData>& picked) {
  Board* shown = board.Get();
  if (!shown) return;
  // Compares pointers, so picked must be the very object held in left or right: picking left
  // passes right as the other stock, and the reverse.
  shown->Activate(picked, picked == left ? right : left);
}
