#pragma once
// SegmentInvest: the component on an investment segment. Holds the stocks of
// the left and right door of the segment's gate; level construction deals
// them before the segment's first frame (SetStocks), and the gate is dressed
// from them at once and again on that first frame. The gate is the segment's
// direct child named "Gate" unless `gate` names it.
//
// The board side of the segment (creating the board on the first frame and
// showing it when the gate is passed) is in segment_invest_board.cpp.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/main/stock_data.h"
#include "game/track/stocks/stock_pairs.h"

class Gate;
class StockManager;
class Variables;

class SegmentInvest final : public engine::Component {
 public:
  static constexpr const char* GATE_NAME = "Gate";

  static void Describe(engine::TypeBuilder<SegmentInvest>& t);

  /// Re-dresses the gate with the kind of choice the catalogue's pair map gives, then makes the board.
  void Start() override;

  /// Stores both stocks and the kind of choice, and dresses the gate with them.
  void SetStocks(std::shared_ptr<StockData> leftStock, std::shared_ptr<StockData> rightStock, ChoiceType type);

  /// Shows the board with the picked stock against the other one.
  void ShowBoard(const std::shared_ptr<StockData>& picked);

  const std::shared_ptr<StockData>& Left() const { return left; }
  const std::shared_ptr<StockData>& Right() const { return right; }
  ChoiceType Type() const { return choiceType; }
  /// World position the board looks at from; the segment's own without `boardLookAt`.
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
  void CreateBoard();
};
