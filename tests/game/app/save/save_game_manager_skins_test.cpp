// The saved game's current character templates: the gallery's selection in
// the skin lists of the tuning, by the saved character.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/meta/items/character_skin.h"
#include "tests/game/app/save/save_fixture.h"

namespace save_test {
namespace {

// Gives a manager three small lists, male skins, female skins and hats, and checks which template
// and hat index it reports for a given save. The rules hold the same shared lists as the fixture,
// so a change to a list before Start reaches the manager, and a reported template can be compared
// by pointer with the list's own entry. One test goes through save files, one through a selection
// and a restart, and one through lists that can give no template.
class SaveGameManagerSkins : public SaveFixture {
 protected:
  // A typeId is the key under "selected" in the file, and an unlockId is the value there. Entry 1
  // of each skin list is locked, while "male.tux" is owned by default at index 2, so owning a skin
  // by default can be told from falling back to index 0.
  SaveGameManagerSkins() {
    male->typeId = "MaleSkins";
    male->items = {Skin("male.basic", true), Skin("male.suit"), Skin("male.tux", true)};
    female->typeId = "FemaleSkins";
    female->items = {Skin("female.basic", true), Skin("female.dress")};
    hats->typeId = "Hats";
    hats->items = {Skin("hat.none", true), Skin("hat.cap", true)};
    rules.maleSkins = male;
    rules.femaleSkins = female;
    rules.hats = hats;
  }

  static std::shared_ptr<CharacterSkin> Skin(std::string id, bool byDefault = false) {
    auto skin = std::make_shared<CharacterSkin>();
    skin->unlockId = std::move(id);
    skin->unlockedByDefault = byDefault;
    return skin;
  }
  // The temporary stream is closed at the end of the statement, so the whole document is on disk
  // before Start reads it.
  void WriteFile(const nlohmann::json& document) { std::ofstream(SavePath()) << document.dump(); }
  std::shared_ptr<UnlockableAsset> MaleAt(int index) const { return male->items[static_cast<std::size_t>(index)]; }
  std::shared_ptr<UnlockableAsset> FemaleAt(int index) const { return female->items[static_cast<std::size_t>(index)]; }

  std::shared_ptr<UnlockableType> male = std::make_shared<UnlockableType>();
  std::shared_ptr<UnlockableType> female = std::make_shared<UnlockableType>();
  std::shared_ptr<UnlockableType> hats = std::make_shared<UnlockableType>();
};

TEST_F(SaveGameManagerSkins, TheCurrentTemplatesAreTheGallerySelectionsForTheSavedCharacter) {
  struct Case {
    const char* name;
    nlohmann::json file;
    int male, female;  // the expected indices in each list
    bool femaleCharacter;
    int hat;
  };
  // With no "MetaKit" object nothing is selected, so each list reads as index 0.
  const nlohmann::json noRecord = {{"SaveData100", {{"level", 4}}}};
  const Case cases[] = {
      {"a save from before the unlock record", noRecord, 0, 0, false, 0},
      {"an unlocked skin selected",
       {{"MetaKit", {{"unlocked", {"male.suit"}}, {"selected", {{"MaleSkins", "male.suit"}}}}}},
       1,
       0,
       false,
       0},
      {"a skin owned by default selected", {{"MetaKit", {{"selected", {{"MaleSkins", "male.tux"}}}}}}, 2, 0, false, 0},
      {"a locked skin selected reads as the first",
       {{"MetaKit", {{"selected", {{"MaleSkins", "male.suit"}}}}}},
       0,
       0,
       false,
       0},
      {"a skin this build does not know reads as the first",
       {{"MetaKit", {{"unlocked", {"male.retired"}}, {"selected", {{"MaleSkins", "male.retired"}}}}}},
       0,
       0,
       false,
       0},
      {"the female character wears her list's selection",
       {{"SaveData100", {{"changedCharacter", true}, {"character", 1}}},
        {"MetaKit",
         {{"unlocked", {"female.dress"}}, {"selected", {{"FemaleSkins", "female.dress"}, {"MaleSkins", "male.tux"}}}}}},
       2,
       1,
       true,
       0},
      {"a hat selected", {{"MetaKit", {{"selected", {{"Hats", "hat.cap"}}}}}}, 0, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntime();
    WriteFile(c.file);
    const SaveGameManager& m = Start();
    EXPECT_EQ(m.GetCurrentMaleTemplate(), MaleAt(c.male));
    EXPECT_EQ(m.GetCurrentFemaleTemplate(), FemaleAt(c.female));
    // In the female case both lists have a selection, male index 2 and female index 1. Only the
    // saved character decides which one is current.
    EXPECT_EQ(m.GetCurrentCharacterTemplate(), c.femaleCharacter ? FemaleAt(c.female) : MaleAt(c.male));
    EXPECT_EQ(m.GetCurrentHatIndex(), c.hat);
  }
}

TEST_F(SaveGameManagerSkins, ASelectionChangesTheTemplateAtOnceAndComesBackAfterARestart) {
  {
    SaveGameManager& m = Start();
    ASSERT_TRUE(m.Gallery().Select(*male, 2));
    EXPECT_EQ(m.GetCurrentCharacterTemplate(), MaleAt(2));
    // The refused selection must leave the female list at its first entry.
    EXPECT_FALSE(m.Gallery().Select(*female, 1)) << "locked";
    EXPECT_EQ(m.GetCurrentFemaleTemplate(), FemaleAt(0));
  }
  // No save is asked for here, so the selection has to reach the file without one.
  NewRuntime();
  EXPECT_EQ(Start().GetCurrentCharacterTemplate(), MaleAt(2));
}

TEST_F(SaveGameManagerSkins, WithoutListsOrWithAnEntryThatIsNoSkinThereIsNoTemplate) {
  // The list has an entry at index 0, but it is a plain UnlockableAsset and not a CharacterSkin,
  // so the template is null. A missing hat list still gives index 0.
  male->items = {std::make_shared<UnlockableAsset>()};
  rules.femaleSkins = nullptr;
  rules.hats = nullptr;
  const SaveGameManager& m = Start();
  EXPECT_EQ(m.GetCurrentMaleTemplate(), nullptr);
  EXPECT_EQ(m.GetCurrentFemaleTemplate(), nullptr);
  EXPECT_EQ(m.GetCurrentHatIndex(), 0);
}

}  // namespace
}  // namespace save_test
