#include "game/track/stocks/gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"
#include "game/framework/services/game_services.h"
#include "game/track/stocks/gate_part.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/stocks/stock_manager.h"
#include "tests/game/recording_analytics.h"
#include "tests/game/recording_haptics.h"

namespace {

using HapticType = HapticManager::HapticType;

class Facades final : public engine::Component, public GameFacades {
 public:
  engine::TouchInput* TouchInput() const override { return nullptr; }
  PelkoBase::PelkoAds* PelkoAds() const override { return nullptr; }
  PelkoBase::PelkoAnalytics* PelkoAnalytics() const override { return analytics.get(); }
  std::unique_ptr<game_test::RecordingAnalytics> analytics = std::make_unique<game_test::RecordingAnalytics>();
};

std::shared_ptr<StockData> Stock(const std::string& company, float max) {
  auto stock = std::make_shared<StockData>();
  stock->company = company;
  stock->logo = "Logos/" + company + ".png";
  stock->percentChange = {max - 30.0f, max};
  return stock;
}

std::shared_ptr<engine::Material> Look(const std::string& name) {
  auto look = std::make_shared<engine::Material>();
  look->SetName(name);
  return look;
}

class GateTest : public ::testing::Test {
 protected:
  GateTest() {
    remote->developmentRun = true;
    Facades& facades = runtime.CreateObject("Main").AddComponent<Facades>();
    GameServices::Of(runtime).Provide(facades);
    analytics = facades.analytics.get();

    engine::SceneObject& segmentObject = runtime.CreateObject("Invest");
    segment = &segmentObject.AddComponent<SegmentInvest>();
    engine::SceneObject& gateObject = runtime.CreateChild(segmentObject, SegmentInvest::GATE_NAME);
    gate = &gateObject.AddComponent<Gate>();
    title = &runtime.CreateChild(gateObject, "ChoiceTitle");
    title->SetActive(false);
    gate->choiceTitle = title;
    gate->leftPart = &Door(gateObject, "LeftDoor");
    gate->rightPart = &Door(gateObject, "RightDoor");
    catalogue->stocks = std::make_shared<StockPairs>();
    catalogue->stocks->pairs = {{StockGroup::Base, solar, {media}}};
    catalogue->choicesInvest = std::make_shared<StockPairs>();
    catalogue->choicesInvest->type = ChoiceType::Choice;
    catalogue->choicesInvest->pairs = {{StockGroup::Base, fund, {lottery}}};
    gate->stockManager = catalogue;
    gate->SetLevelNumber(7);
    remote->Override<"B_COLORED_DOORS">(true);
  }

  GatePart& Door(engine::SceneObject& gateObject, const char* name) {
    engine::SceneObject& door = runtime.CreateChild(gateObject, name);
    GatePart& part = door.AddComponent<GatePart>();
    part.poleLeft = &runtime.CreateChild(door, "PoleLeft").AddComponent<engine::MeshRenderer>();
    part.poleRight = &runtime.CreateChild(door, "PoleRight").AddComponent<engine::MeshRenderer>();
    part.poleLeft->material = authored;
    part.poleRight->material = authored;
    engine::SpriteRenderer& logo = runtime.CreateChild(door, "Logo").AddComponent<engine::SpriteRenderer>();
    logo.sprite = std::make_shared<engine::Sprite>();
    logo.sprite->pixelsPerUnit = 128.0f;
    part.logo = &logo;
    part.poleGood = good;
    part.poleBad = bad;
    part.poleNeutral = neutral;
    part.poleChoice = choice;
    part.remoteConfig = remote;
    return part;
  }

  /// The pole look of a door; both poles must share it.
  std::string PolesOf(const GatePart& part) const {
    EXPECT_EQ(part.poleLeft->material, part.poleRight->material) << part.Owner().Name();
    return part.poleLeft->material ? part.poleLeft->material->Name() : "";
  }

  engine::Runtime runtime;
  game_test::RecordingHaptics haptics{runtime};
  game_test::RecordingAnalytics* analytics = nullptr;
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<StockManager> catalogue = std::make_shared<StockManager>();
  std::shared_ptr<engine::Material> authored = Look("authored"), good = Look("good"), bad = Look("bad"),
                                    neutral = Look("neutral"), choice = Look("choice");
  std::shared_ptr<StockData> solar = Stock("Solar", 45), media = Stock("Media", -15), fund = Stock("Fund", 20),
                             lottery = Stock("Lottery", -40);
  SegmentInvest* segment = nullptr;
  Gate* gate = nullptr;
  engine::SceneObject* title = nullptr;
};

TEST_F(GateTest, TheDoorWithTheHigherBestOutcomeIsTheGoodOne) {
  const struct {
    const char* name;
    float leftMax, rightMax;
    bool hasLeft, hasRight;
    bool leftGood, rightGood;
  } cases[] = {
      {"left higher", 40, 10, true, true, true, false},
      {"right higher", 10, 40, true, true, false, true},
      {"equal maxima: the right one", 25, 25, true, true, false, true},
      {"no left stock: the right one is bad", 0, 40, false, true, false, false},
      {"no right stock: the left one is good", 10, 0, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<StockData> left = c.hasLeft ? Stock("L", c.leftMax) : nullptr;
    std::shared_ptr<StockData> right = c.hasRight ? Stock("R", c.rightMax) : nullptr;
    gate->leftPart->SetData(nullptr, false, ChoiceType::Stock);
    gate->rightPart->SetData(nullptr, false, ChoiceType::Stock);
    gate->Init(left, right, ChoiceType::Stock);
    EXPECT_EQ(gate->leftPart->Stock(), left);
    EXPECT_EQ(gate->rightPart->Stock(), right);
    EXPECT_EQ(gate->leftPart->IsGood(), c.leftGood);
    EXPECT_EQ(gate->rightPart->IsGood(), c.rightGood);
  }
}

TEST_F(GateTest, APoleLookMarksTheDoorByTheColoredDoorsSwitchAndTheChoice) {
  const struct {
    bool coloredDoors;
    ChoiceType type;
    const char* left;
    const char* right;
  } cases[] = {
      {true, ChoiceType::Stock, "good", "bad"},
      {false, ChoiceType::Stock, "neutral", "neutral"},
      {true, ChoiceType::Choice, "choice", "choice"},
      {false, ChoiceType::Choice, "choice", "choice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.left) + (c.coloredDoors ? ", colored doors" : ", plain doors"));
    remote->Override<"B_COLORED_DOORS">(c.coloredDoors);
    gate->Init(solar, media, c.type);
    EXPECT_EQ(PolesOf(*gate->leftPart), c.left);
    EXPECT_EQ(PolesOf(*gate->rightPart), c.right);
  }
}

TEST_F(GateTest, ADoorWithoutAStockIsLeftAsAuthored) {
  gate->Init(nullptr, media, ChoiceType::Stock);
  EXPECT_EQ(gate->leftPart->Stock(), nullptr);
  EXPECT_EQ(PolesOf(*gate->leftPart), "authored");
  EXPECT_EQ(PolesOf(*gate->rightPart), "bad");
}

TEST_F(GateTest, ADoorShowsItsStocksLogoAtTheAuthoredSize) {
  gate->Init(solar, media, ChoiceType::Stock);
  const engine::Sprite* logo = gate->leftPart->logo->sprite.get();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->texturePath, solar->logo);
  EXPECT_FLOAT_EQ(logo->pixelsPerUnit, 128.0f);
  EXPECT_EQ(gate->rightPart->logo->sprite->texturePath, media->logo);
}

TEST_F(GateTest, OnlyAChoiceSwitchesTheTitleOnAndNothingSwitchesItOff) {
  gate->Init(solar, media, ChoiceType::Stock);
  EXPECT_FALSE(title->ActiveSelf());
  gate->Init(fund, lottery, ChoiceType::Choice);
  EXPECT_TRUE(title->ActiveSelf());
  gate->Init(solar, media, ChoiceType::Stock);
  EXPECT_TRUE(title->ActiveSelf());
}

TEST_F(GateTest, WithoutAKindTheGateAsksThePairMap) {
  gate->Init(lottery, fund);
  EXPECT_EQ(PolesOf(*gate->leftPart), "choice");
  EXPECT_TRUE(title->ActiveSelf());
  gate->Init(media, solar);
  EXPECT_EQ(PolesOf(*gate->leftPart), "bad");
  EXPECT_EQ(PolesOf(*gate->rightPart), "good");
}

TEST_F(GateTest, PassingPicksTheSideOfTheOffsetReportsItAndSwitchesTheGateOff) {
  const struct {
    float offset;
    const char* company;
  } cases[] = {{-1.5f, "Solar"}, {0.0f, "Solar"}, {0.01f, "Media"}, {2.0f, "Media"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    gate->Owner().SetActive(true);
    segment->SetStocks(solar, media, ChoiceType::Stock);
    analytics->calls.clear();
    const std::size_t hapticsBefore = haptics.Played().size();

    const std::shared_ptr<StockData> picked = gate->OnPassed(c.offset);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->company, c.company);
    EXPECT_FALSE(gate->Owner().ActiveSelf());
    EXPECT_EQ(analytics->calls, std::vector<std::string>{std::string("design GatePicked:") + c.company + ":7"});
    EXPECT_EQ(analytics->designValues.back(), 0.0f);
    ASSERT_EQ(haptics.Played().size(), hapticsBefore + 1);
    EXPECT_EQ(haptics.Played().back(), HapticType::MEDIUM);
  }
}

TEST_F(GateTest, AGateOutsideAnInvestmentSegmentStillPicksAndReports) {
  engine::SceneObject& loose = runtime.CreateObject("LooseGate");
  Gate& alone = loose.AddComponent<Gate>();
  alone.SetLevelNumber(3);
  alone.Init(solar, media, ChoiceType::Stock);
  EXPECT_EQ(alone.OnPassed(0.5f), media);
  EXPECT_FALSE(loose.ActiveSelf());
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"design GatePicked:Media:3"});
  EXPECT_EQ(haptics.Played(), std::vector<HapticType>{HapticType::MEDIUM});
}

TEST_F(GateTest, AGateNeverDealtASideOnlySwitchesOff) {
  gate->Init(solar, nullptr, ChoiceType::Stock);
  EXPECT_EQ(gate->OnPassed(1.0f), nullptr);
  EXPECT_FALSE(gate->Owner().ActiveSelf());
  EXPECT_TRUE(analytics->calls.empty());
  EXPECT_TRUE(haptics.Played().empty());
}

TEST_F(GateTest, TheSegmentDressesItsGateWhenDealtAndAgainFromThePairMapOnItsFirstFrame) {
  segment->stockManager = catalogue;
  segment->SetStocks(solar, media, ChoiceType::Choice);
  EXPECT_EQ(PolesOf(*gate->leftPart), "choice") << "dressed at once with the dealt kind";
  EXPECT_TRUE(title->ActiveSelf());
  EXPECT_EQ(segment->Left(), solar);
  EXPECT_EQ(segment->Right(), media);

  runtime.RunFrames(1);
  EXPECT_EQ(segment->Type(), ChoiceType::Stock) << "the board is made for the pair map's kind";
  EXPECT_EQ(PolesOf(*gate->leftPart), "good") << "the pair map calls it a plain pair";
  EXPECT_EQ(PolesOf(*gate->rightPart), "bad");
  EXPECT_EQ(segment->GatePosition(), gate->GetTransform().Position());
}

TEST_F(GateTest, WithoutACatalogueTheSegmentKeepsTheDealtKind) {
  gate->stockManager.reset();
  segment->SetStocks(solar, media, ChoiceType::Choice);
  runtime.RunFrames(1);
  EXPECT_EQ(segment->Type(), ChoiceType::Choice);
  EXPECT_EQ(PolesOf(*gate->leftPart), "choice");
}

}  // namespace
