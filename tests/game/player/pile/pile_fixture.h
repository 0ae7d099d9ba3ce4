#pragma once
// A money pile built in code: a bill template (a box renderer), tuning whose
// bill worths and stacking intervals each test sets, effect templates whose
// spawned copies the tests count, and the first part's batch.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "game/app/tuning/variables.h"
#include "game/player/pile/money_effect.h"
#include "game/player/pile/money_pile.h"
#include "game/player/pile/money_player.h"

namespace pile_test {

/// Marks the spawned copies of one effect template.
struct EffectMark : engine::Component {
  static void Describe(engine::TypeBuilder<EffectMark>& t) { t.Field<&EffectMark::gain>("gain"); }
  bool gain = true;
};

/// A curve with one key per bill index (flat tangents), so each index reads its worth exactly.
inline engine::AnimationCurve Worths(const std::vector<float>& worths) {
  std::vector<engine::Keyframe> keys;
  for (std::size_t i = 0; i < worths.size(); ++i) keys.push_back({static_cast<float>(i), worths[i], 0.0f, 0.0f});
  return engine::AnimationCurve(keys);
}

inline engine::AnimationCurve Constant(float value) {
  return engine::AnimationCurve({{0.0f, value, 0.0f, 0.0f}, {100.0f, value, 0.0f, 0.0f}});
}

class PileTest : public ::testing::Test {
 protected:
  PileTest() {
    engine::Registry().Add<EffectMark>();
    engine::Registry().Add<MoneyPlayer>();
    engine::Registry().Add<MoneyEffect>();
    variables->moneyStack.indexToValue = Constant(1.0f);  // 100 bills worth 1 each, then 1 each
    variables->moneyStack.diffToStackSpeed = Constant(0.1f);
    variables->moneyStack.money = &BillTemplate();
    variables->moneyStack.fxMoneyPickup = &EffectTemplate(true);
    variables->moneyStack.fxMoneyLoose = &EffectTemplate(false);
  }

  /// The pile, woken once the test has set its fields through `configure`.
  template <class Configure>
  MoneyPile& MakePile(Configure configure) {
    engine::SceneObject& object = runtime.CreateObject("Pile");
    object.SetActive(false);
    engine::SceneObject& part = runtime.CreateChild(object, "PileMesh");
    auto& partBatch = part.AddComponent<engine::MeshBatch>();
    MoneyPile& pile = object.AddComponent<MoneyPile>();
    pile.variables = variables;
    pile.pileMesh = &partBatch;
    configure(pile);
    object.SetActive(true);
    return pile;
  }
  MoneyPile& MakePile() {
    return MakePile([](MoneyPile&) {});
  }

  /// Spawned effect copies of the gain (true) or loss template.
  int Effects(bool gain) {
    int count = 0;
    for (EffectMark* mark : runtime.FindAll<EffectMark>()) count += mark->gain == gain ? 1 : 0;
    return count;
  }

  engine::Runtime runtime;
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
  std::shared_ptr<engine::MeshAsset> box = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);

 private:
  engine::SceneObject& BillTemplate() {
    engine::SceneObject& bill = runtime.CreateObject("Money", &runtime.Templates());
    auto& renderer = bill.AddComponent<engine::MeshRenderer>();
    renderer.mesh = box;
    bill.AddComponent<MoneyPlayer>().meshRenderer = &renderer;
    return bill;
  }
  engine::SceneObject& EffectTemplate(bool gain) {
    engine::SceneObject& effect = runtime.CreateObject(gain ? "Gain" : "Loss", &runtime.Templates());
    effect.AddComponent<EffectMark>().gain = gain;
    return effect;
  }
};

}  // namespace pile_test
