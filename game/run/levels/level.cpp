/*
 * Applies an authored level's own rules around the shared construction in LevelBase. Awake settles
 * which segments stay on and mirrors the listed ones before it deals the choice gate. Init then
 * switches segments or the goal before it calls LevelBase::Init. Both phases work by switching
 * scene objects on and off, and later steps see the result because Segments() lists only active
 * segments.
 */
#include "game/run/levels/level.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"
#include "game/framework/utils/list_extensions.h"
#include "game/run/levels/level_generator.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/stocks/stock_manager.h"

void Level::Describe(engine::TypeBuilder<Level>& t) {
  t.Base<LevelBase>();
  t.Field<&Level::mirroredSegments>("mirroredSegments");
  t.Field<&Level::shorterSegmentsToDisable>("shorterSegmentsToDisable");
}

void Level::Awake() {
  useRandomVariations = false;
  if (RemoteConfig::Of(GetRuntime()).UseShorterLevels()) {
    // The cuts come before DealChoiceGate, whose lookup skips switched-off objects, so a removed
    // segment cannot be dealt the choice.
    for (const engine::Ref<Segment>& segment : shorterSegmentsToDisable) {
      if (segment) segment->Owner().SetActive(false);
    }
  }
  for (const engine::Ref<Segment>& segment : mirroredSegments) {
    if (!segment) continue;
    segment->Mirror();
    segment->MirrorVariations();
  }
  DealChoiceGate();
}

void Level::DealChoiceGate() {
  if (IsBonusLevel()) return;
  const StockManager* catalogue = levelGenerator ? levelGenerator->StockManager() : nullptr;
  if (!catalogue || !catalogue->UseChoices() || !StockManager::IsChoiceLevel(Build().number)) return;
  std::vector<SegmentInvest*> invests;
  Owner().GetComponentsInChildren(invests);
  if (invests.empty()) return;
  PelkoBase::SeededRandom* random = GeneratorRandom();
  if (!random) return;
  const int gate = random->Next(0, static_cast<int>(invests.size()) - 1);
  // The gate, the pair and the bad stock are drawn in this order from the build's generator;
  // reordering them changes what a given seed deals.
  const StockPair pair = catalogue->GetRandomChoicePair(random);
  const std::shared_ptr<StockData> bad = PelkoBase::ListExtensions::GetRandom(pair.bads, *random);
  invests[gate]->SetStocks(pair.good, bad, ChoiceType::Choice);
}

void Level::Init() {
  if (!RemoteConfig::Of(GetRuntime()).UseDoors()) {
    for (Segment* segment : Segments()) {
      if (segment->Owner().GetComponent<SegmentInvest>()) segment->Owner().SetActive(false);
    }
  }
  // The swap must come before LevelBase::Init, which places and joins whatever segments are active
  // by then. Level 1 and bonus levels keep their authored goal.
  if (Build().number > 1 && !IsBonusLevel() && RemoteConfig::Of(GetRuntime()).UseFourStepsForGoal()) {
    SwapInFourStepsGoal();
  }
  LevelBase::Init();
}

void Level::SwapInFourStepsGoal() {
  SegmentGoal* goal = Owner().GetComponentInChildren<SegmentGoal>();
  if (!goal) return;
  goal->Owner().SetActive(false);
  const engine::Ref<engine::SceneObject> steps =
      levelGenerator ? LoadTemplate(levelGenerator->goal4StepsSegment) : engine::Ref<engine::SceneObject>{};
  if (steps) GetRuntime().Instantiate(*steps, {.parent = goal->Owner().Parent()});
}

void Level::UpdateActiveSegments(Segment*) {}
