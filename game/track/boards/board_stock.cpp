/*
 * Runs the stock board as a timed sequence: a delay, one random draw, a linear sweep that redraws
 * the visible line at each update, then the ending. The draw sets stockResult and builds
 * graphValues and graphPoints from it before the sweep starts; the sweep and the ending only read
 * them, so line, text, colour and sound agree on one number. The scene references are checked
 * before use, so a board with some of them unset still reaches StartBoardOut.
 */
#include "game/track/boards/board_stock.h"

#include "engine/audio/audio.h"
#include "engine/tween/tweens.h"
#include "game/framework/utils/global_random.h"
#include "game/framework/utils/misc_math.h"
#include "game/track/boards/board_graph.h"

namespace {
const engine::Color WHITE{1.0f};
const engine::Quat TURNED_DOWN = glm::angleAxis(glm::pi<float>(), engine::Vec3{0.0f, 0.0f, 1.0f});
}  // namespace

void BoardStock::Describe(engine::TypeBuilder<BoardStock>& t) {
  t.Base<Board>();
  t.Field<&BoardStock::companyName>("companyName");
  t.Field<&BoardStock::changeText>("changeText");
  t.Field<&BoardStock::arrow>("arrow");
  t.Field<&BoardStock::result>("result");
  t.Field<&BoardStock::graphHat>("graphHat");
  t.Field<&BoardStock::lineGraph>("lineGraph");
  t.Field<&BoardStock::lineArrow>("lineArrow");
}

void BoardStock::OnCreated() {
  if (lineGraph) lineGraph->positions.clear();
}

void BoardStock::OnActivation() {
  if (companyName && stock) companyName->text = stock->company;
  if (arrow) arrow->SetEnabled(false);
  if (lineArrow) lineArrow->SetEnabled(false);
  if (result) result->Owner().SetActive(false);
}

engine::Routine BoardStock::StartStockGraphCo() {
  co_await engine::WaitForSeconds(GRAPH_DELAY_SECONDS);
  engine::Random& random = PelkoBase::GlobalRandom();
  // Must come before the series is built, because Values takes the result as an input. Without a
  // stock, stockResult keeps the value it already had.
  if (stock) stockResult = random.Range(stock->percentChange.min, stock->percentChange.max);
  const BoardVars& vars = Vars();
  graphValues = BoardGraph::Values(random, vars.pointCount, stockResult);
  graphPoints = BoardGraph::Points(graphValues, vars.graphLengthX, vars.percentPerUnitY);
  if (result && graphHat) {
    result->Owner().GetTransform().SetPosition(graphHat->GetTransform().TransformPoint(graphPoints.back()));
  }
  engine::Tweens::Of(GetRuntime())
      .Value(0.0f, 1.0f, GraphDuration(), [this](float t) { UpdateGraph(t); },
             {.ease = engine::Ease::Linear, .target = this, .onComplete = [this] { CompleteGraph(); }});
}

// Zero counts as a loss, as it does for the arrow's turn and the end sound: 0.0 gives the negative
// colour, TURNED_DOWN and "stock_lose".
engine::Color BoardStock::ColourOf(float value) const { return value > 0.0f ? Vars().positive : Vars().negative; }

void BoardStock::UpdateGraph(float t) {
  const float value = BoardGraph::Visible(graphPoints, graphValues, stockResult, t, ps);
  if (lineGraph) lineGraph->SetPositions(ps);
  // The line renderer has already received the empty list, so nothing stays drawn; leaving here
  // keeps PlaceLineHead from calling back() on an empty vector.
  if (ps.empty()) return;
  const engine::Color colour = ColourOf(value);
  if (lineGraph) lineGraph->SetColor(colour);
  PlaceLineHead(colour);
  if (arrow) {
    arrow->SetEnabled(true);
    arrow->GetTransform().SetLocalRotation(value > 0.0f ? engine::Quat{1.0f, 0.0f, 0.0f, 0.0f} : TURNED_DOWN);
    arrow->color = colour;
  }
  if (changeText) changeText->text = BoardGraph::ChangeText(value);
}

void BoardStock::PlaceLineHead(engine::Color colour) {
  if (!lineArrow) return;
  lineArrow->SetEnabled(true);
  lineArrow->color = colour;
  engine::Transform& head = lineArrow->GetTransform();
  head.SetLocalPosition(ps.back());
  if (ps.size() < 2) return;
  // The head points along the last visible segment: points (1, 2) and (3, 2) give (2, 0). A single
  // point has no direction, so the head then keeps its rotation.
  const engine::Vec3 along = ps.back() - ps[ps.size() - 2];
  head.SetLocalRotation(PelkoBase::MiscMath::LookRotation2D({along.x, along.y}));
}

void BoardStock::CompleteGraph() {
  engine::Audio::Of(GetRuntime()).Play(stockResult > 0.0f ? "stock_win" : "stock_lose");
  if (arrow) arrow->SetEnabled(false);
  if (lineArrow) lineArrow->color = WHITE;
  engine::Tweens::Of(GetRuntime())
      .DelayedCall(BLINK_SECONDS, [this] { BlinkLineHead(); },
                   {.loops = BLINK_COUNT, .time = engine::TweenTime::Real, .target = this});
  if (lineGraph) lineGraph->SetColor(ColourOf(stockResult));
  if (changeText) changeText->text = BoardGraph::ChangeText(stockResult);
  StartBoardOut();
}

void BoardStock::BlinkLineHead() {
  if (!lineArrow || !lineGraph) return;
  // CompleteGraph sets the head white first, so three toggles give line colour, white, line
  // colour.
  lineArrow->color = lineArrow->color == lineGraph->startColor ? WHITE : lineGraph->startColor;
}

void BoardStock::OnBoardOutComplete() {
  if (lineGraph) lineGraph->SetEnabled(false);
}
