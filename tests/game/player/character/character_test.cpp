/*
 * Checks the pieces of a character on small objects built by hand: wealth thresholds, the choice
 * of outfit and hat, and the blink that swaps materials and puts them back. Wealth picks a tier
 * index, the index decides which outfit parts show, and the saved hat selection decides between a
 * gallery hat and the outfit's own. Both fixtures build under an inactive root and activate it
 * last, so the components wake with their fields filled. The blink tests advance the clock frame
 * by frame and compare material pointers to see which material is on.
 */
#include "game/player/character/character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "game/player/character/blink_fx.h"
#include "game/player/character/earnings_level_data.h"
#include "game/player/character/outfit.h"
#include "tests/game/app/save/started_save.h"
#include "tests/support/temp_dir.h"

namespace {

std::shared_ptr<EarningsLevelData> Tier(const char* title, int minWealth) {
  auto tier = std::make_shared<EarningsLevelData>();
  tier->title = title;
  tier->minWealth = minWealth;
  return tier;
}

TEST(EarningsLevelData, TheRemoteMultiplierStretchesTheThresholdWithinItsBoundsRoundingHalfToEven) {
  struct Case {
    int minWealth;
    float multiplier;
    int expected;
  };
  // The multiplier is held between 0.6 and 5: 100 x 0.1 gives 60 and 100 x 9 gives 500. Halves go
  // to the even neighbour, 37.5 to 38 and 3.5 to 4. A minimum of 0 stays 0 under any multiplier,
  // so the lowest tier remains open to a broke player.
  const Case cases[] = {{100, 1.0f, 100}, {100, 2.0f, 200}, {1000, 2.0f, 2000}, {25, 1.5f, 38},
                        {100, 0.1f, 60},  {100, 9.0f, 500}, {5, 0.7f, 4},       {0, 3.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minWealth << " x " << c.multiplier);
    EXPECT_EQ(Tier("", c.minWealth)->MinWealthFor(c.multiplier), c.expected);
  }
  EXPECT_EQ(Tier("", 150)->MinWealth(), 150);  // no remote configuration: the multiplier is 1
}

// A character with three tiers (0, 100, 1000), each with one part and one hat
// part, and a hat root of two gallery hats.
class CharacterTest : public ::testing::Test {
 protected:
  CharacterTest() {
    engine::SceneObject& root = runtime.CreateObject("Character");
    // Kept inactive while the fields are filled in, so the character does not wake up without
    // outfits or hats.
    root.SetActive(false);
    hatRoot = &runtime.CreateChild(root, "Hats");
    for (const char* name : {"Cap", "Crown"}) runtime.CreateChild(*hatRoot, name).SetActive(false);
    character = &root.AddComponent<Character>();
    character->hats = hatRoot;
    const std::pair<const char*, int> tiers[] = {{"Broke", 0}, {"Manager", 100}, {"Tycoon", 1000}};
    for (const auto& [title, minWealth] : tiers) {
      engine::SceneObject& object = runtime.CreateChild(root, title);
      Outfit& outfit = object.AddComponent<Outfit>();
      outfit.earningsLevel = Tier(title, minWealth);
      // The list size before this tier is added, so the tiers get 0, 1 and 2.
      outfit.walkAnimation = static_cast<int>(character->outfits.size());
      outfit.parts = {&runtime.CreateChild(object, "Shirt"), nullptr};  // empty entries are allowed
      outfit.hatParts = {&runtime.CreateChild(object, "OwnHat")};
      character->outfits.emplace_back(&outfit);
    }
    root.SetActive(true);
  }

  // Looks at the shirt, since the second entry is null. ActiveSelf reads the object's own flag,
  // whatever its parents are.
  bool PartShown(int outfit) const { return character->outfits[outfit]->parts[0]->ActiveSelf(); }
  bool HatPartShown(int outfit) const { return character->outfits[outfit]->hatParts[0]->ActiveSelf(); }
  bool GalleryHatShown(std::size_t hat) const { return hatRoot->Child(hat).ActiveSelf(); }

  engine::Runtime runtime;
  // The runtime owns the objects; these pointers are good only as long as it lives.
  engine::SceneObject* hatRoot = nullptr;
  Character* character = nullptr;
};

TEST_F(CharacterTest, WealthPicksTheLastTierWhoseMinimumItReaches) {
  // Wealth below the lowest minimum still gets the first tier, and 99.9 is not rounded up to 100.
  const std::pair<float, const char*> cases[] = {{-5.0f, "Broke"},    {0.0f, "Broke"},     {99.9f, "Broke"},
                                                 {100.0f, "Manager"}, {999.0f, "Manager"}, {1000.0f, "Tycoon"},
                                                 {1.0e7f, "Tycoon"}};
  // Has to be checked before the loop: until an outfit is set there is no index, no outfit and an
  // empty title.
  EXPECT_EQ(character->OutfitIndex(), -1);
  EXPECT_EQ(character->CurrentOutfit(), nullptr);
  EXPECT_EQ(character->GetCurrentTitle(), "");
  for (const auto& [wealth, title] : cases) {
    SCOPED_TRACE(wealth);
    character->SetOutFitByWealth(wealth);
    EXPECT_EQ(character->GetCurrentTitle(), title);
    EXPECT_EQ(character->OutfitIndex(), character->GetOutfitIndex(wealth));
    // The tier just picked shows its shirt and the other two hide theirs.
    for (int i = 0; i < character->OutfitCount(); ++i) EXPECT_EQ(PartShown(i), i == character->OutfitIndex()) << i;
  }
}

TEST_F(CharacterTest, OutfitIndicesAreClampedAndTierSpansEndTenAboveTheLastMinimum) {
  character->SetOutFit(7);
  EXPECT_EQ(character->OutfitIndex(), 2);
  character->SetOutFit(-3);
  EXPECT_EQ(character->OutfitIndex(), 0);
  // A span runs from a tier's own minimum to the next one's. The last tier has no next, so it gets
  // a width of 10, which keeps the span from being empty.
  EXPECT_EQ(character->GetWealthSizeOnLevel(0), PelkoBase::MinMax(0.0f, 100.0f));
  EXPECT_EQ(character->GetWealthSizeOnLevel(1), PelkoBase::MinMax(100.0f, 1000.0f));
  EXPECT_EQ(character->GetWealthSizeOnLevel(2), PelkoBase::MinMax(1000.0f, 1010.0f));
  // Asking for a level past the end answers for the last tier.
  EXPECT_EQ(character->GetMinWealthOnLevel(9), 1000);
  character->OnShopOpened();
  // The open shop shows the richest outfit; closing it brings back outfit 0, which was worn
  // before.
  EXPECT_EQ(character->OutfitIndex(), 2);
  character->OnShopClosed();
  EXPECT_EQ(character->OutfitIndex(), 0);
}

TEST_F(CharacterTest, AGalleryHatAndTheOutfitsOwnHatNeverShowTogether) {
  struct HatCase {
    int selection;
    std::vector<bool> galleryHats;
    bool ownHat;
  };
  // Selection 0 leaves the outfit's own hat on. Selections 1 and 2 show children 0 and 1 of the
  // hat root, one lower than the selection. Selection 5 has no child here, and still the own hat
  // stays off: any choice but 0 hides it.
  const HatCase cases[] = {
      {0, {false, false}, true}, {1, {true, false}, false}, {2, {false, true}, false}, {5, {false, false}, false}};
  test_support::TempDir folder;
  SaveRules rules;
  // Long enough to accept selection 5, though the hat root holds only two hats.
  rules.hats = save_test::OwnedList("Hats", 6);
  SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), rules);
  for (const HatCase& c : cases) {
    SCOPED_TRACE(c.selection);
    ASSERT_TRUE(save.Gallery().Select(*rules.hats, c.selection));
    // Going from 1 to 2 and back again makes each change take the other outfit's hat off.
    for (int outfit : {1, 2}) {
      character->SetOutFit(outfit);
      EXPECT_EQ(GalleryHatShown(0), c.galleryHats[0]);
      EXPECT_EQ(GalleryHatShown(1), c.galleryHats[1]);
      EXPECT_EQ(HatPartShown(outfit), c.ownHat);
      EXPECT_FALSE(HatPartShown(outfit == 1 ? 2 : 1));  // the outfit taken off keeps its hat off
    }
  }
}

TEST(CharacterBlink, LoopsRoundHalfToEvenAndABlinkWithoutLengthHasNone) {
  // The count is the invincible time divided by the blink time: 2.5 rounds to 2 and 3.5 to 4. A
  // blink time of zero or less gives 0 instead of a division that makes no sense.
  const std::tuple<float, float, int> cases[] = {{2.5f, 1.0f, 2}, {3.5f, 1.0f, 4},  {2.0f, 0.2f, 10},
                                                 {2.0f, 0.0f, 0}, {2.0f, -1.0f, 0}, {0.0f, 0.25f, 0}};
  for (const auto& [invincible, blink, loops] : cases) {
    SCOPED_TRACE(testing::Message() << invincible << " / " << blink);
    EXPECT_EQ(Character::BlinkLoops(invincible, blink), loops);
  }
}

class BlinkTest : public ::testing::Test {
 protected:
  BlinkTest() {
    engine::SceneObject& root = runtime.CreateObject("Body");
    root.SetActive(false);
    for (int i = 0; i < 2; ++i) {
      auto& renderer = runtime.CreateChild(root, "Limb").AddComponent<engine::MeshRenderer>();
      // Every limb gets a material of its own, so a restore that mixed them up would be noticed.
      renderer.material = std::make_shared<engine::Material>();
      own.push_back(renderer.material);
    }
    blink = &root.AddComponent<BlinkFx>();
    blink->material = blinkMaterial;
    root.SetActive(true);
  }

  bool Restored() const {
    // Compares by position: the blink must list the renderers in the order in which they were
    // created.
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (blink->Renderers()[i]->material != own[i]) return false;
    }
    return true;
  }
  // Also true when there are no renderers, so the test that swaps the model checks their number
  // first.
  bool Blinking() const {
    for (const auto& renderer : blink->Renderers()) {
      if (renderer->material != blinkMaterial) return false;
    }
    return true;
  }

  engine::Runtime runtime;
  std::shared_ptr<engine::Material> blinkMaterial = std::make_shared<engine::Material>();
  std::vector<std::shared_ptr<engine::Material>> own;
  BlinkFx* blink = nullptr;
};

TEST_F(BlinkTest, FourLoopsAlternateBlinkAndNormalThenRestore) {
  blink->duration = 0.25f;
  blink->TriggerWithLoops(4);
  // Sampled in the middle of each quarter second, then after the end.
  const std::pair<int, bool> frames[] = {{7, true}, {15, false}, {15, true}, {15, false}};
  // A loop lasts 15 frames and is either a blink or a normal stretch, so four loops take 1 s. The
  // samples fall on frames 7, 22, 37 and 52, and the check after the loop on frame 67.
  for (const auto& [count, blinking] : frames) {
    runtime.RunFrames(count);
    EXPECT_EQ(Blinking(), blinking) << runtime.GetClock().Time();
    // Restored is checked as well, since not blinking could also mean that just some of the limbs
    // got their material back.
    EXPECT_EQ(Restored(), !blinking) << runtime.GetClock().Time();
  }
  runtime.RunFrames(15);
  EXPECT_FALSE(blink->IsBlinking());
  EXPECT_TRUE(Restored());
}

TEST_F(BlinkTest, ABlinkRetriggeredMidwayStillRestoresTheMaterialsSavedFirst) {
  blink->Trigger(0.2f);
  runtime.RunFrames(6);
  // The renderers wear the blink material at this moment. Saving it again as their own would leave
  // them blinking for good.
  blink->Trigger(0.2f);
  runtime.RunFrames(6);
  // Twelve frames are the 0.2 s of the first blink, so still blinking here shows that the second
  // trigger restarted the time.
  EXPECT_TRUE(Blinking());
  runtime.RunFrames(10);
  EXPECT_TRUE(Restored());
}

TEST_F(BlinkTest, APlainTriggerAfterALoopingBlinkLoopsAgainWithTheSameCount) {
  blink->duration = 0.25f;
  blink->TriggerWithLoops(3);
  // 50 frames are 0.83 s, past the three quarters of a second of the first blink.
  runtime.RunFrames(50);
  ASSERT_FALSE(blink->IsBlinking());
  // Without a length the trigger reuses the duration and loop count set earlier.
  blink->Trigger();
  // Sampled in the middle of each quarter second: blink, normal, blink, then over.
  const std::pair<int, bool> frames[] = {{7, true}, {15, false}, {15, true}};
  for (const auto& [count, blinking] : frames) {
    runtime.RunFrames(count);
    EXPECT_EQ(Blinking(), blinking) << runtime.GetClock().Time();
  }
  runtime.RunFrames(15);
  EXPECT_FALSE(blink->IsBlinking());
  EXPECT_TRUE(Restored());
}

TEST_F(BlinkTest, TheBlinkRunsOnScaledGameTime) {
  runtime.GetClock().SetTimeScale(0.5f);
  blink->Trigger(0.2f);
  // At half speed the 0.2 s blink takes 24 frames: still on after 20, over after 30.
  runtime.RunFrames(20);  // a third of a second, a sixth of game time
  EXPECT_TRUE(Blinking());
  runtime.RunFrames(10);
  EXPECT_TRUE(Restored());
}

TEST_F(BlinkTest, AModelSwappedInUnderTheBlinkBlinksAndGetsItsOwnMaterialsBack) {
  engine::SceneObject& body = blink->Owner();
  for (const auto& renderer : blink->Renderers()) runtime.Destroy(renderer->Owner());
  // Lets the destruction take effect before the new model goes in under the same body.
  runtime.RunFrames(1);
  own.clear();
  engine::SceneObject& model = runtime.CreateChild(body, "NewModel");
  // Three parts instead of two, so a list kept from the old model would show in the count.
  for (int i = 0; i < 3; ++i) {
    auto& renderer = runtime.CreateChild(model, "Part").AddComponent<engine::MeshRenderer>();
    renderer.material = std::make_shared<engine::Material>();
    own.push_back(renderer.material);
  }
  blink->Trigger(0.2f);
  ASSERT_EQ(blink->Renderers().size(), 3u);
  // The blink material is on as soon as Trigger returns, before any frame runs.
  EXPECT_TRUE(Blinking());
  runtime.RunFrames(15);
  EXPECT_TRUE(Restored());
}

TEST_F(BlinkTest, ARendererDestroyedDuringABlinkLeavesTheOthersToBeRestored) {
  blink->Trigger(0.2f);
  runtime.Destroy(blink->Renderers()[0]->Owner());
  runtime.RunFrames(15);
  EXPECT_FALSE(blink->IsBlinking());
  // The second limb is still found at index 1: losing the first does not shift the list.
  EXPECT_EQ(blink->Renderers()[1]->material, own[1]);
}

TEST_F(BlinkTest, AZeroLengthLoopingBlinkEndsAtOnceAndRestores) {
  blink->duration = 0.0f;
  blink->TriggerWithLoops(4);
  // Four loops of no length take no time, so two frames are plenty. The blink must neither hang
  // nor leave its material on.
  runtime.RunFrames(2);
  EXPECT_FALSE(blink->IsBlinking());
  EXPECT_TRUE(Restored());
}

}  // namespace
