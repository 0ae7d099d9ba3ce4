/*
 * Drives a SkinGallery through unlocking, selecting and loading, with one list of three skins of
 * which the first is unlocked by default. The gallery's state lives in an UnlockRecord of unlocked
 * ids and one selected id per list type, and the tests read it back to see what was written. Both
 * signals are written to a single list of strings, so the order between an unlock and a selection
 * can be checked too.
 */
#include "game/meta/kit/skin_gallery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<UnlockableAsset> Skin(std::string id, bool byDefault = false) {
  auto skin = std::make_shared<UnlockableAsset>();
  skin->unlockId = std::move(id);
  skin->unlockedByDefault = byDefault;
  return skin;
}

class KitSkinGallery : public testing::Test {
 protected:
  KitSkinGallery() {
    skins.typeId = "MaleSkins";
    skins.items = {Skin("male.basic", true), Skin("male.suit"), Skin("male.gold")};
    selections =
        gallery.SelectionChanged().Connect([this](const UnlockableType& type, const UnlockableAsset& asset, int index) {
          // A selection is noted as type, asset and index, an unlock as the bare id, so the two
          // can be told apart in the shared list.
          heard.push_back(type.typeId + " " + asset.unlockId + " " + std::to_string(index));
        });
    unlocks = gallery.Unlocked().Connect([this](const UnlockableAsset& asset) { heard.push_back(asset.unlockId); });
  }

  SkinGallery gallery;
  UnlockableType skins;
  std::vector<std::string> heard;
  // Both connections are declared after heard, so they are cut before the list their callbacks
  // write to is destroyed.
  engine::ScopedConnection selections;
  engine::ScopedConnection unlocks;
};

TEST_F(KitSkinGallery, UnlockingAddsToTheRecordOnceAndIsHeard) {
  EXPECT_TRUE(gallery.IsUnlocked(*skins.items[0]));  // by default, with no entry
  EXPECT_FALSE(gallery.IsUnlocked(*skins.items[1]));
  EXPECT_TRUE(gallery.Unlock(*skins.items[1]));
  EXPECT_FALSE(gallery.Unlock(*skins.items[1]));
  // Being unlocked by default counts as already unlocked: the call is refused and adds no entry to
  // the record.
  EXPECT_FALSE(gallery.Unlock(*skins.items[0]));

  EXPECT_TRUE(gallery.IsUnlocked(*skins.items[1]));
  EXPECT_EQ(gallery.Record().unlocked, std::vector<std::string>{"male.suit"});
  EXPECT_EQ(heard, std::vector<std::string>{"male.suit"});
}

TEST_F(KitSkinGallery, OnlyAnUnlockedAssetInTheListCanBeSelected) {
  EXPECT_EQ(gallery.SelectionIndex(skins), 0);
  EXPECT_FALSE(gallery.Select(skins, 2));  // locked
  EXPECT_FALSE(gallery.Select(skins, 3));  // outside the list
  EXPECT_FALSE(gallery.Select(skins, -1));
  gallery.Unlock(*skins.items[2]);
  EXPECT_TRUE(gallery.Select(skins, 2));

  EXPECT_EQ(gallery.SelectionIndex(skins), 2);
  EXPECT_EQ(gallery.Selected(skins), skins.items[2]);
  EXPECT_EQ(gallery.Record().selected.at("MaleSkins"), "male.gold");
  // The three refused selections left no trace, and unlocking did not select: the selection is
  // heard once, after the unlock.
  EXPECT_EQ(heard, (std::vector<std::string>{"male.gold", "MaleSkins male.gold 2"}));
}

TEST_F(KitSkinGallery, AnUnusableSavedSelectionReadsAsTheFirstAssetAndIsKept) {
  struct Case {
    const char* what;
    UnlockRecord record;
    int index;
  };
  // A saved selection counts only if its id is in this list and unlocked, and if it is stored
  // under this list's typeId. Otherwise the index falls back to 0.
  const std::vector<Case> cases{
      {"a selection of a skin this build does not know", {{"male.retired"}, {{"MaleSkins", "male.retired"}}}, 0},
      {"a selection of a skin not unlocked", {{}, {{"MaleSkins", "male.gold"}}}, 0},
      {"a selection of another list only", {{"male.suit"}, {{"Hats", "male.suit"}}}, 0},
      {"a usable selection", {{"male.suit"}, {{"MaleSkins", "male.suit"}}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gallery.Load(c.record);
    EXPECT_EQ(gallery.SelectionIndex(skins), c.index);
    // The fallback is not written back, so a selection that cannot be used now stays in the
    // record.
    EXPECT_EQ(gallery.Record(), c.record);
  }
  EXPECT_TRUE(heard.empty());  // loading raises nothing
}

TEST_F(KitSkinGallery, AnEmptyListHasNoSelection) {
  UnlockableType empty;
  EXPECT_EQ(gallery.Selected(empty), nullptr);
  EXPECT_FALSE(gallery.Select(empty, 0));
}

}  // namespace
