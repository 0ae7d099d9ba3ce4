/*
 * Checks the texts shown when money changes and when an investment ends. Money popups come in
 * pairs, one for gains and one for losses, and changes of the same sign that follow closely are
 * added into one text. Investment results are formatted once and written to both the winning and
 * the losing text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "game/player/pile/money_pickup_feedback.h"
#include "game/player/pile/pickup_feedback_animator.h"
#include "game/player/pile/player_invest_feedback.h"

namespace {

class MoneyFeedbackTest : public ::testing::Test {
 protected:
  PickupFeedbackAnimator& Popup(const char* name) {
    engine::SceneObject& object = runtime.CreateChild(root, name);
    // The text child is made first, so it is already there when the animator is added.
    runtime.CreateChild(object, "Text").AddComponent<engine::TextMesh>();
    return object.AddComponent<PickupFeedbackAnimator>();
  }

  engine::Runtime runtime;
  // Has to follow the runtime, since members are initialised in the order they are declared and
  // this one is created from it.
  engine::SceneObject& root = runtime.CreateObject("Feedback");
};

TEST_F(MoneyFeedbackTest, PopupsSumChangesWithinTheirWindowAndSplitGainsFromLosses) {
  struct Step {
    float waitSeconds;
    int value;
  };
  struct PopupCase {
    const char* name;
    std::vector<Step> steps;
    std::string add;
    std::string subtract;
  };
  // Gains 0.2 s apart are summed to 10, while gains 0.6 s apart start over at 5. A change of zero
  // counts as a loss and shows -0k.
  const PopupCase cases[] = {
      {"a gain then a loss", {{0, 5}, {0.1f, -3}}, "+5k", "-3k"},
      {"two gains together", {{0, 5}, {0.2f, 5}}, "+10k", ""},
      {"two gains apart", {{0, 5}, {0.6f, 5}}, "+5k", ""},
      {"a change of nothing", {{0, 0}}, "", "-0k"},
      {"losses add up", {{0, -2}, {0.3f, -4}}, "", "-6k"},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a new pair, so no sum is carried over from the case before.
    auto& feedback = runtime.CreateChild(root, "Pair").AddComponent<MoneyPickupFeedback>();
    feedback.addAnimator = &Popup("Add");
    feedback.subtractAnimator = &Popup("Subtract");
    for (const Step& step : c.steps) {
      // Turns seconds into frames at 60 per second; the added half rounds to the nearest, so 0.2 s
      // gives 12 frames.
      runtime.RunFrames(static_cast<int>(step.waitSeconds * 60.0f + 0.5f));
      feedback.Play(step.value);
    }
    EXPECT_EQ(feedback.addAnimator->Text(), c.add);
    EXPECT_EQ(feedback.subtractAnimator->Text(), c.subtract);
  }
}

TEST_F(MoneyFeedbackTest, InvestResultsShowTheSignedRoundedPercentOnBothTexts) {
  // Halves go to the even number: 12.5 becomes 12 and 13.5 becomes 14. The sign comes from the
  // value before rounding, so -0.4 shows as -0%.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "+0%"}, {12.4f, "+12%"}, {12.5f, "+12%"}, {13.5f, "+14%"}, {-30.0f, "-30%"}, {-0.4f, "-0%"},
  };
  auto& feedback = root.AddComponent<PlayerInvestFeedback>();
  feedback.win = &runtime.CreateChild(root, "Win").AddComponent<engine::TextMesh>();
  feedback.loose = &runtime.CreateChild(root, "Loose").AddComponent<engine::TextMesh>();
  for (const auto& [result, text] : cases) {
    SCOPED_TRACE(result);
    EXPECT_EQ(PlayerInvestFeedback::FormatResult(result), text);
    feedback.Play(result);
    EXPECT_EQ(feedback.win->text, text);
    EXPECT_EQ(feedback.loose->text, text);
  }
}

}  // namespace
