// The character switch on the home screen.

#include "game/screens/home/gender_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/screens/home/home_fixture.h"

namespace {

using home_test::HomeTest;

// Clicks the button twice and follows the saved character index, the animator's flag, the change
// event and the analytics from character 0 to 1 and back.
TEST_F(HomeTest, TheGenderButtonSwitchesTheCharacterBothWays) {
  MainPanel& panel = EnterHome(1);
  GenderButton* button = panel.Owner().GetComponentInChildren<GenderButton>();
  ASSERT_NE(button, nullptr);
  int changes = 0;
  const engine::ScopedConnection counted =
      button->genderChanged->Connect(engine::Listener<bool>([&changes](bool) { ++changes; }));
  EXPECT_FALSE(button->animator->GetBool("female"));

  button->button->Click();
  EXPECT_EQ(Save().GetCurrentCharacterIndex(), 1);
  EXPECT_TRUE(button->animator->GetBool("female"));
  button->button->Click();
  EXPECT_EQ(Save().GetCurrentCharacterIndex(), 0);
  EXPECT_FALSE(button->animator->GetBool("female"));

  EXPECT_EQ(changes, 2);
  // EnterHome puts the recorder in after the load, so the list holds only what the clicks sent,
  // and an extra or repeated call would fail.
  EXPECT_EQ(analytics->calls,
            (std::vector<std::string>{"design Character:Change:Female", "design Character:Change:Male"}));
  EXPECT_EQ(analytics->designValues, (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
