#include "engine/device/preference_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/log_capture.h"
#include "tests/support/nested_json.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(PreferenceStoreTest, TypedValuesSurviveARestart) {
  test_support::TempDir dir;
  {
    engine::PreferenceStore store(dir / "prefs.json");
    store.SetInt("CityBuilderTutorial", 1);
    store.SetFloat("CityBuilder_ClaimDuration", 2.5f);
    store.SetString("CityBuilder_NextClaimTicks", "638000000000000000");
    ASSERT_TRUE(store.Save());
  }
  engine::PreferenceStore store(dir / "prefs.json");
  EXPECT_EQ(store.GetInt("CityBuilderTutorial"), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("CityBuilder_ClaimDuration"), 2.5f);
  EXPECT_EQ(store.GetString("CityBuilder_NextClaimTicks"), "638000000000000000");
}

TEST(PreferenceStoreTest, MissingKeysAndOtherTypesGiveTheFallback) {
  test_support::TempDir dir;
  engine::PreferenceStore store(dir / "prefs.json");
  store.SetInt("n", 3);
  EXPECT_EQ(store.GetInt("absent", 9), 9);
  EXPECT_FLOAT_EQ(store.GetFloat("n", 1.5f), 1.5f);
  store.SetString("n", "text");  // a key holds one type at a time
  EXPECT_EQ(store.GetInt("n", -1), -1);
  store.DeleteKey("n");
  EXPECT_FALSE(store.HasKey("n"));
}

TEST(PreferenceStoreTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  for (const std::string& text :
       {std::string(R"({"ints": 5})"), R"({"ints": {"a": 1}, "deep": )" + test_support::NestedArrays(100000) + "}"}) {
    test_support::TempDir dir;
    std::ofstream(dir / "prefs.json") << text;
    test_support::ExpectErrorLog("prefs.json is corrupt");
    engine::PreferenceStore store(dir / "prefs.json");
    EXPECT_FALSE(store.HasKey("ints"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.corrupt-1"));
  }
}

}  // namespace
