// The in-run money bar: the carried money in whole units followed by "k".

#include "game/screens/hud/ingame_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/runtime.h"
#include "engine/ui/text.h"
#include "game/framework/core/value_assets.h"

namespace {

// Builds a bare panel in its own runtime, wires it to a text and a shared money value, and reads
// back what the panel writes. One test lets a frame carry the value to the text, the other expects
// Show to write it without a frame.
struct IngameMoney : testing::Test {
  IngameMoney() {
    engine::SceneObject& object = runtime.CreateObject("IngamePanel");
    panel = &object.AddComponent<IngamePanel>();
    text = &runtime.CreateChild(object, "Money").AddComponent<engine::Text>();
    panel->moneyText = text;
    panel->earnings = earnings;
  }

  std::string Shown(float money) {
    earnings->Set(money);
    runtime.Frame(1.0f / 60.0f);
    return text->text;
  }

  engine::Runtime runtime;
  std::shared_ptr<PelkoBase::FloatValue> earnings = std::make_shared<PelkoBase::FloatValue>();
  IngamePanel* panel = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(IngameMoney, ShowsTheCarriedMoneyInWholeUnitsFollowedByK) {
  struct Case {
    float money;
    const char* shown;
  };
  // Halves go to the even neighbour: 12.5 shows 12 while 13.5 shows 14.
  const Case cases[] = {{0.0f, "0k"},    {12.4f, "12k"},     {12.5f, "12k"}, {13.5f, "14k"},
                        {99.6f, "100k"}, {1234.0f, "1234k"}, {3.0f, "3k"}};
  for (const Case& c : cases) EXPECT_EQ(Shown(c.money), c.shown) << c.money;
}

TEST_F(IngameMoney, ShowingThePanelWritesTheMoneyAtOnce) {
  earnings->Set(42.0f);
  // Makes sure the text differs from the expected one, so the check passes on a write by Show
  // itself.
  text->SetText("stale");
  panel->Show();
  EXPECT_EQ(text->text, "42k");
}

}  // namespace
