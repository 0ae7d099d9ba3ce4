// The bonus-level offer: declined, accepted with a watched video, a failed
// video, and a press without a ready video.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "tests/game/screens/multipliers/multiplier_fixture.h"

namespace multipliers_test {
namespace {

// Wires a bonus-level offer to a shared bool value and listens to that value while the tests press
// its buttons. A test calls Show, clicks, answers the video where one plays, and then reads the
// two separate results: Done, and Accepted together with the raised value.
class BonusLevelOffer : public MultiplierScene {
 protected:
  BonusLevelOffer() {
    engine::SceneObject& root = Object("Bonus Level Offer");
    root.SetActive(false);
    offer = &root.AddComponent<GameDoneBonusLevelRv>();
    offer->bonusLevelRvButton = MakeButton("Play", root);
    offer->noThanksButton = MakeButton("No Thanks", root);
    offer->goToBonusLevel = goToBonusLevel;
    // Activated only after the buttons and the value are assigned.
    root.SetActive(true);
    raised = goToBonusLevel->Connect(engine::Listener<bool>::Bind(this, &BonusLevelOffer::OnGoToBonusLevel));
  }
  void OnGoToBonusLevel(bool value) { raisedValues.push_back(value); }

  GameDoneBonusLevelRv* offer = nullptr;
  std::shared_ptr<PelkoBase::BoolValue> goToBonusLevel = std::make_shared<PelkoBase::BoolValue>();
  std::vector<bool> raisedValues;
  // Declared last and so destroyed first, while goToBonusLevel and the vector that the callback
  // writes to still exist.
  engine::ScopedConnection raised;
};

TEST_F(BonusLevelOffer, DecliningMakesItDone) {
  offer->Show();
  EXPECT_EQ(ads.suggested, std::vector<std::string>{"BonusLevel"});
  EXPECT_TRUE(offer->bonusLevelRvButton->interactable);
  EXPECT_FALSE(offer->Done());
  offer->noThanksButton->Click();
  EXPECT_TRUE(offer->Done());
  EXPECT_FALSE(offer->Accepted());
  EXPECT_TRUE(raisedValues.empty());
}

TEST_F(BonusLevelOffer, AWatchedVideoRaisesGoToBonusLevelAndNeverMakesItDone) {
  offer->Show();
  offer->bonusLevelRvButton->Click();
  // The press locks the button while the video is pending, so a second press cannot ask for
  // another one.
  EXPECT_FALSE(offer->bonusLevelRvButton->interactable);
  EXPECT_EQ(ads.shown, std::vector<std::string>{"BonusLevel"});
  EXPECT_FALSE(offer->Accepted());
  ads.Answer(true);
  EXPECT_EQ(raisedValues, std::vector<bool>{true});
  EXPECT_TRUE(offer->Accepted());
  RunSeconds(1.0f);
  // An accepted offer reports through goToBonusLevel and Accepted only, so code that waits for
  // Done alone would wait on.
  EXPECT_FALSE(offer->Done());
  offer->Show();  // a new showing starts over
  EXPECT_FALSE(offer->Accepted());
}

TEST_F(BonusLevelOffer, AFailedVideoMakesItDone) {
  offer->Show();
  offer->bonusLevelRvButton->Click();
  ads.Answer(false);
  EXPECT_TRUE(offer->Done());
  EXPECT_FALSE(offer->Accepted());
  EXPECT_TRUE(raisedValues.empty());
}

TEST_F(BonusLevelOffer, WithoutAReadyVideoThePressOnlyDisablesThePlayButton) {
  ads.rewardedReady = false;
  offer->Show();
  EXPECT_FALSE(offer->bonusLevelRvButton->interactable);
  // Enabled by hand so that the click gets through, as if the video had gone away after the offer
  // was shown.
  offer->bonusLevelRvButton->SetInteractable(true);
  offer->bonusLevelRvButton->Click();
  EXPECT_FALSE(offer->bonusLevelRvButton->interactable);
  EXPECT_TRUE(ads.shown.empty());
  // The press settles nothing, so No Thanks remains the way out.
  EXPECT_FALSE(offer->Done());
  offer->noThanksButton->Click();
  EXPECT_TRUE(offer->Done());
}

}  // namespace
}  // namespace multipliers_test
