#pragma once
// Gate: the two doors of an investment segment; the side the runner passes
// picks the company. The gate object is the child "Gate" of the segment that
// holds SegmentInvest; its GateTrigger collider is a direct child of it.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/stock_data.h"
#include "game/track/stocks/gate_part.h"
#include "game/track/stocks/stock_pairs.h"

class StockManager;

class Gate final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Gate>& t);

  /// Dresses the doors with the kind of choice the catalogue's pair map gives the two stocks.
  void Init(std::shared_ptr<StockData> left, std::shared_ptr<StockData> right);
  /// Dresses the doors: the left one is the good one when a stock is missing or
  /// its best outcome is strictly higher (equal: the right one). A missing stock
  /// leaves its door as authored. A choice gate switches its title on.
  void Init(std::shared_ptr<StockData> left, std::shared_ptr<StockData> right, ChoiceType choiceType);

  /// The runner passed with lateral offset x: the left stock for x <= 0 (the
  /// centre counts as left), else the right one. Shows the segment's board
  /// (when the gate's parent holds a SegmentInvest), switches the gate off for
  /// good, reports "GatePicked:{company}:{level}" and plays a medium haptic.
  /// None when that side was never dealt a stock: the gate only switches off.
  std::shared_ptr<StockData> OnPassed(float x);

  /// Handed by the level the gate is built in; 0 until then.
  void SetLevelNumber(int value) { levelNumber = value; }

  engine::Ref<engine::SceneObject> choiceTitle;  // shown only over a choice gate
  engine::Ref<GatePart> leftPart;
  engine::Ref<GatePart> rightPart;
  std::shared_ptr<StockManager> stockManager;

 private:
  std::shared_ptr<StockData> leftStock;
  std::shared_ptr<StockData> rightStock;
  int levelNumber = 0;
};
