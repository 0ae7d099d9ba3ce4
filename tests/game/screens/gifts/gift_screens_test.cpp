// The daily gift, the end-of-level gift and the idle-earnings claim, built in
// code on a saved game with a two-item catalogue and hand-answered videos:
// the open buttons by setting, the open video watched and failed, the reward
// choice (an item owned at once, money when every item is owned), what a
// reload of the save sees after each economic step, and the claim of the
// amount shown.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/remote_config_client.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/gifts/daily_gift.h"
#include "game/screens/gifts/get_gift_screen.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/screens/screen_scene.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace {

// Builds each gift screen from bare scene objects, drives it with button clicks or a direct
// OnGiftOpened call, and reads back the buttons, the animator's open flag, the inventory and the
// cash. Launch starts a new runtime on the same save folder, so calling it again shows what had
// really been saved; what a test needs from the old screen is copied first. Videos are answered by
// hand, so one stays pending between the click and Answer. Tests that hold for both screens loop
// over the two kinds and name the kind in their failure text.
constexpr float FRAME = 1.0f / 60.0f;
constexpr int GIFT_MONEY = 2500;
constexpr float MONEY_ICON_SCALE = 2.0f;

// Chooses the screen for one pass of a looped test; BuildVideoScreen turns it into the concrete
// type.
enum class Screen { Daily, EndOfLevel };

const char* Name(Screen screen) { return screen == Screen::Daily ? "daily gift" : "end-of-level gift"; }

class GiftScreens : public save_test::SaveFixture {
 protected:
  GiftScreens() {
    // Two items are enough for one item reward per screen kind in a loop that keeps the same save.
    catalogue->buyableItems = {Item("item.a"), Item("item.b")};
    catalogue->giftMoneyAmount = GIFT_MONEY;
    catalogue->giftMoneyIconScaleFactor = MONEY_ICON_SCALE;
    // The curve's single key gives 100 an hour, so the two hours of the idle test are worth 200.
    rules.upgradesToIdlePrHour = engine::AnimationCurve({{0.0f, 100.0f, 0.0f, 0.0f}});
    Launch();
  }

  /// A launch on the save folder: a new runtime, the saved game, the ads and a money icon.
  void Launch() {
    // The time is read before the runtime is replaced and set again afterwards, so a relaunch
    // keeps the hours a test has advanced. On the first launch there is no clock yet and the time
    // is START.
    const engine::DateTime now = clock ? clock->Now() : save_test::At(START);
    NewRuntime();
    clock->Set(now);
    // The icon is an object of the runtime just made, so the catalogue's reference has to be
    // renewed at each launch, before Start.
    engine::SceneObject& icon = runtime->CreateObject("Money Icon");
    icon.SetActive(false);
    catalogue->giftMoneyIcon = engine::Ref<engine::SceneObject>(&icon);
    Start();
    pickups_test::ProvideAds(*runtime, ads);
  }

  // The values go to the current runtime's client. Set them before Build, because the screen
  // chooses its open button when it is switched on.
  void SetRemote(const nlohmann::json& values) { engine::RemoteConfigClient::Of(*runtime).SetSourceValues(values); }

  void RunSeconds(float seconds) {
    // Steps whole frames, so the run can pass the asked time by a fraction of a frame.
    for (float t = 0.0f; t < seconds; t += FRAME) runtime->Frame(FRAME);
  }

  engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    return runtime->CreateChild(parent, name);
  }
  engine::Ref<engine::Button> MakeButton(engine::SceneObject& parent, const std::string& name) {
    return engine::Ref<engine::Button>(&Child(parent, name).AddComponent<engine::Button>());
  }

  /// The screen's parts, wired, then switched on (which offers the box).
  template <class T>
  T& Build() {
    engine::SceneObject& root = runtime->CreateObject("Gift Screen");
    // Inactive while the parts are added, so the screen does not wake up before its references are
    // set.
    root.SetActive(false);
    T& screen = root.AddComponent<T>();
    screen.background = engine::Ref<engine::Image>(&Child(root, "Background").AddComponent<engine::Image>());
    screen.titleRoot = engine::Ref<engine::SceneObject>(&Child(root, "Title"));
    engine::SceneObject& holder = Child(root, "Gift");
    // One state is enough, as the tests read the open flag and not a clip; where the opened box
    // matters they call OnGiftOpened themselves.
    engine::Animator& animator =
        screens_test::AddOneStateAnimator(holder, GiftScreen::OPEN_PARAMETER, engine::AnimatorParameterType::Bool);
    screen.giftAnimator = engine::Ref<engine::Animator>(&animator);
    engine::MeshRenderer& box = Child(holder, "Box").AddComponent<engine::MeshRenderer>();
    // The box starts from the shared authored material, which the free-open test reads again to
    // see that the glow was not written into it.
    box.material = authoredMaterial;
    Gift& gift = holder.AddComponent<Gift>();
    gift.renderers = {engine::Ref<engine::MeshRenderer>(&box)};
    screen.gift = engine::Ref<Gift>(&gift);
    engine::SceneObject& reward = Child(root, "Reward");
    screen.rewardRoot = engine::Ref<engine::SceneObject>(&reward);
    // Loops over pointers to the three fields, so each gets an object of its own; the shared name
    // does no harm, as they are reached by reference.
    for (engine::Ref<engine::SceneObject>* fx : {&screen.starFx, &screen.levelUpFx, &screen.rotateFx})
      *fx = engine::Ref<engine::SceneObject>(&Child(reward, "Fx"));
    screen.rewardIconRoot = engine::Ref<engine::SceneObject>(&Child(reward, "Icon Root"));
    screen.amount = engine::Ref<engine::Text>(&Child(reward, "Amount").AddComponent<engine::Text>());
    screen.getButton = MakeButton(root, "Get");
    screen.rvOpenButton = MakeButton(root, "Open Video");
    screen.noThanks = MakeButton(root, "No Thanks");
    screen.continueBtn = MakeButton(root, "Continue");
    // The branch for the other type is dropped at compile time, so a screen type needs only the
    // members that its own branch names.
    if constexpr (std::is_same_v<T, DailyGift>) {
      screen.freeOpenBtn = MakeButton(root, "Open");
      screen.rvPlacement = "DailyGift";
    } else {
      screen.giftRoot = engine::Ref<engine::SceneObject>(&holder);
    }
    root.SetActive(true);
    return screen;
  }

  /// The screen of that kind, its box opening behind a video.
  GiftScreen& BuildVideoScreen(Screen kind) {
    // At setting 1 the daily gift shows its video button and no free one; the end-of-level gift
    // needs no setting for that.
    if (kind == Screen::Daily) {
      SetRemote({{"I_DAILY_BONUS", 1}});
      return Build<DailyGift>();
    }
    return Build<GetGiftScreen>();
  }

  // An unset reference counts as not shown. Only the button's own flag is read, so a closed root
  // above it does not change the answer.
  static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->Owner().ActiveSelf(); }
  // Kept apart from Shown because a button can be visible and still refuse a press, as the open
  // button does while no video is ready.
  static bool Pressable(const engine::Ref<engine::Button>& button) { return Shown(button) && button->interactable; }
  bool Opening(const GiftScreen& screen) const { return screen.giftAnimator->GetBool(GiftScreen::OPEN_PARAMETER); }

  // Leaves the gift no item to give, so money is the only reward left.
  void OwnEveryItem() {
    for (const auto& item : catalogue->buyableItems) manager->Inventory().AddItem(item, 1);
  }

  game_test::HandAnsweredAds ads;
  std::shared_ptr<engine::Material> authoredMaterial = std::make_shared<engine::Material>();
};

TEST_F(GiftScreens, TheDailyGiftOpensBehindAVideoAtSettingOneAndForFreeFromTwo) {
  struct Case {
    int setting;
    bool free;
  };
  // 2 is the first free setting, and 5 shows that larger values stay free rather than only an
  // exact 2.
  for (const Case c : {Case{1, false}, Case{2, true}, Case{5, true}}) {
    SetRemote({{"I_DAILY_BONUS", c.setting}});
    DailyGift& gift = Build<DailyGift>();
    EXPECT_EQ(Shown(gift.freeOpenBtn), c.free) << "setting " << c.setting;
    EXPECT_EQ(Shown(gift.rvOpenButton), !c.free) << "setting " << c.setting;
    EXPECT_TRUE(Shown(gift.noThanks)) << "setting " << c.setting;
    EXPECT_FALSE(Shown(gift.getButton) || Shown(gift.continueBtn)) << "setting " << c.setting;
  }
}

TEST_F(GiftScreens, TheFreeOpenOpensTheBoxAndItsGlowRises) {
  SetRemote({{"I_DAILY_BONUS", 2}});
  DailyGift& gift = Build<DailyGift>();
  gift.freeOpenBtn->Click();
  EXPECT_TRUE(Opening(gift));
  EXPECT_FALSE(Shown(gift.freeOpenBtn) || Shown(gift.noThanks));
  // The glow builds up over frames; 1.1 seconds is long enough for it to reach its full 1.0.
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(gift.gift->Illumination(), 1.0f);
  // The box's material is its own: the authored one does not glow.
  EXPECT_EQ(authoredMaterial->GetFloat(engine::Material::ILLUMINATE), 0.0f);
}

TEST_F(GiftScreens, AFailedOpenVideoBringsTheButtonAndNoThanksBack) {
  for (const Screen kind : {Screen::Daily, Screen::EndOfLevel}) {
    // The list belongs to the fixture and each pass clicks twice, so without this the second pass
    // would find the daily gift's entries where one placement is expected.
    ads.shown.clear();
    GiftScreen& screen = BuildVideoScreen(kind);
    ASSERT_TRUE(Pressable(screen.rvOpenButton)) << Name(kind);
    screen.rvOpenButton->Click();
    EXPECT_EQ(ads.shown, std::vector<std::string>{screen.rvPlacement}) << Name(kind);
    EXPECT_FALSE(Shown(screen.noThanks)) << Name(kind);
    EXPECT_FALSE(Pressable(screen.rvOpenButton)) << Name(kind) << ": pressed again while the video plays";
    ads.Answer(false);
    EXPECT_TRUE(Pressable(screen.rvOpenButton)) << Name(kind);
    EXPECT_TRUE(Shown(screen.noThanks)) << Name(kind);
    EXPECT_FALSE(Opening(screen)) << Name(kind);
    // Without a ready video the button comes back unpressable, and "no thanks" is the way out.
    screen.rvOpenButton->Click();
    // Readiness drops before the answer, so the screen already finds no video when it puts its
    // buttons back.
    ads.rewardedReady = false;
    ads.Answer(false);
    EXPECT_TRUE(Shown(screen.rvOpenButton) && !Pressable(screen.rvOpenButton)) << Name(kind);
    EXPECT_TRUE(Pressable(screen.noThanks)) << Name(kind);
    ads.rewardedReady = true;
    // Gives the screen one frame to notice that a video is ready; no click or answer tells it.
    runtime->Frame(FRAME);
    EXPECT_TRUE(Pressable(screen.rvOpenButton)) << Name(kind) << ": pressable once a video is ready";
  }
}

TEST_F(GiftScreens, AWatchedOpenVideoOpensTheBox) {
  for (const Screen kind : {Screen::Daily, Screen::EndOfLevel}) {
    GiftScreen& screen = BuildVideoScreen(kind);
    int rewarded = 0;
    // Declared after the counter, so the connection is released before the variable its listener
    // refers to.
    engine::ScopedConnection counted;
    // For the daily gift the cast gives null, nothing is connected, and the count is not checked
    // below.
    if (auto* end = dynamic_cast<GetGiftScreen*>(&screen))
      counted = end->onGiftRewarded.Connect(engine::Listener<>([&rewarded] { ++rewarded; }));
    screen.rvOpenButton->Click();
    ads.Answer(true);
    EXPECT_TRUE(Opening(screen)) << Name(kind);
    EXPECT_FALSE(Shown(screen.rvOpenButton) || Shown(screen.noThanks)) << Name(kind);
    if (kind == Screen::EndOfLevel) {
      EXPECT_EQ(rewarded, 1);
    }
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(screen.gift->Illumination(), 1.0f) << Name(kind);
  }
}

TEST_F(GiftScreens, AnOpenedBoxGivesAnItemThatIsOwnedAndSavedBeforeGetIsPressed) {
  for (const Screen kind : {Screen::Daily, Screen::EndOfLevel}) {
    // The save carries over between passes: the end-of-level pass starts with the daily pass's
    // item owned, and the other catalogue item is still there to be given.
    Launch();
    GiftScreen& screen = BuildVideoScreen(kind);
    // Enters where the reward is chosen, without the video or the opening before it.
    screen.OnGiftOpened();
    ASSERT_TRUE(screen.RewardedItem()) << Name(kind);
    // Copied as a string because the relaunch below replaces the runtime this screen lives in.
    const std::string id = screen.RewardedItem()->internalId;
    EXPECT_TRUE(manager->Inventory().HasItem(id)) << Name(kind);
    EXPECT_TRUE(Shown(screen.getButton)) << Name(kind);
    EXPECT_FALSE(Opening(screen)) << Name(kind);
    EXPECT_FALSE(screen.giftAnimator->Owner().ActiveSelf()) << Name(kind) << ": the box gives way to the reward";
    Launch();  // the player quits without pressing get
    EXPECT_TRUE(manager->Inventory().HasItem(id)) << Name(kind);
  }
}

TEST_F(GiftScreens, WithEveryItemOwnedTheBoxGivesMoneyWithTheMoneyIcon) {
  for (const Screen kind : {Screen::Daily, Screen::EndOfLevel}) {
    Launch();
    OwnEveryItem();
    // Read anew in each pass: the second one starts with the 2500 that the first has saved.
    const std::int64_t cashBefore = manager->Cash();
    GiftScreen& screen = BuildVideoScreen(kind);
    screen.OnGiftOpened();
    EXPECT_FALSE(screen.RewardedItem()) << Name(kind);
    EXPECT_EQ(screen.amount->text, std::to_string(GIFT_MONEY)) << Name(kind);
    ASSERT_EQ(screen.rewardIconRoot->ChildCount(), 1u) << Name(kind);
    EXPECT_FLOAT_EQ(screen.rewardIconRoot->Children()[0]->GetTransform().LocalScale().x, MONEY_ICON_SCALE);
    EXPECT_EQ(manager->Cash(), cashBefore + GIFT_MONEY) << Name(kind);
    // Taking money closes the screen at once.
    screen.getButton->Click();
    EXPECT_FALSE(screen.Owner().ActiveSelf()) << Name(kind);
    Launch();  // the money was saved when it was given
    EXPECT_EQ(manager->Cash(), cashBefore + GIFT_MONEY) << Name(kind);
  }
}

TEST_F(GiftScreens, TakingAnItemWithNoIslandToShowItOnClosesTheScreen) {
  for (const Screen kind : {Screen::Daily, Screen::EndOfLevel}) {
    // There is no relaunch between the passes, and each takes one item, so the two catalogue items
    // just cover both.
    GiftScreen& screen = BuildVideoScreen(kind);
    screen.OnGiftOpened();
    ASSERT_TRUE(screen.RewardedItem());
    screen.getButton->Click();
    EXPECT_FALSE(screen.Owner().ActiveSelf()) << Name(kind) << ": the player is not left on the get button";
  }
}

TEST_F(GiftScreens, NoThanksClosesTheScreenAndGivesNothing) {
  for (const Screen kind : {Screen::Daily, Screen::EndOfLevel}) {
    const std::int64_t cashBefore = manager->Cash();
    GiftScreen& screen = BuildVideoScreen(kind);
    screen.noThanks->Click();
    EXPECT_FALSE(screen.Owner().ActiveSelf()) << Name(kind);
    EXPECT_EQ(manager->Cash(), cashBefore) << Name(kind);
    // Either item could have been the reward, so both are checked.
    EXPECT_FALSE(manager->Inventory().HasItem("item.a") || manager->Inventory().HasItem("item.b")) << Name(kind);
  }
}

// The same fixture under another suite name.
class IdleEarnings : public GiftScreens {};

TEST_F(IdleEarnings, TheClaimCreditsTheAmountShownAndIsSavedAtOnce) {
  // Only the Launch below reads this record. With the last claim at START and the clock moved on
  // by two hours, 100 an hour makes 200 to claim.
  WriteStoredRecord({{"level", 3}, {"cash", 1000}, {"idleEarnUpgrades", 1}, {"lastIdleClaim", START}});
  clock->Advance(std::chrono::hours(2));
  Launch();
  ASSERT_TRUE(manager->HasIdleEarningsToClaim());
  engine::SceneObject& object = runtime->CreateObject("Idle Earnings");
  object.SetActive(false);
  IdleEarningsPanel& panel = object.AddComponent<IdleEarningsPanel>();
  panel.earningsText = engine::Ref<engine::Text>(&Child(object, "Amount").AddComponent<engine::Text>());
  panel.claimButton = MakeButton(object, "Claim");
  panel.Show();
  const int shown = panel.Earnings();
  EXPECT_EQ(shown, 200);
  EXPECT_EQ(panel.earningsText->text, "200");
  // Five hours have now passed since the last claim, which would be worth 500 at this rate. The
  // click must still pay the 200 on screen, so cash goes from 1000 to 1200.
  clock->Advance(std::chrono::hours(3));  // the player waits before claiming
  panel.claimButton->Click();
  EXPECT_EQ(manager->Cash(), 1000 + shown);
  EXPECT_FALSE(manager->HasIdleEarningsToClaim());
  Launch();
  EXPECT_EQ(manager->Cash(), 1000 + shown);
  EXPECT_FALSE(manager->HasIdleEarningsToClaim()) << "the claim's restarted clock was saved";
}

}  // namespace
