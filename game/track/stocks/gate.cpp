/*
 * Deals two stocks to the doors and turns the runner's sideways position into the picked one. Init
 * keeps each stock for the later OnPassed, which hands the pick to the segment's board, switches
 * the gate off and then reports the pick.
 */
#include "game/track/stocks/gate.h"

#include <fmt/format.h>

#include "game/framework/services/game_services.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/stocks/stock_manager.h"

void Gate::Describe(engine::TypeBuilder<Gate>& t) {
  t.Field<&Gate::choiceTitle>("choiceTitle");
  t.Field<&Gate::leftPart>("leftPart");
  t.Field<&Gate::rightPart>("rightPart");
  t.Field<&Gate::stockManager>("stockManager");
}

void Gate::Init(std::shared_ptr<StockData> left, std::shared_ptr<StockData> right) {
  // Looked up before the moves below, which empty both pointers. Without a catalogue the pair
  // counts as a plain stock choice.
  const ChoiceType type = stockManager ? stockManager->GetChoiceType(left, right) : ChoiceType::Stock;
  Init(std::move(left), std::move(right), type);
}

void Gate::Init(std::shared_ptr<StockData> left, std::shared_ptr<StockData> right, ChoiceType choiceType) {
  // Maxima of 30 and 20 make the left door good, 20 and 20 the right one. The null checks come
  // first, so percentChange is read only when both stocks exist.
  const bool leftIsGood = !left || !right || left->percentChange.max > right->percentChange.max;
  if (left) {
    // Copied before the move, which leaves the parameter empty. A null stock skips the block, so
    // on a repeated call the stock dealt earlier stays.
    leftStock = left;
    if (leftPart) leftPart->SetData(std::move(left), leftIsGood, choiceType);
  }
  if (right) {
    rightStock = right;
    if (rightPart) rightPart->SetData(std::move(right), !leftIsGood, choiceType);
  }
  if (choiceType == ChoiceType::Choice && choiceTitle) choiceTitle->SetActive(true);
}

std::shared_ptr<StockData> Gate::OnPassed(float x) {
  std::shared_ptr<StockData> picked = x <= 0.0f ? leftStock : rightStock;
  engine::SceneObject* parent = Owner().Parent();
  SegmentInvest* segment = parent ? parent->GetComponent<SegmentInvest>() : nullptr;
  if (segment && picked) segment->ShowBoard(picked);
  Owner().SetActive(false);
  if (!picked) return nullptr;

  if (PelkoBase::PelkoAnalytics* analytics = GameServices::Of(GetRuntime()).Analytics()) {
    analytics->TrackDesignEvent(fmt::format("GatePicked:{0}:{1}", picked->company, levelNumber), 0.0f);
  }
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
  return picked;
}
