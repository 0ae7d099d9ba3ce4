/*
 * Writes a small gallery list and its skins as content files in a temporary folder, loads the
 * list, and checks that unusable entries are logged with their file paths and dropped. The errors
 * are announced before the load, since they are logged during it.
 */
#include "game/meta/kit/unlockable_type.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/meta/kit/kit_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(KitGalleryList, EntriesWithoutAUsableIdAreContentErrorsNamingTheFilesAndLeftOut) {
  // The files name their asset types as text, so the types are registered before anything is
  // loaded.
  RegisterMetaKitTypes();
  test_support::TempDir folder;
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(folder.Path());
  // Writes one skin file; name becomes the file name and id the unlockId inside it.
  const auto skin = [&](const char* name, const char* id) {
    folder.Write(std::string("Resources/Skins/") + name + ".json",
                 std::string(R"({"asset": "UnlockableAsset", "fields": {"unlockId": ")") + id + "\"}}");
  };
  skin("Basic", "male.basic");
  skin("Copy", "male.basic");
  skin("Blank", "");
  folder.Write("Resources/Skins/Male.json", R"({"asset": "UnlockableType", "fields": {"typeId": "MaleSkins", "items": [
      {"asset": "Skins/Basic"}, {"asset": "Skins/Copy"}, {"asset": "Skins/Blank"}, null]}})");
  // Each message starts with the path of the list that holds the bad entry, not just that of the
  // skin.
  const std::string list = resources.ResourceFile("Skins/Male").string();
  test_support::ExpectErrorLog(list + ": " + resources.ResourceFile("Skins/Basic").string() + " and " +
                               resources.ResourceFile("Skins/Copy").string() + " have the same unlockId");
  test_support::ExpectErrorLog(list + ": " + resources.ResourceFile("Skins/Blank").string() +
                               " (items[2]) has no unlockId");
  test_support::ExpectErrorLog(list + ": items[3] is empty");

  const auto type = resources.Load<UnlockableType>("Skins/Male");
  ASSERT_TRUE(type);
  // Of the four entries only Basic stays: Copy repeats its id, Blank has none and the last is
  // null.
  ASSERT_EQ(type->Items().size(), 1u);
  EXPECT_EQ(type->IndexOf("male.basic"), 0);
  EXPECT_EQ(type->IndexOf("male.gold"), -1);
}

}  // namespace
