// The two authored characters, loaded as the runner loads them, driven
// through the facade.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/physics/rigidbody.h"
#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"
#include "game/framework/animator/animator_state_names.h"
#include "game/game_types.h"
#include "game/player/character/character.h"
#include "tests/game/app/save/started_save.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the shipped content with one authored character, chosen by the test parameter, which is
// also the last part of the template's path.
class CharacterContentTest : public game_test::ShippedContentFixture<::testing::TestWithParam<const char*>> {
 protected:
  CharacterContentTest() {
    const engine::Ref<engine::SceneObject> original = resources.LoadTemplate(std::string("Characters/") + GetParam());
    // A template that fails to load leaves the pointer null. A constructor cannot use a fatal
    // assertion, so each test checks the character first.
    if (original) character = runtime.Instantiate(*original).GetComponent<Character>();
  }

  // Dereferences without a check, so it may be called only once the character is known to exist.
  engine::Animator& Animator() const { return *character->Animator(); }
  bool InState(const char* state, int layer = 0) const {
    return Animator().GetCurrentAnimatorStateInfo(layer).IsName(state);
  }

  Character* character = nullptr;
};

TEST_P(CharacterContentTest, LoadsWithFiveTiersFromBrokeToRichAndEveryHat) {
  ASSERT_TRUE(character);
  ASSERT_TRUE(character->Animator() && character->Hips() && character->Ragdoll());
  ASSERT_EQ(character->OutfitCount(), 5);
  // Starts below zero so that a first tier with a minimum of 0 still passes the strict comparison.
  int previous = -1;
  for (int i = 0; i < character->OutfitCount(); ++i) {
    // Minimums must rise strictly: the last tier reached wins, so of two equal ones the earlier
    // could never be picked by wealth.
    EXPECT_GT(character->GetMinWealthOnLevel(i), previous);
    previous = character->GetMinWealthOnLevel(i);
    // Wealth exactly at the minimum must already pick the tier.
    character->SetOutFitByWealth(static_cast<float>(previous));
    EXPECT_EQ(character->OutfitIndex(), i);
    EXPECT_FALSE(character->GetCurrentTitle().empty());
    EXPECT_FALSE(character->CurrentOutfit()->parts.empty());
  }
  // The loop leaves the richest tier on.
  EXPECT_EQ(character->GetCurrentTitle(), "Tycoon");
  test_support::TempDir folder;
  SaveRules rules;
  rules.hats = save_test::OwnedList("Hats", 4);
  SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), rules);
  // Starts at 1 because selection 0 shows no gallery hat.
  for (int hat = 1; hat <= 3; ++hat) {
    ASSERT_TRUE(save.Gallery().Select(*rules.hats, hat));
    character->RefreshHat();
    runtime.RunFrames(1);
  }
  // Nothing above looks at the hats themselves, so the error count is what reveals one that cannot
  // be shown.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_P(CharacterContentTest, EveryAnimatorStatePlays) {
  ASSERT_TRUE(character);
  runtime.RunFrames(1);
  const char* states[] = {"Idle", "Walk",          "WalkProud", "Ready", "Crouch",    "Crash", "InAir",
                          "Land", "StandAndLoose", "BonusRun",  "Climb", "Celebrate", "Death"};
  for (const char* state : states) {
    SCOPED_TRACE(state);
    // Play enters the state directly, without walking through transitions, so one frame is enough
    // to find it current.
    Animator().Play(state, 0);
    runtime.RunFrames(1);
    EXPECT_TRUE(InState(state));
    runtime.RunFrames(20);  // long enough for the state's clip to pose the joints
  }
  for (const char* reaction : {"win", "loose"}) {
    // The reactions live on the upper body layer; a query of layer 0 would not see them.
    Animator().Play(reaction, character->UPPER_BODY_LAYER);
    runtime.RunFrames(5);
    EXPECT_TRUE(InState(reaction, character->UPPER_BODY_LAYER)) << reaction;
    runtime.RunFrames(80);
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);  // every parameter the facade names exists
}

// A model swap (a gender change) replays the old model's snapshot on the new
// one through the new model's state table: both layers continue where they were.
TEST_P(CharacterContentTest, ASwapToTheOtherModelKeepsEachLayersState) {
  ASSERT_TRUE(character);
  runtime.RunFrames(1);
  // A parameter is set besides the two states because the snapshot has to carry all three over.
  Animator().SetInteger("walk_style", 2);
  Animator().Play("WalkProud", 0);
  Animator().Play("win", character->UPPER_BODY_LAYER);
  // Lets both layers settle in their states before the snapshot is taken.
  runtime.RunFrames(2);
  const auto* oldNames = character->Owner().GetComponent<Utils::Extensions::AnimatorStateNames>();
  ASSERT_NE(oldNames, nullptr);
  const Utils::Extensions::AnimatorSnapshot snapshot = oldNames->FetchDataFromAnimator();

  // Each run swaps to the opposite model, so the two parameters cover both directions.
  const std::string other = std::string(GetParam()) == "Male" ? "Female" : "Male";
  const engine::Ref<engine::SceneObject> otherTemplate = resources.LoadTemplate("Characters/" + other);
  ASSERT_TRUE(otherTemplate);
  Character* swapped = runtime.Instantiate(*otherTemplate).GetComponent<Character>();
  ASSERT_TRUE(swapped && swapped->Animator());
  runtime.RunFrames(1);
  auto* newNames = swapped->Owner().GetComponent<Utils::Extensions::AnimatorStateNames>();
  ASSERT_NE(newNames, nullptr);
  // Synchronizing is a routine hosted by the new model's component, so its result is read a few
  // frames later, not on return.
  engine::StartRoutine(*newNames, newNames->SynchronizeAnimator(snapshot, *swapped->Animator()));
  runtime.RunFrames(2);

  EXPECT_TRUE(swapped->Animator()->GetCurrentAnimatorStateInfo(0).IsName("WalkProud"));
  EXPECT_TRUE(swapped->Animator()->GetCurrentAnimatorStateInfo(character->UPPER_BODY_LAYER).IsName("win"));
  EXPECT_EQ(swapped->Animator()->GetInteger("walk_style"), 2);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);  // every layer and state is in the table
}

TEST_P(CharacterContentTest, TheFacadeDrivesTheStatesAndTheWalkHasHysteresis) {
  ASSERT_TRUE(character);
  // The lowest tier uses the plain walk, and the strut further down needs a richer one.
  character->SetOutFit(0);
  runtime.RunFrames(1);
  character->Walk();
  runtime.RunFrames(20);
  EXPECT_TRUE(InState("Walk"));

  struct SpeedStep {
    float speed;
    bool walking;
  };
  // The order matters because the same speed gives both answers: 0.2 keeps a walking character
  // walking but does not start a stopped one. Stopping happens somewhere between 0.05 and 0.2,
  // starting between 0.2 and 0.5, so a speed wavering around one value does not make the animation
  // flicker.
  const SpeedStep steps[] = {{0.2f, true}, {0.05f, false}, {0.2f, false}, {0.5f, true}, {0.05f, false}};
  for (const SpeedStep& step : steps) {
    SCOPED_TRACE(step.speed);
    character->SetWalkSpeed(step.speed);
    EXPECT_EQ(Animator().GetBool("walking"), step.walking);
    EXPECT_TRUE(character->IsWalking());  // the intent to walk outlives a stop
    runtime.RunFrames(20);
  }
  // The last step was 0.05, which stops the walk.
  EXPECT_TRUE(InState("Idle"));

  character->SetOutFit(4);  // the rich tiers strut
  character->SetWalkSpeed(1.0f);
  runtime.RunFrames(30);
  EXPECT_TRUE(InState("WalkProud"));

  character->PlayLand();
  runtime.RunFrames(10);  // past the blend into the landing
  EXPECT_TRUE(character->IsLanding());
  runtime.RunFrames(40);
  EXPECT_FALSE(character->IsLanding());

  character->PlayWalkAndReact(true);
  runtime.RunFrames(20);
  // The reaction plays on its own layer, which has to reach full weight to show completely over
  // the walk.
  EXPECT_FLOAT_EQ(Animator().GetLayerWeight(character->UPPER_BODY_LAYER), 1.0f);

  character->CelebrateWin();
  runtime.RunFrames(20);
  EXPECT_TRUE(InState("Celebrate"));
  // A celebration clears the intent to walk, which a mere drop in speed does not.
  EXPECT_FALSE(character->IsWalking());
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_P(CharacterContentTest, RagdollIsOffUntilADeathAndARevive) {
  ASSERT_TRUE(character);
  const auto& parts = character->Ragdoll()->Parts();
  ASSERT_GE(parts.size(), 6u);  // hips, spine, head, two arms, two legs
  // Would also be true for an empty list, which the size check above rules out.
  auto allKinematic = [&] {
    for (const auto& part : parts) {
      if (!part.body->IsKinematic()) return false;
    }
    return true;
  };
  EXPECT_TRUE(allKinematic());
  EXPECT_FALSE(character->Ragdoll()->IsRagdoll());

  character->GoRagdoll({0.0f, 2.0f, -3.0f});
  // The animator has to let go of the joints, or it would compete with the physics for their
  // poses.
  EXPECT_FALSE(Animator().Enabled());
  EXPECT_TRUE(character->Ragdoll()->IsRagdoll());
  for (const auto& part : parts) EXPECT_FALSE(part.body->IsKinematic());
  // Gives the physics time to move the parts, so the revive starts from a fallen pose.
  runtime.RunFrames(10);

  character->GoAnimated();
  EXPECT_TRUE(Animator().Enabled());
  EXPECT_TRUE(allKinematic());
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_P(CharacterContentTest, TheReviveBlinkLastsAboutTheInvincibility) {
  ASSERT_TRUE(character);
  runtime.RunFrames(1);
  const BlinkFx& blink = *character->invincibleBlink;
  std::vector<std::shared_ptr<engine::Material>> own;
  // Saved before the trigger, which replaces the materials on the renderers.
  for (const auto& renderer : blink.Renderers()) own.push_back(renderer->material);
  // With no renderers the loops below would pass without checking anything.
  ASSERT_FALSE(own.empty());
  character->TriggerInvincibilityBlink();
  EXPECT_TRUE(blink.IsBlinking());
  for (const auto& renderer : blink.Renderers()) EXPECT_EQ(renderer->material, blink.material);
  // At 60 frames a second this is 2.5 s, half a second more than the blink needs.
  runtime.RunFrames(150);  // the authored invincibility is 2 s
  EXPECT_FALSE(blink.IsBlinking());
  EXPECT_FALSE(blink.ShowsBlinkMaterial());
  // Matches by position, so the renderer list must keep its order through the blink.
  for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(blink.Renderers()[i]->material, own[i]);
}

// The six tests above run once per name, twelve cases in all.
INSTANTIATE_TEST_SUITE_P(BothCharacters, CharacterContentTest, ::testing::Values("Male", "Female"),
                         test_support::PrintedName());

}  // namespace
