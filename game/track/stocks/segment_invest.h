#pragma once
// SegmentInvest: the component on an investment segment. Holds the stocks of
// the left and right door of the segment's gate and the kind of choice; level
// construction deals them before the segment's first frame. The gate is the
// segment's direct child named "Gate".

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/main/stock_data.h"
#include "game/track/stocks/stock_pairs.h"

class StockManager;

class SegmentInvest final : public engine::Component {
 public:
  static constexpr const char* GATE_NAME = "Gate";

  static void Describe(engine::TypeBuilder<SegmentInvest>& t);

  /// Stores both stocks and the kind of choice.
  void SetStocks(std::shared_ptr<StockData> leftStock, std::shared_ptr<StockData> rightStock, ChoiceType type);

  const std::shared_ptr<StockData>& Left() const { return left; }
  const std::shared_ptr<StockData>& Right() const { return right; }
  ChoiceType Type() const { return choiceType; }
  /// World position the board looks at from; the segment's own without `boardLookAt`.
  engine::Vec3 BoardLookAt() const;

  /// World pose of the gate; the segment's own pose when it has no "Gate" child.
  engine::Vec3 GatePosition() const;
  engine::Quat GateRotation() const;

  std::shared_ptr<StockData> left;
  std::shared_ptr<StockData> right;
  ChoiceType choiceType = ChoiceType::Stock;
  std::shared_ptr<StockManager> stockManager;
  engine::Ref<engine::SceneObject> boardLookAt;

 private:
  const engine::Transform& GateTransform() const;
};
