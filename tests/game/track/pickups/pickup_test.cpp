/*
 * Covers the two halves of a pickup's life: the look it shows while it lies on the track, and what
 * happens when it is taken. The looks tests move a shared index, or call SetModel, and check which
 * copy hangs under the pickup; a replaced copy goes only at the end of the frame, so a frame is
 * run before counting them. The taking tests call OnPickUp directly on three kinds of pickup and
 * check the haptic and the disappearance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/track/pickups/money_pickup.h"
#include "game/track/pickups/negative_pickup.h"
#include "game/track/pickups/pickup_other.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace pickups_test {
namespace {

using HapticType = HapticManager::HapticType;

// A money bill with three looks ("Look0".."Look2", each at its own local pose)
// following a collectible index.
class CollectibleLooks : public ::testing::Test {
 protected:
  // Each look gets its own height, 0.5, 1.0 and 1.5, so a lost local pose would show. The pickup
  // is inactive while its fields are filled in, and a test can still set the index before Activate
  // starts it.
  CollectibleLooks() {
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& look = runtime.CreateObject("Look" + std::to_string(i), &runtime.Templates());
      look.GetTransform().SetLocalPosition({0.0f, 0.5f * static_cast<float>(i + 1), 0.0f});
      looks.emplace_back(&look);
    }
    object = &runtime.CreateObject("Money");
    object->SetActive(false);
    object->GetTransform().SetPosition({3.0f, 0.0f, 10.0f});
    mockup = &runtime.CreateChild(*object, "Mockup");
    bill = &object->AddComponent<MoneyPickup>();
    bill->models = looks;
    bill->mockup = engine::Ref<engine::SceneObject>(mockup);
    bill->currentCollectible = index;
  }

  void Activate() {
    object->SetActive(true);
    runtime.RunFrames(1, FRAME);
  }

  /// The name of the look shown ("" when none), and that it is the only look under the pickup.
  std::string Shown() const {
    int looksUnder = 0;
    // rfind with position 0 matches only names that begin with "Look", so the mockup, which is
    // also a child, is not counted.
    for (const auto& child : object->Children()) looksUnder += child->Name().rfind("Look", 0) == 0 ? 1 : 0;
    EXPECT_LE(looksUnder, 1) << "an old look is destroyed when the look changes";
    const engine::SceneObject* model = bill->Model();
    return model ? model->Name() : "";
  }

  engine::Runtime runtime;
  std::vector<engine::Ref<engine::SceneObject>> looks;
  std::shared_ptr<PelkoBase::IntValue> index = std::make_shared<PelkoBase::IntValue>();
  engine::SceneObject* object = nullptr;
  engine::SceneObject* mockup = nullptr;
  MoneyPickup* bill = nullptr;
};

TEST_F(CollectibleLooks, TheFirstFrameShowsTheCurrentLookAtItsLocalPoseAndHidesTheMockup) {
  index->Set(1);
  Activate();
  EXPECT_FALSE(mockup->ActiveSelf());
  ASSERT_NE(bill->Model(), nullptr);
  EXPECT_EQ(bill->Model()->Parent(), object);
  // The pickup stands at (3, 0, 10) and look 1 has the local offset (0, 1, 0), which adds up to
  // (3, 1, 10).
  EXPECT_EQ(bill->Model()->GetTransform().Position(), engine::Vec3(3.0f, 1.0f, 10.0f));
  EXPECT_EQ(bill->ModelIndex(), 1);
  EXPECT_EQ(bill->ModelCount(), 3);
}

TEST_F(CollectibleLooks, AnIndexOutsideTheLooksIsClampedToThem) {
  Activate();
  struct Case {
    int index;
    const char* shown;
  };
  // Three looks give the valid indices 0 to 2, so 3 and 100 end at 2 while -1 and -50 end at 0.
  // The final row returns to the middle, showing that clamping leaves nothing stuck.
  const Case cases[] = {{2, "Look2"}, {3, "Look2"}, {100, "Look2"}, {-1, "Look0"}, {-50, "Look0"}, {1, "Look1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    bill->SetModel(c.index);
    runtime.RunFrames(1, FRAME);  // the replaced look goes at the end of the frame
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(CollectibleLooks, ItFollowsTheIndexUntilItIsDestroyed) {
  Activate();
  index->SetAndInvoke(2);
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(Shown(), "Look2");
  engine::SceneObject* shown = bill->Model();
  index->SetAndInvoke(2);
  // The pointers are compared, not the names, because a needless new copy would carry the same
  // name and go unnoticed.
  EXPECT_EQ(bill->Model(), shown) << "the same index keeps the look it has";

  runtime.Destroy(*object);
  runtime.RunFrames(1, FRAME);
  // A listener left behind would be called by the next index change and reach a destroyed pickup.
  EXPECT_EQ(index->ListenerCount(), 0u);
  index->SetAndInvoke(0);  // reaches nothing
}

TEST_F(CollectibleLooks, AHiddenPickupKeepsEveryNewLookHiddenUntilShown) {
  Activate();
  bill->Hide();
  EXPECT_FALSE(bill->Model()->ActiveSelf());
  // Hiding has to be remembered by the pickup and not just by the look, since the look that was
  // switched off is replaced here by a new copy.
  index->SetAndInvoke(2);
  ASSERT_NE(bill->Model(), nullptr);
  EXPECT_FALSE(bill->Model()->ActiveSelf()) << "a look made while hidden starts hidden";
  bill->Show();
  EXPECT_TRUE(bill->Model()->ActiveSelf());
}

TEST(PickupTaken, ThePickupVanishesWithALightHapticBelowAValueOfTwo) {
  struct Case {
    const char* kind;
    int value;
    HapticType haptic;
  };
  // The boundary lies between 1 and 2: 1 gives a light haptic, 2 a medium one. The signed value
  // counts, not its size, so -3 is light although 5 is medium.
  const Case cases[] = {
      {"other", 0, HapticType::LIGHT},     {"other", 1, HapticType::LIGHT},   {"other", 2, HapticType::MEDIUM},
      {"money", 1, HapticType::LIGHT},     {"money", 25, HapticType::MEDIUM}, {"negative", 5, HapticType::MEDIUM},
      {"negative", -3, HapticType::LIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.value));
    engine::Runtime runtime;
    const game_test::RecordingHaptics haptics(runtime);
    RecordingPlayer& player = runtime.CreateObject("Runner").AddComponent<RecordingPlayer>();
    engine::SceneObject& object = runtime.CreateObject("Pickup");
    Pickup* pickup = nullptr;
    if (std::string(c.kind) == "other") pickup = &object.AddComponent<PickupOther>();
    if (std::string(c.kind) == "money") pickup = &object.AddComponent<MoneyPickup>();
    if (std::string(c.kind) == "negative") pickup = &object.AddComponent<NegativePickup>();
    pickup->value = c.value;
    const engine::Ref<engine::SceneObject> alive(&object);
    // No frame has run yet, so taking a pickup must not depend on anything its first frame would
    // set up.
    pickup->OnPickUp(player);
    EXPECT_FALSE(alive);
    EXPECT_EQ(haptics.Played(), std::vector<HapticType>{c.haptic});
    EXPECT_TRUE(player.given.empty()) << "the runner, not the pickup, applies the money";
  }
}

}  // namespace
}  // namespace pickups_test
