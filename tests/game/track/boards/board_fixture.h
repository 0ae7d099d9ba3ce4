/*
 * Builds switched-off board templates, clones them into a silent runtime and steps that runtime by
 * hand, so tests can follow a board's timeline frame by frame. A test makes a template, calls
 * Instantiate for a live copy, activates it and advances time with Run or RunUntilPublished.
 * Boards receive the fixture's variables and stockCompleted, and what they publish comes back
 * through OnPublished into results. Settings in variables are best changed before the board is
 * made, and a test that plays several boards has to clear results between them, since
 * RunUntilPublished stops as soon as results holds anything.
 */
#pragma once
// Stock boards built in code under a held-off holder (so they wake only when
// instantiated), tuning with a level-to-duration curve, a fixed frame step and
// the published results.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/audio/audio_output.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_positioner.h"
#include "game/app/main/game_values.h"
#include "game/app/main/stock_data.h"
#include "game/app/tuning/variables.h"
#include "game/framework/utils/global_random.h"
#include "game/track/boards/board_popularity.h"
#include "game/track/boards/board_stock.h"

namespace boards_test {

inline constexpr float STEP = 0.01f;
/// A board's timeline hands over between tweens and routines up to seven
/// times; each hand-over may take one frame.
inline constexpr float TIMELINE_SLACK = 7 * STEP;

// Equal bounds pin the drawn result: MakeStock("Fixed", 12.4f, 12.4f) leaves 12.4 as the one
// possible value.
inline std::shared_ptr<StockData> MakeStock(const char* company, float min, float max) {
  auto stock = std::make_shared<StockData>();
  stock->company = company;
  stock->percentChange = {min, max};
  return stock;
}

// Member order matters: runtime comes first because holder is created from it, and published comes
// last so that it is destroyed before the results its listener writes to.
class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    engine::AudioOutput::Of(runtime).silent = true;
    // The generator is global, so it is seeded again for each test; otherwise draws would depend
    // on the tests run before.
    PelkoBase::GlobalRandom().Seed(11);
    holder.SetActive(false);
    variables->board.pointCount = 24;
    variables->board.graphLengthX = 4.0f;
    // With 50 percent per unit and a length of 4, a result of 50 ends the graph at (4, 1).
    variables->board.percentPerUnitY = 50;
    // Level 1 gives a graph of 1 second and level 10 one of 2 seconds; the stock board test relies
    // on both ends.
    variables->board.levelToGraphDuration =
        engine::AnimationCurve({{.time = 1, .value = 1.0f}, {.time = 10, .value = 2.0f}});
    published = stockCompleted->Connect(StockResultValue::ValueListener::Bind(this, &BoardFixture::OnPublished));
  }

  void OnPublished(StockResult result) { results.push_back(result); }

  engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
    return runtime.CreateChild(parent, name);
  }

  // Does the part common to both templates. B must offer variables, stockCompleted, content and
  // lookAt; the caller then fills in the fields of its own board type.
  template <class B>
  B& BoardRoot(engine::SceneObject& root) {
    root.AddComponent<engine::SplinePositioner>();
    B& board = root.AddComponent<B>();
    board.variables = variables;
    board.stockCompleted = stockCompleted;
    engine::SceneObject& content = Child(root, "Content");
    board.content = &content;
    board.lookAt = &Child(root, "LookAt");
    return board;
  }

  /// A bright board template: content with the company, change text, arrow and graph.
  BoardStock& StockTemplate() {
    engine::SceneObject& root = Child(holder, "BrightBoard");
    BoardStock& board = BoardRoot<BoardStock>(root);
    engine::SceneObject& content = *board.content;
    board.companyName = &Child(content, "Company").AddComponent<engine::TextMesh>();
    board.changeText = &Child(content, "Change").AddComponent<engine::TextMesh>();
    board.arrow = &Child(content, "Arrow").AddComponent<engine::SpriteRenderer>();
    engine::SceneObject& hat = Child(content, "GraphHat");
    // The offset keeps the graph's local space apart from the content's, so mixing up the two
    // spaces shows in position checks.
    hat.GetTransform().SetLocalPosition({-2.0f, 1.0f, 0.0f});
    board.graphHat = &hat;
    board.lineGraph = &hat.AddComponent<engine::LineRenderer>();
    // Two leftover points give the board something to clear when it wakes.
    board.lineGraph->positions = {{0, 0, 0}, {1, 1, 0}};
    // As a child of the hat, the head shares the space of the line's points, so its local position
    // can be compared with them directly.
    board.lineArrow = &Child(hat, "LineHead").AddComponent<engine::SpriteRenderer>();
    board.result = &Child(content, "Result").AddComponent<BoardResult>();
    board.contentRenderers = {board.companyName.Get(), board.changeText.Get(), board.lineGraph.Get()};
    return board;
  }

  /// A choice board template: two bars with logos, labels and arrows.
  BoardPopularity& ChoiceTemplate() {
    engine::SceneObject& root = Child(holder, "ChoiceBoard");
    BoardPopularity& board = BoardRoot<BoardPopularity>(root);
    engine::SceneObject& bars = Child(*board.content, "Bars");
    // The bar, label and arrow members are references to the board's own fields, so assigning
    // through side in the loop fills in the board itself.
    const struct {
      const char* name;
      float x;
      engine::Ref<engine::LineRenderer>& bar;
      engine::Ref<BoardChoiceValue>& label;
      engine::Ref<engine::SceneObject>& arrow;
    } sides[] = {{"Left", -1.0f, board.leftBar, board.leftValue, board.leftArrow},
                 {"Right", 1.0f, board.rightBar, board.rightValue, board.rightArrow}};
    for (const auto& side : sides) {
      engine::SceneObject& barObject = Child(bars, side.name);
      barObject.GetTransform().SetLocalPosition({side.x, 0.0f, 0.0f});
      side.bar = &barObject.AddComponent<engine::LineRenderer>();
      // The label is a sibling of its bar, not a child, so its local position has to include the
      // bar's own offset.
      engine::SceneObject& labelObject = Child(bars, "Label");
      BoardChoiceValue& label = labelObject.AddComponent<BoardChoiceValue>();
      label.text = &labelObject.AddComponent<engine::TextMesh>();
      engine::SceneObject& pump = Child(labelObject, "Pump");
      // Starts off, so that an active pump later marks the picked side.
      pump.SetActive(false);
      label.pumpAnimation = &pump;
      side.label = &label;
      side.arrow = &Child(bars, "Arrow");
    }
    board.contentRenderers = {board.leftBar.Get(), board.rightBar.Get()};
    return board;
  }

  template <class B>
  B& Instantiate(const B& original, engine::SceneObject* parent = nullptr) {
    return runtime.Instantiate(original, {.parent = parent});
  }

  /// Runs frames of STEP seconds; returns the seconds run.
  float Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame. Without it, a quotient such as 74.9999 for 0.75
    // seconds would be cut to 74 frames.
    const int frames = static_cast<int>(seconds / STEP + 0.5f);
    for (int i = 0; i < frames; ++i) runtime.Frame(STEP);
    return static_cast<float>(frames) * STEP;
  }

  /// Seconds until the first result is published (or `limit` passes).
  float RunUntilPublished(float limit = 10.0f) {
    // Returns 0 if a result is already there. Reaching the limit is not reported, so callers check
    // results or the returned time.
    float elapsed = 0.0f;
    while (results.empty() && elapsed < limit) elapsed += Run(STEP);
    return elapsed;
  }

  engine::Runtime runtime;
  engine::SceneObject& holder = runtime.CreateObject("Templates");
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
  std::shared_ptr<StockResultValue> stockCompleted = std::make_shared<StockResultValue>();
  std::vector<StockResult> results;
  engine::ScopedConnection published;
};

}  // namespace boards_test
