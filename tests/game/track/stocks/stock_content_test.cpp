#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "game/app/main/layers.h"
#include "game/game_types.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/gate_part.h"
#include "game/track/stocks/stock_manager.h"
#include "game/track/taxes/tax_gate.h"
#include "tests/game/shipped_content_fixture.h"

namespace {

/// The trigger colliders directly under `parent` on `layer`.
std::vector<engine::BoxCollider*> TriggersOn(const engine::SceneObject& parent, int layer) {
  std::vector<engine::BoxCollider*> found;
  for (const auto& child : parent.Children()) {
    engine::BoxCollider* box = child->GetComponent<engine::BoxCollider>();
    if (child->Layer() == layer && box && box->IsTrigger()) found.push_back(box);
  }
  return found;
}

class StockContent : public game_test::ShippedContentFixture<> {};

TEST_F(StockContent, EveryCompanyHasALogoAndAFieldSafeName) {
  const std::shared_ptr<StockManager> catalogue = resources.Load<StockManager>("Stocks/StockManager");
  ASSERT_TRUE(catalogue);
  int companies = 0;
  for (const StockPairs* list : catalogue->AllLists()) {
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Count(), 0);
    for (const StockPair& pair : list->Pairs()) {
      ASSERT_TRUE(pair.good);
      ASSERT_FALSE(pair.bads.empty()) << pair.good->company;
      std::vector<std::shared_ptr<StockData>> stocks = pair.bads;
      stocks.push_back(pair.good);
      for (const std::shared_ptr<StockData>& stock : stocks) {
        ASSERT_TRUE(stock);
        SCOPED_TRACE(stock->company);
        ++companies;
        EXPECT_EQ(stock->company.find(':'), std::string::npos);
        EXPECT_FALSE(stock->logo.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(stock->ContentFile(stock->logo)));
        EXPECT_LT(stock->percentChange.min, stock->percentChange.max);
      }
      EXPECT_GT(pair.good->percentChange.max, pair.bads.front()->percentChange.max)
          << "the good stock is the better one";
    }
  }
  EXPECT_GT(companies, 0);
  EXPECT_EQ(catalogue->AllLists()[0]->Type(), ChoiceType::Choice);
  EXPECT_EQ(catalogue->AllLists()[1]->Type(), ChoiceType::Choice);
  EXPECT_EQ(catalogue->AllLists()[2]->Type(), ChoiceType::Stock);
}

TEST_F(StockContent, TheGateCarriesItsDoorsTriggersAndPoleLooks) {
  engine::SceneObject& object = Make("Track/Stocks/Gate");
  EXPECT_EQ(object.Name(), "Gate");
  Gate* gate = object.GetComponent<Gate>();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->stockManager);
  ASSERT_TRUE(gate->choiceTitle);
  EXPECT_FALSE(gate->choiceTitle->ActiveSelf());
  EXPECT_EQ(TriggersOn(object, Layers::GateTrigger).size(), 1u) << "the gate trigger is a direct child";
  EXPECT_EQ(TriggersOn(object, Layers::PreStockTrigger).size(), 1u);
  for (const engine::Ref<GatePart>& part : {gate->leftPart, gate->rightPart}) {
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->logo && part->background && part->poleLeft && part->poleRight);
    EXPECT_TRUE(part->poleGood && part->poleBad && part->poleNeutral && part->poleChoice);
  }

  // Dressed with a real pair, each door shows its company's logo image.
  const std::shared_ptr<StockManager> catalogue = resources.Load<StockManager>("Stocks/StockManager");
  ASSERT_TRUE(catalogue && catalogue->stocks && catalogue->stocks->Count() > 0);
  const StockPair& pair = catalogue->stocks->Pairs().front();
  gate->Init(pair.good, pair.bads.front());
  for (const engine::Ref<GatePart>& part : {gate->leftPart, gate->rightPart}) {
    ASSERT_TRUE(part->logo->sprite);
    EXPECT_NE(part->logo->sprite->GetTexture(), nullptr);
    EXPECT_GT(part->logo->sprite->WorldSize().x, 0.5f);
  }
}

TEST_F(StockContent, EachTaxGateTakesItsRateAndHidesAndTaxesThroughItsTwoTriggers) {
  for (int rate : {10, 20, 30, 50}) {
    SCOPED_TRACE(rate);
    engine::SceneObject& object = Make("Track/Stocks/TaxGate" + std::to_string(rate));
    TaxGate* gate = object.GetComponent<TaxGate>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FLOAT_EQ(gate->Tax(), static_cast<float>(-rate));
    EXPECT_EQ(TriggersOn(object, Layers::TaxGateTrigger).size(), 1u);
    EXPECT_EQ(TriggersOn(object, Layers::TaxTrigger).size(), 1u);
    ASSERT_TRUE(gate->visuals);
    // Everything drawn hides with the visuals, so nothing stays between the camera and the runner.
    std::vector<engine::MeshRenderer*> drawn;
    object.GetComponentsInChildren(drawn, true);
    ASSERT_FALSE(drawn.empty());
    gate->Hide();
    EXPECT_FALSE(gate->visuals->ActiveSelf());
    for (const engine::MeshRenderer* renderer : drawn) {
      EXPECT_FALSE(renderer->Owner().ActiveInHierarchy()) << renderer->Owner().Name();
    }
  }
}

}  // namespace
