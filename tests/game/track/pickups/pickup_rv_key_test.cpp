/*
 * Checks the pickups that depend on the saved game: the pile of cash, offered in exchange for a
 * rewarded video, and the key. The fixture joins a save, remote settings that can be overridden,
 * and ads answered by hand, so a test decides when a video is ready and whether it was watched.
 * Settings, level and ad readiness have to be in place before the frame that follows a pickup's
 * creation, as that frame decides whether it stays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/config/remote_config.h"
#include "game/track/collectibles/key.h"
#include "game/track/pickups/pickup_rv.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace pickups_test {
namespace {

using HapticType = HapticManager::HapticType;

// A saved game on level `level`, the remote settings of a development run and
// an ads facade; the pile or key is made by the test.
class SavedRun : public save_test::SaveFixture {
 protected:
  SavedRun() {
    remote->developmentRun = true;
    remote->OnLoaded();
    ProvideAds(*runtime, ads);
    player = &runtime->CreateObject("Runner").AddComponent<RecordingPlayer>();
  }

  // The save is started on first use, so a test that never calls this runs without a saved game.
  // Later calls only change the level.
  void OnLevel(int level) {
    if (!manager) Start();
    manager->SetLevel(level);
  }

  // The two sign pointers refer to the pile made last, so a test that makes several has to check
  // one pile's signs before making the next.
  PickupRV& MakePile(int value = 100) {
    engine::SceneObject& object = runtime->CreateObject("PileOfCash");
    PickupRV& pile = object.AddComponent<PickupRV>();
    pile.value = value;
    sign = &runtime->CreateChild(object, "Sign");
    signWithText = &runtime->CreateChild(object, "SignWithText");
    pile.sign = engine::Ref<engine::SceneObject>(sign);
    pile.signWithText = engine::Ref<engine::SceneObject>(signWithText);
    return pile;
  }

  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  game_test::HandAnsweredAds ads;
  RecordingPlayer* player = nullptr;
  engine::SceneObject* sign = nullptr;
  engine::SceneObject* signWithText = nullptr;
};

TEST_F(SavedRun, ThePileShowsFromItsFirstLevelWhenAVideoIsReadyAndTheOfferIsReportedWheneverOneIs) {
  struct Case {
    int firstLevel;
    int level;
    bool videoReady;
    bool shown;
  };
  // A first level of 0 turns the pile off on all levels, as the row with level 50 shows. Otherwise
  // it appears from that level on: with 4, level 3 hides it and level 4 shows it, provided a video
  // is ready.
  const Case cases[] = {
      {0, 1, true, false}, {0, 50, true, false}, {4, 3, true, false}, {4, 4, true, true},
      {4, 12, true, true}, {4, 4, false, false}, {1, 1, true, true},  {4, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first level " << c.firstLevel << ", level " << c.level
                                    << (c.videoReady ? ", video ready" : ", no video"));
    remote->Override<"I_RV_PILE_FIRST_LEVEL">(c.firstLevel);
    OnLevel(c.level);
    ads.rewardedReady = c.videoReady;
    ads.suggested.clear();
    PickupRV& pile = MakePile();
    runtime->RunFrames(1, FRAME);
    EXPECT_EQ(pile.Owner().ActiveSelf(), c.shown);
    // The offer is reported whenever a video is ready, even if the level rule hides the pile:
    // first level 4 on level 3 shows nothing but still reports one offer.
    EXPECT_EQ(ads.suggested, c.videoReady ? std::vector<std::string>{"PileOfCash"} : std::vector<std::string>{});
  }
}

TEST_F(SavedRun, ThePileHasNoLevelRuleWithoutASavedGame) {
  // A first level of 1 would admit level 1 and up, so the pile staying hidden here comes from the
  // absent save and not from the setting.
  remote->Override<"I_RV_PILE_FIRST_LEVEL">(1);
  PickupRV& pile = MakePile();
  runtime->RunFrames(1, FRAME);
  EXPECT_FALSE(pile.Owner().ActiveSelf());
  EXPECT_EQ(ads.suggested, std::vector<std::string>{"PileOfCash"});
}

TEST_F(SavedRun, TheRemoteSignSwitchPicksOneOfTheTwoSigns) {
  OnLevel(5);
  for (bool withText : {false, true}) {
    SCOPED_TRACE(withText);
    remote->Override<"B_RV_PILE_SIGN_TEXT">(withText);
    MakePile();
    runtime->RunFrames(1, FRAME);
    EXPECT_EQ(sign->ActiveSelf(), !withText);
    EXPECT_EQ(signWithText->ActiveSelf(), withText);
  }
}

TEST_F(SavedRun, TakingThePilePaysItsValueOnlyWhenTheVideoIsWatched) {
  OnLevel(5);
  struct Case {
    const char* name;
    bool readyWhenTaken;
    bool earned;
    std::vector<std::pair<int, UpdateMethod>> given;
  };
  const Case cases[] = {
      {"watched", true, true, {{250, UpdateMethod::Normal}}},
      {"not watched", true, false, {}},
      {"no video left", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The video has to be ready during the first frame or the pile would not show at all.
    // Readiness is then changed just before the pickup, which covers a video lost between showing
    // and taking.
    ads.rewardedReady = true;
    ads.shown.clear();
    player->given.clear();
    PickupRV& pile = MakePile(250);
    runtime->RunFrames(1, FRAME);
    ASSERT_TRUE(pile.Owner().ActiveSelf());
    ads.rewardedReady = c.readyWhenTaken;
    pile.OnPickUp(*player);
    EXPECT_FALSE(pile.Owner().ActiveSelf()) << "the pile is gone whatever the video does";
    EXPECT_EQ(ads.shown.size(), c.readyWhenTaken ? 1u : 0u);
    // The answer is given in the last case too, where no video was shown, and must still pay
    // nothing.
    ads.Answer(c.earned);
    EXPECT_EQ(player->given, c.given);
  }
}

TEST_F(SavedRun, AVideoThatEndsAfterThePlayerIsGoneGivesNothing) {
  OnLevel(5);
  PickupRV& pile = MakePile();
  runtime->RunFrames(1, FRAME);
  pile.OnPickUp(*player);
  runtime->Destroy(player->Owner());
  // The frame lets the destruction finish while the video is still open. There is no expectation
  // after it: the test passes if the late answer does not touch the dead player.
  runtime->RunFrames(1, FRAME);
  ads.Answer(true);  // must not reach the destroyed player
}

TEST_F(SavedRun, AKeyStaysOnlyWhereTheSavedGameCanTakeKeys) {
  struct Case {
    const char* name;
    bool withSave;
    int level;
    int keysHeld;
    bool stays;
  };
  // Keys are taken from level 3 on and while fewer than three are held, so two held still lets the
  // key stay and three does not.
  const Case cases[] = {
      {"can take", true, 3, 0, true},        {"two held", true, 3, 2, true},
      {"three held", true, 3, 3, false},     {"too early a level", true, 2, 0, false},
      {"no saved game", false, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh runtime keeps the last case free of the save that the earlier ones started.
    NewRuntime();
    if (c.withSave) {
      OnLevel(c.level);
      keys->Set(c.keysHeld);
    }
    Key& key = runtime->CreateObject("Key").AddComponent<Key>();
    // The reference turns false once the key is destroyed, whereas reading through the plain C++
    // reference at that point would be invalid.
    const engine::Ref<Key> alive(&key);
    runtime->RunFrames(1, FRAME);
    EXPECT_EQ(static_cast<bool>(alive), c.stays);
  }
}

TEST_F(SavedRun, ATakenKeyCountsOnceAndGoesWithALightHaptic) {
  OnLevel(4);
  const game_test::RecordingHaptics haptics(*runtime);
  Key& key = runtime->CreateObject("Key").AddComponent<Key>();
  runtime->RunFrames(1, FRAME);
  const engine::Ref<Key> alive(&key);
  key.OnPickUp(*player);
  // No frame is run in between, so the key has to count as gone by the time OnPickUp returns.
  EXPECT_FALSE(alive);
  EXPECT_EQ(manager->ChestRoomKeys(), 1);
  EXPECT_EQ(haptics.Played(), std::vector<HapticType>{HapticType::LIGHT});
}

}  // namespace
}  // namespace pickups_test
