#pragma once
// BoardPopularity: the board of a choice gate. Grows one bar per side of the
// segment's gate to its drawn value, through a short rising series, and
// reports the picked side's value. A side drawn below 0 ends its bar at 0,
// while the published result is the drawn value.

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/stock_data.h"
#include "game/track/boards/board.h"
#include "game/track/boards/board_choice_value.h"
#include "game/track/boards/board_graph.h"

class BoardPopularity final : public Board {
 public:
  /// A bar's height in local units per percent.
  static constexpr float BAR_UNITS_PER_PERCENT = 0.96f / 100.0f;
  static constexpr float OUT_DELAY_SECONDS = 0.5f;

  static void Describe(engine::TypeBuilder<BoardPopularity>& t);

  /// Grows the bars to progress t in [0, 1] of their series.
  void UpdateBars(float t);

  float LeftResult() const { return leftResult; }
  float RightResult() const { return rightResult; }
  const BoardGraph::Series& LeftSeries() const { return leftValuesOverTime; }
  const BoardGraph::Series& RightSeries() const { return rightValuesOverTime; }

  engine::Ref<engine::LineRenderer> leftBar;
  engine::Ref<engine::LineRenderer> rightBar;
  engine::Ref<engine::SpriteRenderer> leftLogo;
  engine::Ref<engine::SpriteRenderer> rightLogo;
  engine::Ref<BoardChoiceValue> leftValue;
  engine::Ref<BoardChoiceValue> rightValue;
  engine::Ref<engine::SceneObject> leftArrow;
  engine::Ref<engine::SceneObject> rightArrow;

 protected:
  void OnCreated() override;
  void OnActivation() override;
  engine::Routine StartStockGraphCo() override;

 private:
  bool PickedLeft() const { return stock && stock == left; }
  engine::Routine CompleteBars();

  std::shared_ptr<StockData> left;
  std::shared_ptr<StockData> right;
  float leftResult = 0.0f;
  float rightResult = 0.0f;
  BoardGraph::Series leftValuesOverTime{};
  BoardGraph::Series rightValuesOverTime{};
};
