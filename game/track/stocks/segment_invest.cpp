#include "game/track/stocks/segment_invest.h"

#include "engine/scene/scene_object.h"
#include "game/track/boards/board.h"
#include "game/track/stocks/stock_manager.h"

void SegmentInvest::Describe(engine::TypeBuilder<SegmentInvest>& t) {
  t.Field<&SegmentInvest::left>("left");
  t.Field<&SegmentInvest::right>("right");
  t.Field<&SegmentInvest::choiceType>("choiceType");
  t.Field<&SegmentInvest::stockManager>("stockManager");
  t.Field<&SegmentInvest::boardLookAt>("boardLookAt");
  t.Field<&SegmentInvest::variables>("variables");
}

void SegmentInvest::Start() { CreateBoard(); }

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
}

const engine::Transform& SegmentInvest::GateTransform() const {
  const engine::SceneObject* gate = Owner().Find(GATE_NAME);
  return gate ? gate->GetTransform() : Owner().GetTransform();
}

engine::Vec3 SegmentInvest::GatePosition() const { return GateTransform().Position(); }

engine::Quat SegmentInvest::GateRotation() const { return GateTransform().Rotation(); }
