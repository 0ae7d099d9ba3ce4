#include "game/track/stocks/gate.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "game/framework/services/game_services.h"
#include "game/track/stocks/segment_invest.h"

std::shared_ptr<StockData> Gate::OnPassed(float x) {
  const engine::SceneObject* parent = Owner().Parent();
  SegmentInvest* segment = parent ? parent->GetComponent<SegmentInvest>() : nullptr;
  if (!segment) return nullptr;
  std::shared_ptr<StockData> picked = x <= 0.0f ? segment->Left() : segment->Right();
  segment->ShowBoard(picked);
  Owner().SetActive(false);

  PelkoBase::PelkoAnalytics* analytics = GameServices::Of(GetRuntime()).Analytics();
  if (analytics && picked) {
    analytics->TrackDesignEvent(fmt::format("GatePicked:{0}:{1}", picked->company, levelNumber), 0.0f);
  }
  return picked;
}
