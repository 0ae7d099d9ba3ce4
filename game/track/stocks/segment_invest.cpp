/*
 * Keeps the two dealt stocks, passes them to the gate, and answers where the gate stands and where
 * the camera looks. SetStocks dresses the gate with the kind it is told; Start later prefers the
 * kind from a catalogue, dresses the gate again and makes the board. Dressing and pose queries
 * both find the gate through GateOf.
 */
#include "game/track/stocks/segment_invest.h"

#include "engine/scene/scene_object.h"
#include "game/track/boards/board.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/stock_manager.h"

void SegmentInvest::Describe(engine::TypeBuilder<SegmentInvest>& t) {
  t.Field<&SegmentInvest::gate>("gate");
  t.Field<&SegmentInvest::left>("left");
  t.Field<&SegmentInvest::right>("right");
  t.Field<&SegmentInvest::choiceType>("choiceType");
  t.Field<&SegmentInvest::variables>("variables");
  t.Field<&SegmentInvest::stockManager>("stockManager");
  t.Field<&SegmentInvest::boardLookAt>("boardLookAt");
}

void SegmentInvest::Start() {
  Gate* dressed = GateOf();
  // The segment's own catalogue comes first, then the gate's. With neither, choiceType keeps its
  // dealt value.
  const StockManager* catalogue = stockManager ? stockManager.get() : dressed ? dressed->stockManager.get() : nullptr;
  if (catalogue) choiceType = catalogue->GetChoiceType(left, right);
  if (dressed) dressed->Init(left, right, choiceType);
  // Comes last because CreateBoard picks its template by choiceType, which is settled above.
  CreateBoard();
}

engine::Vec3 SegmentInvest::BoardLookAt() const {
  if (const Board* shown = board.Get()) return shown->LookAt();
  const engine::SceneObject* lookAt = boardLookAt.Get();
  return lookAt ? lookAt->GetTransform().Position() : Owner().GetTransform().Position();
}

void SegmentInvest::SetStocks(std::shared_ptr<StockData> leftStock, std::shared_ptr<StockData> rightStock,
                              ChoiceType type) {
  left = std::move(leftStock);
  right = std::move(rightStock);
  choiceType = type;
  // Passes the members, as the moves above have emptied the parameters.
  if (Gate* dressed = GateOf()) dressed->Init(left, right, type);
}

Gate* SegmentInvest::GateOf() const {
  // An explicit reference wins over the search by name. The result is null when there is no such
  // child or it has no Gate, so callers check it.
  if (gate) return gate.Get();
  const engine::SceneObject* child = Owner().Find(GATE_NAME);
  return child ? child->GetComponent<Gate>() : nullptr;
}

const engine::Transform& SegmentInvest::GateTransform() const {
  if (const Gate* dressed = GateOf()) return dressed->GetTransform();
  // A child of that name without a Gate component still gives its pose.
  const engine::SceneObject* child = Owner().Find(GATE_NAME);
  return child ? child->GetTransform() : Owner().GetTransform();
}

engine::Vec3 SegmentInvest::GatePosition() const { return GateTransform().Position(); }

engine::Quat SegmentInvest::GateRotation() const { return GateTransform().Rotation(); }
