// The chest room on a small hand-built room: showing, the click rule with
// scripted draws, opening by kind through the save, the keys and the
// more-keys video, and the way out.

#include "game/screens/chest_room/chest_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "game/meta/items/buyable_item_room_chest_custom_reward.h"
#include "game/meta/items/meta_data.h"
#include "tests/game/screens/chest_room/scripted_chest_random.h"
#include "tests/game/screens/screen_scene.h"
#include "tests/support/log_capture.h"

namespace {

using chest_room_test::ScriptedChestRandom;

// A test calls Build, sets a best reward if it needs one, then shows the room and clicks. `room`
// is null until Build has run, so the helpers that use it must come after.
class ChestRoomTest : public screens_test::ScreenScene {
 protected:
  /// A room of `chests` chests over the save's keys; amounts 10, 20, ... one per chest but one.
  ChestRoom& Build(int chests, std::vector<int> amounts = {}) {
    // No amounts given means matching content: three chests get {10, 20}, because the best prize
    // fills the remaining chest.
    if (amounts.empty())
      for (int i = 1; i < chests; ++i) amounts.push_back(10 * i);
    engine::SceneObject& root = Object("ChestRoom");
    // Kept inactive while the parts are attached and wired, and activated after the last reference
    // is set, so the room does not come up half built.
    root.SetActive(false);
    ChestRoom& made = root.AddComponent<ChestRoom>();
    for (int i = 0; i < chests; ++i) {
      engine::SceneObject& object = Object("Chest " + std::to_string(i + 1), &root);
      RoomChest& chest = object.AddComponent<RoomChest>();
      chest.canvasGroup = &object.AddComponent<engine::CanvasGroup>();
      chest.button = MakeButton("Button", object);
      chest.chestIcon = &Object("Icon", &object).AddComponent<engine::Image>();
      chest.rewardBlock = &Object("Reward", &object);
      chest.rewardIcon = &Object("RewardIcon", chest.rewardBlock.Get()).AddComponent<engine::Image>();
      chest.amountText = &Object("Amount", chest.rewardBlock.Get()).AddComponent<engine::Text>();
    }
    for (int i = 0; i < ChestRoom::KEYS_TO_OPEN; ++i) {
      ChestRoomKey& key = Object("Key", &root).AddComponent<ChestRoomKey>();
      key.image = &key.Owner().AddComponent<engine::Image>();
      made.keys.emplace_back(&key);
    }
    made.keysCounter = &Object("Keys", &root);
    made.noMoreKeysText = &Object("NoMoreKeys", &root);
    made.moreKeysButtonGroup = &Object("MoreKeys", &root);
    made.moreKeysButton =
        &Object("Video", made.moreKeysButtonGroup.Get()).AddComponent<PelkoBase::RewardedVideoButton>();
    made.nextButton = MakeButton("Next", root);
    made.bestPrizeAmount = &Object("BestAmount", &root).AddComponent<engine::Text>();
    made.bestPrizeIcon = &Object("BestIcon", &root).AddComponent<engine::Image>();
    made.bestPrizeFullScreenPanel = &Object("FullScreen", &root);
    made.firstRvPlacement = Placement("MoreKeysFirst");
    made.secondRvPlacement = Placement("MoreKeysSecond");
    made.playerKeys = keys;
    made.gemBaseReward.isCurrency = true;
    made.gemBaseReward.amount = 100;
    made.defaultGemRewardAmounts = amounts;
    // The room draws from the fixture's own member, so values a test scripts after the room is
    // shown still reach the next click.
    made.SetRandom(random);
    // Show refuses any other key count. Setting it here also gives each room built in a loop a
    // full set again, since the rooms share `keys`.
    keys->Set(ChestRoom::KEYS_TO_OPEN);
    root.SetActive(true);  // created, as the run mode caches it
    made.Hide();
    room = &made;
    return made;
  }
  static std::shared_ptr<RewardedVideoPlacement> Placement(const std::string& name) {
    auto placement = std::make_shared<RewardedVideoPlacement>();
    placement->placement = name;
    return placement;
  }
  /// Shows the room and lets the reveal run.
  void ShowRoom() {
    room->Show();
    // Longer than the reveal needs: the chests are already clickable after one second.
    RunSeconds(1.5f);
  }
  RoomChest& Chest(int index) { return *room->Chests()[static_cast<std::size_t>(index)]; }
  // Reads the chests' current data, so it follows the prize when a click moves it. Gives -1 when
  // no chest holds it.
  int BestPrizeChest() {
    for (int i = 0; i < static_cast<int>(room->Chests().size()); ++i)
      if (Chest(i).Data().isBestPrize) return i;
    return -1;
  }
  void Click(int index) {
    Chest(index).button->Click();
    // The wait counts towards delays that start with the click, so tests that measure a delay have
    // to add this half second.
    RunSeconds(0.5f);
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
  bool NextShown() const { return room->nextButton->Owner().ActiveInHierarchy(); }

  ScriptedChestRandom random;
  ChestRoom* room = nullptr;
};

TEST_F(ChestRoomTest, ShowsOnlyWithExactlyThreeKeys) {
  Build(3);
  for (int held : {0, 2, 4}) {
    keys->Set(held);
    room->Show();
    EXPECT_FALSE(room->IsVisible()) << held << " keys";
  }
  keys->Set(3);
  int opened = 0;
  // Connected after the refused shows, so the count covers the successful one alone.
  const engine::ScopedConnection watch = room->onOpened.Connect(engine::Listener<>([&opened] { ++opened; }));
  room->Show();
  EXPECT_TRUE(room->IsVisible());
  EXPECT_EQ(opened, 1);
}

TEST_F(ChestRoomTest, TheRevealShowsEveryChestThenMakesThemClickable) {
  Build(3);
  room->Show();
  // No frame has run since Show, so this is the very start of the reveal.
  for (const auto& chest : room->Chests()) {
    EXPECT_FLOAT_EQ(chest->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(chest->button->IsInteractable());
  }
  EXPECT_FALSE(Shown(room->keysCounter));
  RunSeconds(1.0f);
  for (const auto& chest : room->Chests()) {
    EXPECT_FLOAT_EQ(chest->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(chest->button->IsInteractable());
  }
  EXPECT_TRUE(Shown(room->keysCounter));
  EXPECT_EQ(room->bestPrizeAmount->text, "1000");  // no best reward: ten times the money reward
}

// Chest 0 holds the best prize (the scripted shuffle swaps nothing); p is 0.2 without video.
TEST_F(ChestRoomTest, TheClickRuleMovesThePrizeByTheRoll) {
  struct Case {
    const char* name;
    std::vector<int> opened;  // chests opened before, without winning
    int clicked;
    std::vector<float> rolls;
    std::vector<int> picks;
    bool won;
    int prizeChest;  // where the best prize is afterwards
    int paid;        // money the clicked chest paid
    std::size_t rollsLeft;
  };
  // Chest 0 starts with the prize, chest 1 with 10 and chest 2 with 20. A roll equal to p wins, as
  // the 0.2 case shows. A pick is an index among the other closed chests: with chest 0 clicked,
  // pick 1 means chest 2, and the two trade contents, so chest 0 pays 20.
  const Case cases[] = {
      {"normal chest, roll under p: the prize comes to it", {}, 2, {0.15f}, {}, true, 2, 0, 0},
      {"normal chest, roll over p: it keeps its money", {}, 2, {0.5f}, {}, false, 0, 20, 0},
      {"prize chest, roll under p: won there", {}, 0, {0.2f}, {}, true, 0, 0, 0},
      {"prize chest, roll over p: the prize moves to the picked chest", {}, 0, {0.9f}, {1}, false, 2, 20, 0},
      {"last closed chest holds the prize: always won, no roll", {1, 2}, 0, {0.9f}, {}, true, 0, 0, 1},
      // Won in the first branch, so the second must not roll again and move it away.
      {"won on a normal chest: no second roll", {}, 1, {0.1f, 0.9f}, {0}, true, 1, 0, 1},
  };
  for (const Case& c : cases) {
    Build(3);
    ShowRoom();
    for (int index : c.opened) {
      // A roll of 1 is over p, so these chests pay their own money and the prize stays in chest 0.
      // Assigning also drops a roll left over from the case before.
      random.values = {1.0f};
      Click(index);
    }
    // Taken after the earlier openings, so their 10 and 20 are not counted as paid by the clicked
    // chest.
    const std::int64_t cashBefore = manager->Cash();
    random.values.assign(c.rolls.begin(), c.rolls.end());
    // The shuffle of the next room draws from this same queue, so an unused pick would change its
    // deal. Just the last case scripts a pick it does not use.
    random.ints.assign(c.picks.begin(), c.picks.end());
    Click(c.clicked);
    EXPECT_EQ(room->HasGotBestPrize(), c.won) << c.name;
    EXPECT_EQ(BestPrizeChest(), c.prizeChest) << c.name;
    const std::int64_t paid = manager->Cash() - cashBefore;
    // A win pays 100 * 10 = 1000 and the `paid` column is then ignored.
    EXPECT_EQ(paid, c.won ? 1000 : c.paid) << c.name;
    EXPECT_EQ(random.values.size(), c.rollsLeft) << c.name;
    // The next case builds another room beside this one over the same keys, so this one is
    // switched off first.
    room->Owner().SetActive(false);
  }
}

TEST_F(ChestRoomTest, EveryOpeningIsWrittenToTheFileWithTheKeyCount) {
  Build(3);
  ShowRoom();
  const std::int64_t cashBefore = manager->Cash();
  Click(1);
  // The test asks for no save before reading the record, so the opening itself must have written
  // it. With no scripted roll chest 1 loses and pays its 10, and one of the three keys is spent.
  const nlohmann::json stored = StoredRecord();
  EXPECT_EQ(stored.at("cash").get<std::int64_t>(), cashBefore + 10);
  EXPECT_EQ(stored.at("chestRoomKeys").get<int>(), 2);
}

TEST_F(ChestRoomTest, ClickingAnOpenedChestCostsNothing) {
  Build(3);
  ShowRoom();
  Click(1);
  const std::int64_t cashBefore = manager->Cash();
  Click(1);
  EXPECT_EQ(keys->Value(), 2);
  EXPECT_EQ(manager->Cash(), cashBefore);
}

TEST_F(ChestRoomTest, AnItemPrizeIsUnlockedAndShownFullScreen) {
  auto item = Item("hat");
  item->price = 500;
  catalogue->buyableItems.push_back(item);
  item->OnLoaded();
  Build(3);
  // Set between Build and the show, so the chests are revealed with the item in place of the money
  // prize.
  room->SetBestReward(item->ChestReward());
  ShowRoom();
  // A roll of 0 is under any odds the room uses, so the first click wins.
  random.values = {0.0f};
  Click(0);
  ASSERT_TRUE(room->HasGotBestPrize());
  EXPECT_TRUE(item->IsBought(*manager));
  EXPECT_TRUE(Shown(room->bestPrizeFullScreenPanel));
  room->HideBestPrizeFullScreen();
  EXPECT_FALSE(Shown(room->bestPrizeFullScreenPanel));
}

TEST_F(ChestRoomTest, AnAssetPrizeIsUnlockedInTheGallery) {
  auto hat = std::make_shared<UnlockableAsset>();
  hat->unlockId = "hat.red";
  ChestRewardData reward;
  // An asset carries an unlockable instead of a shop item, so the win is looked up in the gallery
  // rather than through `IsBought`.
  reward.isAsset = true;
  reward.unlockable = hat;
  Build(3);
  room->SetBestReward(reward);
  ShowRoom();
  random.values = {0.0f};
  Click(0);
  EXPECT_TRUE(manager->Gallery().IsUnlocked(*hat));
  EXPECT_TRUE(Shown(room->bestPrizeFullScreenPanel));
}

TEST_F(ChestRoomTest, SpentKeysOfferTheVideoASecondLater) {
  Build(4);
  ShowRoom();
  // Chest 0 with the prize is left out and unscripted rolls lose, so the keys run out with one
  // chest still closed. Without a closed chest no video would be offered.
  for (int i = 1; i <= 3; ++i) Click(i);
  EXPECT_EQ(keys->Value(), 0);
  EXPECT_TRUE(Shown(room->noMoreKeysText));
  EXPECT_FALSE(Shown(room->moreKeysButtonGroup));
  EXPECT_FALSE(NextShown());
  // Together with the half second inside the last Click this makes 1.1 seconds, just past the
  // delay.
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown(room->moreKeysButtonGroup));
  EXPECT_TRUE(NextShown());  // the way out without a video
  EXPECT_EQ(room->moreKeysButton->placement, "MoreKeysFirst");
}

TEST_F(ChestRoomTest, TheMoreKeysVideoGivesThreeKeysOnlyWhenWatched) {
  // Five chests, so that chests 0 and 4 are still closed after three keys and the new keys have
  // something to open.
  Build(5);
  ShowRoom();
  for (int i = 1; i <= 3; ++i) Click(i);
  RunSeconds(1.2f);
  ads.rewardedReady = true;

  room->moreKeysButton->Press();
  // An unwatched video changes nothing: the offer stays up and the same button can be pressed
  // again.
  ads.Answer(false);
  EXPECT_EQ(keys->Value(), 0);
  EXPECT_EQ(room->NumberOfRvUsed(), 0);
  EXPECT_TRUE(Shown(room->moreKeysButtonGroup));

  room->moreKeysButton->Press();
  ads.Answer(true);
  EXPECT_EQ(keys->Value(), 3);
  EXPECT_EQ(room->NumberOfRvUsed(), 1);
  EXPECT_FALSE(Shown(room->moreKeysButtonGroup));
  EXPECT_FALSE(Shown(room->noMoreKeysText));
  EXPECT_EQ(room->moreKeysButton->placement, "MoreKeysSecond");
  // Both presses used the first placement, because it changes after a watched video and not after
  // a mere attempt.
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"MoreKeysFirst", "MoreKeysFirst"}));
  EXPECT_FLOAT_EQ(room->BestPrizeProbability(), 0.3f);
  EXPECT_TRUE(Chest(4).button->IsInteractable());
}

TEST_F(ChestRoomTest, NextShowsOnceEveryChestIsOpenWhateverKeysAreLeft) {
  struct Case {
    int chests;
    int keysLeft;
  };
  // Two chests leave one of the three keys unspent, which shows that the way out depends on the
  // chests and not on the keys.
  for (const Case& c : {Case{3, 0}, Case{2, 1}}) {
    Build(c.chests);
    ShowRoom();
    for (int i = 0; i < c.chests; ++i) {
      EXPECT_FALSE(NextShown()) << c.chests << " chests";
      // Each unscripted roll is 1, so the prize keeps moving to a chest that is still closed until
      // the last one, which always wins.
      Click(i);
    }
    EXPECT_EQ(keys->Value(), c.keysLeft);
    EXPECT_TRUE(NextShown()) << c.chests << " chests";
    // Three chests also end with no keys, yet nothing is left to open and so no video is offered.
    EXPECT_FALSE(Shown(room->moreKeysButtonGroup));
    int closed = 0;
    const engine::ScopedConnection watch = room->onClosed.Connect(engine::Listener<>([&closed] { ++closed; }));
    room->nextButton->Click();
    EXPECT_FALSE(room->IsVisible());
    EXPECT_EQ(closed, 1);
  }
}

// Each key icon eases its picture's blue channel to 0.5 while held and to 0 once spent.
TEST_F(ChestRoomTest, KeyIconsFollowTheKeysHeld) {
  Build(4);
  ShowRoom();
  Click(1);
  // The extra tenth lets the easing finish; earlier the colour would still lie between its two
  // ends.
  RunSeconds(ChestRoomKey::COLOR_TWEEN + 0.1f);
  // One click leaves two keys, and the icons go out from the end of the row.
  const std::vector<bool> owned = {true, true, false};
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const ChestRoomKey& key = *room->keys[i];
    EXPECT_EQ(key.IsOwned(), owned[i]) << "key " << i;
    EXPECT_FLOAT_EQ(key.image->color.b, owned[i] ? ChestRoomKey::OWNED_BLUE : 0.0f) << "key " << i;
    EXPECT_FLOAT_EQ(key.image->color.a, owned[i] ? 1.0f : ChestRoomKey::SPENT_ALPHA) << "key " << i;
  }
}

TEST_F(ChestRoomTest, AmountsThatDoNotMatchTheChestsAreAContentError) {
  // Three chests need two amounts because the third holds the best prize. The expectation is set
  // before Build so that it is in place whenever the error is logged.
  test_support::ExpectErrorLog("3 chests need 2 defaultGemRewardAmounts, the content has 1");
  Build(3, {10});
  ShowRoom();
  for (int i = 0; i < 3; ++i) Click(i);  // the chest without an amount opens empty
  EXPECT_EQ(keys->Value(), 0);
  EXPECT_TRUE(NextShown());
}

}  // namespace
