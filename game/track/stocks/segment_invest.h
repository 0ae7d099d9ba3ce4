#pragma once
// SegmentInvest: the component on an investment segment. Holds the stocks of
// the left and right door of the segment's gate; level construction deals
// them before the segment's first frame (SetStocks), and the gate is dressed
// from them at once and again on that first frame, when the segment also
// makes its board. The gate is the segment's direct child named "Gate" unless
// `gate` names it.
//
// The board side of the segment (creating the board, showing it when the gate
// is passed) is in segment_invest_board.cpp.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/main/stock_data.h"
#include "game/app/tuning/variables.h"
#include "game/track/stocks/stock_pairs.h"

class Board;
class Gate;
class StockManager;

class SegmentInvest final : public engine::Component {
 public:
  static constexpr const char* GATE_NAME = "Gate";
  /// Where the board stands, along the segment's spline from its start.
  static constexpr float BOARD_DISTANCE = 35.0f;

  static void Describe(engine::TypeBuilder<SegmentInvest>& t);

  /// First frame: the kind of choice becomes the one the catalogue's pair map
  /// gives the two stocks (the dealt one without a catalogue); the gate is
  /// dressed again with it and the board of that kind is made.
  void Start() override;

  /// Stores both stocks and the kind of choice, and dresses the gate with them.
  void SetStocks(std::shared_ptr<StockData> leftStock, std::shared_ptr<StockData> rightStock, ChoiceType type);

  /// Creates the board of the segment's choice type from the board tuning, as
  /// a child at the segment's pose, placed BOARD_DISTANCE along the segment's
  /// spline (segment_invest_board.cpp). Nothing without a template.
  void CreateBoard();
  /// Activates the board with the picked stock and the other one.
  void ShowBoard(const std::shared_ptr<StockData>& picked);
  Board* GetBoard() const { return board.Get(); }
  /// Handed by the level the segment is built in; the board's graph takes longer on early levels.
  void SetLevelNumber(int value) { levelNumber = value; }

  const std::shared_ptr<StockData>& Left() const { return left; }
  const std::shared_ptr<StockData>& Right() const { return right; }
  ChoiceType Type() const { return choiceType; }
  /// World position the camera looks at while the board plays: the board's
  /// look-at point, else `boardLookAt`, else the segment's own.
  engine::Vec3 BoardLookAt() const;

  /// World pose of the gate; the segment's own pose when it has no gate.
  engine::Vec3 GatePosition() const;
  engine::Quat GateRotation() const;

  engine::Ref<Gate> gate;  // none: the Gate on the child named "Gate"
  std::shared_ptr<StockData> left;
  std::shared_ptr<StockData> right;
  ChoiceType choiceType = ChoiceType::Stock;
  std::shared_ptr<Variables> variables;  // the board templates
  std::shared_ptr<StockManager> stockManager;
  engine::Ref<engine::SceneObject> boardLookAt;

 private:
  Gate* GateOf() const;
  const engine::Transform& GateTransform() const;

  engine::Ref<Board> board;
  int levelNumber = 1;
};
