// The runtime's preference store in the data folder.

#include "engine/device/preferences.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

// The check after Save opens a second store on the same file, so the 7 it finds was read from disk
// and not from the memory of the first.
TEST(BootPreferences, TheStoreLivesInTheFolderAndIsWrittenOnSave) {
  test_support::TempDir data;
  engine::Runtime runtime;
  engine::Preferences& preferences = engine::Preferences::Of(runtime);
  preferences.SetFolder(data.Path());
  preferences.Store().SetInt("Volume", 7);
  EXPECT_FALSE(std::filesystem::exists(data / engine::Preferences::FILE_NAME)) << "written only on save";
  ASSERT_TRUE(preferences.Save());
  EXPECT_EQ(engine::PreferenceStore(data / engine::Preferences::FILE_NAME).GetInt("Volume"), 7);
}

// Both folders hold the same key with different values, so a mix-up of the two stores would show.
TEST(BootPreferences, MovingToAnotherFolderWritesTheOldStoreFirstAndReadsTheNewOne) {
  test_support::TempDir first;
  test_support::TempDir second;
  {
    engine::PreferenceStore stored(second / engine::Preferences::FILE_NAME);
    stored.SetString("Name", "second");
    ASSERT_TRUE(stored.Save());
  }
  engine::Runtime runtime;
  engine::Preferences& preferences = engine::Preferences::Of(runtime);
  preferences.SetFolder(first.Path());
  preferences.Store().SetString("Name", "first");
  // Nothing has called Save for the first folder. The switch itself must write the pending value
  // before it loads the second store, or "first" would be lost.
  preferences.SetFolder(second.Path());
  EXPECT_EQ(engine::PreferenceStore(first / engine::Preferences::FILE_NAME).GetString("Name"), "first");
  EXPECT_EQ(preferences.Store().GetString("Name"), "second");
}

}  // namespace
