#pragma once
// BoardStock: the board of a company gate. Draws a random line graph of the
// picked stock that ends exactly at the drawn percentage, with the running
// change text and an up or down arrow; at the end it plays "stock_win" or
// "stock_lose", blinks the line head and flies out.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/reflection.h"
#include "game/track/boards/board.h"
#include "game/track/boards/board_result.h"

class BoardStock final : public Board {
 public:
  static constexpr float BLINK_SECONDS = 0.12f;
  static constexpr int BLINK_COUNT = 3;

  static void Describe(engine::TypeBuilder<BoardStock>& t);

  /// Draws the graph up to progress t in [0, 1]; t = 0 draws nothing.
  void UpdateGraph(float t);

  const std::vector<engine::Vec3>& GraphPoints() const { return graphPoints; }
  const std::vector<float>& GraphValues() const { return graphValues; }

  engine::Ref<engine::TextMesh> companyName;
  engine::Ref<engine::TextMesh> changeText;
  engine::Ref<engine::SpriteRenderer> arrow;
  engine::Ref<BoardResult> result;
  engine::Ref<engine::SceneObject> graphHat;
  engine::Ref<engine::LineRenderer> lineGraph;
  engine::Ref<engine::SpriteRenderer> lineArrow;

 protected:
  void OnCreated() override;
  void OnActivation() override;
  engine::Routine StartStockGraphCo() override;
  void OnBoardOutComplete() override;

 private:
  void CompleteGraph();
  void BlinkLineHead();
  engine::Color ColourOf(float value) const;
  void PlaceLineHead(engine::Color colour);

  std::vector<engine::Vec3> graphPoints;
  std::vector<engine::Vec3> ps;  // the visible line, reused from update to update
  std::vector<float> graphValues;
};
