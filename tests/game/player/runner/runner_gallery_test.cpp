// The runner and the skin gallery: it wears the saved game's current skin,
// re-dresses when the gallery's selection changes for its own gender (any
// list's, while the gallery is open), puts on the hat selected and takes no
// touch while the gallery is open.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/meta/items/character_skin.h"
#include "tests/game/app/save/started_save.h"
#include "tests/game/player/player_fixture.h"
#include "tests/support/temp_dir.h"

namespace player_test {
namespace {

// Names a skin list in the test parameters, which are made before any fixture exists and so cannot
// point to its lists; Of turns it into the real one.
enum class List { Male, Female };

// Builds the runner asleep, because the skin it puts on comes from the saved game, which has to be
// started first. Tests call WakeWearing before anything else; until then save is null.
class RunnerGallery : public PlayerFixture {
 protected:
  RunnerGallery() : PlayerFixture(Asleep{}) {
    // Inactive, so the skin models made under it serve only as sources for copies and do not act
    // in the scene themselves.
    templates.SetActive(false);
    male->typeId = "MaleSkins";
    male->items = {Skin("male.basic"), Skin("male.suit")};
    female->typeId = "FemaleSkins";
    female->items = {Skin("female.basic"), Skin("female.dress")};
  }

  /// Starts the saved game (female or male), then wakes the runner and lets it settle.
  void WakeWearing(bool femaleCharacter) {
    SaveRules rules;
    rules.maleSkins = male;
    rules.femaleSkins = female;
    rules.hats = hats;
    save = &save_test::StartSave(runtime, folder.Path(), std::move(rules));
    // The save starts out male. The change is made before the runner wakes, so that it dresses as
    // a female from the start.
    if (femaleCharacter) save->ChangeGender();
    WakeRunner();
    Settle();
  }

  // A skin whose model has one hat, switched off, and two outfits, for wealth from 0 and from 10.
  // Being unlocked by default, it can be selected without being earned.
  std::shared_ptr<CharacterSkin> Skin(const std::string& id) {
    auto skin = std::make_shared<CharacterSkin>();
    skin->unlockId = id;
    skin->unlockedByDefault = true;
    engine::SceneObject& model = runtime.CreateChild(templates, id);
    Character& look = model.AddComponent<Character>();
    engine::SceneObject& hatRoot = runtime.CreateChild(model, "Hats");
    runtime.CreateChild(hatRoot, "Cap").SetActive(false);
    look.hats = &hatRoot;
    for (const auto& tier : {0, 10}) {
      auto level = std::make_shared<EarningsLevelData>();
      level->minWealth = tier;
      Outfit& outfit = runtime.CreateChild(model, "Outfit").AddComponent<Outfit>();
      outfit.earningsLevel = level;
      look.outfits.emplace_back(&outfit);
    }
    skin->skinModel = &model;
    return skin;
  }

  const UnlockableType& Of(List list) const { return list == List::Male ? *male : *female; }
  std::shared_ptr<UnlockableAsset> Worn() const { return player->Character() ? player->Character()->Skin() : nullptr; }

  test_support::TempDir folder;
  // Initialised before the constructor's body runs, which already needs it as the parent of the
  // skin models.
  engine::SceneObject& templates = runtime.CreateObject("Templates");
  std::shared_ptr<UnlockableType> male = std::make_shared<UnlockableType>();
  std::shared_ptr<UnlockableType> female = std::make_shared<UnlockableType>();
  std::shared_ptr<UnlockableType> hats = save_test::OwnedList("Hats", 2);
  SaveGameManager* save = nullptr;
};

// One selection made with the gallery closed. The runner re-dresses exactly when the list selected
// in is that of its own gender.
struct GenderCase {
  const char* name;
  bool femaleCharacter;
  List selectedIn;
  bool reDressed;
};

class RunnerGalleryClosed : public RunnerGallery, public testing::WithParamInterface<GenderCase> {};

TEST_P(RunnerGalleryClosed, ReDressesTheRunnerOnlyForItsOwnGenderUntilTheGenderChanges) {
  const GenderCase& c = GetParam();
  WakeWearing(c.femaleCharacter);
  const UnlockableType& own = c.femaleCharacter ? *female : *male;
  const UnlockableType& other = c.femaleCharacter ? *male : *female;
  ASSERT_EQ(Worn(), own.Items()[0]) << "the saved selection of its gender";

  // Both lists start at item 0, so selecting item 1 shows whether the runner followed.
  ASSERT_TRUE(save->Gallery().Select(Of(c.selectedIn), 1));
  EXPECT_EQ(Worn(), own.Items()[c.reDressed ? 1 : 0]);

  save->ChangeGender();
  player->OnGenderChanged(true);
  // The selection is kept even when the runner ignores it. A male runner with female item 1
  // selected stays in male item 0, then wears female item 1 after the change; had male item 1 been
  // selected, the female list would still be at item 0.
  EXPECT_EQ(Worn(), other.Items()[c.reDressed ? 0 : 1]) << "the other gender wears its own list's selection";
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Selections, RunnerGalleryClosed,
                         testing::Values(GenderCase{"MaleRunnerMaleSkin", false, List::Male, true},
                                         GenderCase{"MaleRunnerFemaleSkin", false, List::Female, false},
                                         GenderCase{"FemaleRunnerFemaleSkin", true, List::Female, true},
                                         GenderCase{"FemaleRunnerMaleSkin", true, List::Male, false}),
                         [](const testing::TestParamInfo<GenderCase>& param) { return param.param.name; });

TEST_F(RunnerGallery, TheOpenGalleryDressesTheRunnerInTheListItShowsAtItsRichest) {
  WakeWearing(false);
  save->Gallery().Open(female);
  ASSERT_TRUE(save->Gallery().Select(*female, 1));
  EXPECT_EQ(Worn(), female->Items()[1]) << "a male runner tries the female skin on";
  // The model has two outfits, so the richest is index 1, the one for wealth from 10.
  EXPECT_EQ(player->Character()->OutfitIndex(), player->Character()->OutfitCount() - 1);

  save->Gallery().Open(male);
  ASSERT_TRUE(save->Gallery().Select(*male, 0));
  // Taken after the first selection of this skin: selecting it again must leave the same object in
  // place, which comparing the skins alone would not show.
  const Character* worn = player->Character();
  ASSERT_EQ(Worn(), male->Items()[0]);
  ASSERT_TRUE(save->Gallery().Select(*male, 0));
  EXPECT_EQ(player->Character(), worn) << "the skin already worn is not made again";

  save->Gallery().Close();
  // The gallery was open when the female skin went on a male runner; closed, the rule of the
  // runner's own gender holds again.
  ASSERT_TRUE(save->Gallery().Select(*female, 0));
  EXPECT_EQ(player->Character(), worn) << "closed, a female selection leaves the male runner alone";
}

// There are two hat items but only one hat object: item 1 switches the cap on and item 0 switches
// it off. The model stays the same object throughout, so a hat change does not dress the runner
// anew.
TEST_F(RunnerGallery, AHatSelectionPutsTheHatOnTheWornModel) {
  WakeWearing(false);
  const Character* worn = player->Character();
  ASSERT_TRUE(save->Gallery().Select(*hats, 1));
  EXPECT_EQ(player->Character(), worn);
  EXPECT_TRUE(worn->hats->Child(0).ActiveSelf());
  ASSERT_TRUE(save->Gallery().Select(*hats, 0));
  EXPECT_FALSE(worn->hats->Child(0).ActiveSelf());
}

TEST_F(RunnerGallery, ATouchOnTheOpenGalleryDoesNotStartTheRun) {
  WakeWearing(false);
  save->Gallery().Open(male);
  // The runner has settled and would take a touch by now, so only the open gallery can be what
  // holds it back.
  player->OnFingerDown(engine::Finger{});
  EXPECT_EQ(State(), GameState::Start);
  EXPECT_FALSE(steering->FingerDown());

  save->Gallery().Close();
  // The same touch starts the run once the gallery is closed, which shows that the first one was
  // not refused for another reason.
  player->OnFingerDown(engine::Finger{});
  EXPECT_EQ(State(), GameState::Ingame);
}

}  // namespace
}  // namespace player_test
