#pragma once
// Board: the stock board standing over an investment segment. Hidden until the
// runner picks a stock at the gate; then its content drops in, the subclass
// plays its graph, the board flies up out of view, the invest overlay shows and
// the outcome is published as a StockResult. The board never touches money.
//
// Timeline after Activate: drop-in 0.2 s, the subclass's graph routine, then
// StartBoardOut: 0.3 s wait, 0.8 s lift, publication, board off.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/renderable.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_positioner.h"
#include "game/app/main/game_values.h"
#include "game/app/main/stock_data.h"
#include "game/app/tuning/variables.h"

class Board : public engine::Component {
 public:
  static constexpr float DROP_HEIGHT = 5.0f;
  static constexpr float DROP_SECONDS = 0.2f;
  static constexpr float GRAPH_DELAY_SECONDS = 0.05f;
  static constexpr float OUT_WAIT_SECONDS = 0.3f;
  static constexpr float OUT_SECONDS = 0.8f;
  static constexpr float OUT_HEIGHT = 10.0f;

  static void Describe(engine::TypeBuilder<Board>& t);

  /// Takes the spline positioner of its object and hides the content.
  void Awake() override;

  engine::SplinePositioner* Positioner() const { return positioner.Get(); }
  /// World position of the point the camera looks at while the board plays; the board's own without one.
  engine::Vec3 LookAt() const;

  /// Plays the board for the picked stock; later calls do nothing.
  void Activate(std::shared_ptr<StockData> chosen, std::shared_ptr<StockData> other);
  bool Activated() const { return activated; }
  /// Switches every renderer of contentRenderers on or off.
  void ShowContent(bool show);
  /// Starts the fly-out; the subclasses call it when their graph is done.
  void StartBoardOut();

  /// The level the board plays in: the graph's duration follows it. Handed by the segment.
  void SetLevelNumber(int value) { levelNumber = value; }
  /// Seconds the graph takes at the board's level (tuning curve); 0 without tuning.
  float GraphDuration() const;

  const std::shared_ptr<StockData>& Stock() const { return stock; }
  const std::shared_ptr<StockData>& OtherStock() const { return otherStock; }
  /// The drawn outcome in percent; set when the graph starts.
  float Result() const { return stockResult; }

  engine::Ref<engine::SceneObject> lookAt;
  engine::Ref<engine::SceneObject> content;
  std::vector<engine::Ref<engine::Renderable>> contentRenderers;
  std::shared_ptr<Variables> variables;
  std::shared_ptr<StockResultValue> stockCompleted;

 protected:
  Board() = default;

  /// The subclass's own creation step, after the base's.
  virtual void OnCreated() {}
  /// The subclass's set-up, before the content shows.
  virtual void OnActivation() {}
  /// The subclass's graph; it ends by calling StartBoardOut.
  virtual engine::Routine StartStockGraphCo() = 0;
  /// After the result is published, before the board switches off.
  virtual void OnBoardOutComplete() {}

  /// The board tuning; the defaults without variables.
  const BoardVars& Vars() const;

  std::shared_ptr<StockData> stock;
  std::shared_ptr<StockData> otherStock;
  float stockResult = 0.0f;

 private:
  engine::Routine BoardOut();
  void BoardOutComplete();

  engine::Ref<engine::SplinePositioner> positioner;
  int levelNumber = 1;
  bool activated = false;
};
