// What the bot taps on the end-of-level panel, block by block: the multiplier
// games and the bonus-level offer by its video answer, the bonus needle after
// a seeded delay, and any other button the panel offers.

#include "game/player/autoplay/end_flow_player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "game/screens/collectibles/game_done_collectibles.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"

namespace {

// The seed settles how long the player waits before it stops the bonus needle. Tests that are not
// about that delay pass 1, so their results hang on the video answer and the buttons alone.
AutoplaySettings Choices(bool videos, int seed) {
  AutoplaySettings settings;
  settings.videos = videos;
  settings.seed = seed;
  return settings;
}

// Builds the panel in code, one child object for each block, with the button fields filled by
// hand. Every block starts switched off, so a test switches on just the one it is about and the
// player has no other button to find.
class EndFlowPlayerTest : public testing::Test {
 protected:
  EndFlowPlayerTest() {
    engine::SceneObject& root = runtime.CreateObject("GameDonePanel");
    panel = &root.AddComponent<GameDonePanel>();
    extra = &Block<GameDoneExtraMultiplier>("ExtraMultiplier");
    extra->noThanksBtn = &ButtonUnder(extra->Owner(), "NoThanks");
    bonus = &Block<GameDoneBonusMultiplier>("BonusMultiplier");
    bonus->choiceButton = &ButtonUnder(bonus->Owner(), "Tap");
    offer = &Block<GameDoneBonusLevelRv>("BonusLevelRv");
    offer->bonusLevelRvButton = &ButtonUnder(offer->Owner(), "Play");
    offer->noThanksButton = &ButtonUnder(offer->Owner(), "NoThanks");
    collectibles = &Block<GameDoneCollectibles>("Collectibles");
    // The pairs hold the addresses of the three button fields, not the buttons, so the loop can
    // fill each field through its pointer.
    for (auto [button, name] :
         {std::pair{&collectibles->claimBtn, "Claim"}, std::pair{&collectibles->nothanksBtn, "NoThanks"},
          std::pair{&collectibles->continueBtn, "Continue"}})
      *button = &ButtonUnder(collectibles->Owner(), name);
    // This object has no block component and the fixture points no field of the panel at its
    // button. It stands for the panel's other buttons, which the player must find without being
    // told of them.
    leaderboard = &runtime.CreateChild(root, "Leaderboard");
    leaderboardNext = &ButtonUnder(*leaderboard, "Next");
    leaderboard->SetActive(false);
  }

  // The object is switched off before the component goes on, so a block is never attached to an
  // active object while its button fields are still unset. The panel must exist by then, since its
  // object is the parent.
  template <class T>
  T& Block(const char* name) {
    engine::SceneObject& object = runtime.CreateChild(panel->Owner(), name);
    object.SetActive(false);
    return object.AddComponent<T>();
  }

  // Each button gets an object of its own, so a test can show or hide it alone and recognise it by
  // the object's name.
  engine::Button& ButtonUnder(engine::SceneObject& parent, const char* name) {
    return runtime.CreateChild(parent, name).AddComponent<engine::Button>();
  }

  /// The first frame from `frame` at which the player picks a button, and that button.
  std::pair<std::int64_t, engine::Button*> FirstChoice(EndFlowPlayer& player, std::int64_t frame) {
    // The end is worked out before the loop moves `frame`: a search from 100 tries frames 100 to
    // 299. A delay of 200 frames or more would therefore count as no choice.
    for (const std::int64_t end = frame + 200; frame < end; ++frame) {
      if (engine::Button* button = player.Choose(*panel, frame)) return {frame, button};
    }
    return {frame, nullptr};
  }

  engine::Runtime runtime;
  GameDonePanel* panel = nullptr;
  GameDoneExtraMultiplier* extra = nullptr;
  GameDoneBonusMultiplier* bonus = nullptr;
  GameDoneBonusLevelRv* offer = nullptr;
  GameDoneCollectibles* collectibles = nullptr;
  engine::SceneObject* leaderboard = nullptr;
  engine::Button* leaderboardNext = nullptr;
};

TEST_F(EndFlowPlayerTest, TheVideoAnswerPicksTheOffersButtonAndAnAcceptedOfferIsNeverDeclinedAfter) {
  const struct {
    const char* name;
    bool videos;
    bool playInteractable;
    const char* tapped;
  } cases[] = {
      {"videos accepted", true, true, "Play"},
      {"videos declined", false, true, "NoThanks"},
      {"no video ready", true, false, "NoThanks"},
  };
  offer->Owner().SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EndFlowPlayer player(Choices(c.videos, 1));
    // Set again in each row because the rows share one panel and the accepted row leaves this
    // button off.
    offer->bonusLevelRvButton->SetInteractable(c.playInteractable);
    engine::Button* tapped = player.Choose(*panel, 0);
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->Owner().Name(), c.tapped);
    player.Tapped(0);
    // The retap checks below concern only a tapped play button, so the rows that decline stop
    // here.
    if (tapped != offer->bonusLevelRvButton.Get()) continue;
    // A play button still on after the tap was missed: it is tapped again, and nothing else meanwhile.
    EXPECT_EQ(player.Choose(*panel, 30), nullptr);
    // The wait counts from the frame given to Tapped, here 0, and is over at RETAP_FRAMES itself.
    // Frame 30 above must stay below that constant for its check to mean anything.
    EXPECT_EQ(player.Choose(*panel, EndFlowPlayer::RETAP_FRAMES), offer->bonusLevelRvButton.Get());
    player.Tapped(EndFlowPlayer::RETAP_FRAMES);
    // The play button turns off with its press; the bonus level's load follows.
    offer->bonusLevelRvButton->SetInteractable(false);
    // The last tap was at RETAP_FRAMES, so by now a retap is long due and the null cannot come
    // from the wait. The decline button still shows, and a player that turned to it would fail
    // here.
    EXPECT_EQ(player.Choose(*panel, 3 * EndFlowPlayer::RETAP_FRAMES), nullptr);
  }
}

TEST_F(EndFlowPlayerTest, TheExtraMultiplierWithoutAGameToPlayIsDeclinedWhateverTheVideoAnswer) {
  extra->Owner().SetActive(true);
  for (bool videos : {true, false}) {
    EndFlowPlayer player(Choices(videos, 1));
    EXPECT_EQ(player.Choose(*panel, 0), extra->noThanksBtn.Get()) << videos;
  }
}

// The search starts at frame 100, not 0, so a delay counted from frame zero instead of from the
// first Choose would be caught. A button first picked at frame 130 would mean a delay of 30. The
// lower limit is included, the upper one is not.
TEST_F(EndFlowPlayerTest, TheBonusNeedleIsStoppedAfterASeededDelayThatVariesWithTheSeed) {
  bonus->Owner().SetActive(true);
  std::set<std::int64_t> delays;
  for (int seed = 1; seed <= 6; ++seed) {
    EndFlowPlayer player(Choices(true, seed));
    const auto [frame, button] = FirstChoice(player, 100);
    ASSERT_EQ(button, bonus->choiceButton.Get()) << seed;
    const std::int64_t delay = frame - 100;
    EXPECT_GE(delay, EndFlowPlayer::MIN_TAP_DELAY_FRAMES);
    EXPECT_LT(delay, EndFlowPlayer::MAX_TAP_DELAY_FRAMES);
    delays.insert(delay);
    EndFlowPlayer again(Choices(true, seed));
    EXPECT_EQ(FirstChoice(again, 100).first, frame) << "the same seed, the same moment";
  }
  // The set keeps equal delays once. Two different values are enough, because separate seeds may
  // well draw the same delay.
  EXPECT_GT(delays.size(), 1u);
  // Once stopped the needle's button is off, and nothing else of the block is pressed.
  bonus->choiceButton->SetInteractable(false);
  EndFlowPlayer player(Choices(true, 1));
  // A single null could just be the delay still running, so the whole 200 frames are searched
  // before the answer counts as none.
  EXPECT_EQ(FirstChoice(player, 0).second, nullptr);
}

TEST_F(EndFlowPlayerTest, TheCollectibleStepIsClaimedOnlyWithVideosAndAPressableClaim) {
  const struct {
    const char* name;
    bool videos;
    bool full;
    bool claimInteractable;
    bool noThanksInteractable;
    const char* tapped;  // nullptr: nothing
  } cases[] = {
      {"full bar, videos accepted", true, true, true, true, "Claim"},
      {"full bar, videos declined", false, true, true, true, "NoThanks"},
      {"full bar, no video ready", true, true, false, true, "NoThanks"},
      {"full bar, the claimed video runs", true, true, false, false, nullptr},
      {"bar not full", true, false, false, false, "Continue"},
  };
  collectibles->Owner().SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One flag drives all three buttons: a full bar shows Claim and NoThanks, any other bar only
    // Continue. In the row where the video runs, both shown buttons are unpressable, so showing
    // alone must not be enough for a tap.
    collectibles->claimBtn->Owner().SetActive(c.full);
    collectibles->nothanksBtn->Owner().SetActive(c.full);
    collectibles->continueBtn->Owner().SetActive(!c.full);
    collectibles->claimBtn->SetInteractable(c.claimInteractable);
    collectibles->nothanksBtn->SetInteractable(c.noThanksInteractable);
    EndFlowPlayer player(Choices(c.videos, 1));
    engine::Button* tapped = player.Choose(*panel, 0);
    EXPECT_EQ(tapped ? tapped->Owner().Name() : "nothing", c.tapped ? c.tapped : "nothing");
  }
  // While the bar fills no button shows, and none is tapped.
  for (engine::Button* button :
       {collectibles->claimBtn.Get(), collectibles->nothanksBtn.Get(), collectibles->continueBtn.Get()})
    button->Owner().SetActive(false);
  // The block's own object is still active here, so the player has to look at the buttons and not
  // just at the block.
  EndFlowPlayer player(Choices(true, 1));
  EXPECT_EQ(player.Choose(*panel, 0), nullptr);
}

TEST_F(EndFlowPlayerTest, AnotherButtonOfThePanelIsTappedOnceItShowsAndAgainOnlyWhenTheTapWasMissed) {
  EndFlowPlayer player(Choices(true, 1));
  EXPECT_EQ(player.Choose(*panel, 0), nullptr) << "no button shows";
  leaderboard->SetActive(true);
  EXPECT_EQ(player.Choose(*panel, 1), leaderboardNext);
  player.Tapped(1);
  EXPECT_EQ(player.Choose(*panel, 2), nullptr);
  EXPECT_EQ(player.Choose(*panel, 1 + EndFlowPlayer::RETAP_FRAMES), leaderboardNext);
  // Frame 3 is still inside the wait that began with the tap at frame 1. Getting the button there
  // shows that Reset forgets the tap.
  player.Reset();  // the panel shown again
  EXPECT_EQ(player.Choose(*panel, 3), leaderboardNext);
}

}  // namespace
