/*
 * Checks how PreferenceStore keeps typed values in one JSON file. A store reads the file when it
 * is constructed and changes reach the disk with Save, so the tests write a file, or save through
 * one store, and open another on the same path. A damaged file is preserved under a ".corrupt-1"
 * name, while the store goes on with the entries it could use, or with none.
 */
#include "engine/device/preference_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>

#include "engine/device/atomic_file.h"
#include "tests/support/disk_faults.h"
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
    // Eighteen digits do not fit an int, so this value is kept as a string.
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
  // The int 3 is not converted to 3.0; asking for another type counts as a missing key.
  EXPECT_FLOAT_EQ(store.GetFloat("n", 1.5f), 1.5f);
  store.SetString("n", "text");  // a key holds one type at a time
  // The string replaced the int under this key, so the old 3 must not come back.
  EXPECT_EQ(store.GetInt("n", -1), -1);
  store.DeleteKey("n");
  EXPECT_FALSE(store.HasKey("n"));
}

TEST(PreferenceStoreTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  // In the first text "ints" is a number where an object belongs. The second has a good "ints" but
  // also 100,000 nested arrays, and then nothing is salvaged: even "a" is missing.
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

TEST(PreferenceStoreTest, IntsOutOfRangeReadAsTheNearestIntInsteadOfWrapping) {
  test_support::TempDir dir;
  // The first value is the largest unsigned 64-bit number and reads as INT_MAX, -1e300 reads as
  // INT_MIN, and 2.5 loses its fraction. Each of these three logs a warning; 7 does not.
  std::ofstream(dir / "prefs.json")
      << R"({"ints": {"big": 18446744073709551615, "low": -1e300, "half": 2.5, "ok": 7}})";
  engine::PreferenceStore store(dir / "prefs.json");
  EXPECT_EQ(store.GetInt("big"), INT_MAX);
  EXPECT_EQ(store.GetInt("low"), INT_MIN);
  EXPECT_EQ(store.GetInt("half"), 2);
  EXPECT_EQ(store.GetInt("ok"), 7);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "is not an integer from"), 3);
}

TEST(PreferenceStoreTest, EntriesOfTheWrongTypeSetTheFileAsideAndTheRestIsKept) {
  test_support::TempDir dir;
  // The entries "n", "f" and "t" have the wrong type for their section, while "m" and "s" are good
  // and must survive.
  const std::string damaged =
      R"({"ints": {"n": "three", "m": 4}, "floats": {"f": [1]}, "strings": {"s": "text", "t": 5}})";
  std::ofstream(dir / "prefs.json") << damaged;
  test_support::ExpectErrorLog("the entries of the wrong type are dropped");
  {
    engine::PreferenceStore store(dir / "prefs.json");
    // The file set aside holds the original text unchanged, including the entries the store
    // dropped.
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.corrupt-1"), damaged);
    EXPECT_FALSE(store.HasKey("n"));
    EXPECT_EQ(store.GetInt("m"), 4);
    EXPECT_EQ(store.GetString("s"), "text");
    ASSERT_TRUE(store.Save());  // what read is written without a change
  }
  engine::PreferenceStore reread(dir / "prefs.json");
  EXPECT_EQ(reread.GetInt("m"), 4);
  EXPECT_EQ(reread.GetString("s"), "text");
}

TEST(PreferenceStoreTest, ASaveOnAFullDiskOrInAReadOnlyFolderFailsWithOneErrorLine) {
  struct Case {
    const char* name;
    std::function<std::string(const std::filesystem::path&, const test_support::ChildBody&)> fault;
  };
  // Each fault runs the body under its condition and returns the body's report. The body describes
  // a problem in that text, and an empty one means success.
  const Case cases[] = {
      {"full disk", [](const auto&, const auto& body) { return test_support::WithFullDisk(16, body); }},
      {"read-only folder",
       [](const auto& folder, const auto& body) { return test_support::WithReadOnlyFolder(folder, body); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir dir;
    engine::PreferenceStore store(dir / "prefs.json");
    store.SetInt("Volume", 3);
    ASSERT_TRUE(store.Save());
    // Taken while the file holds Volume 3; the failed saves of 9 must leave exactly these
    // contents.
    const auto before = engine::ReadWholeFile(dir / "prefs.json");
    store.SetInt("Volume", 9);

    // Twice: a failed save must leave the change waiting, not report the next try as done.
    const std::string report = c.fault(dir.Path(), [&]() -> std::string {
      // Earlier lines must not count, because the body expects one error for each of its two
      // saves.
      test_support::ClearLog();
      for (int attempt = 0; attempt < 2; ++attempt) {
        test_support::ExpectErrorLog("Preferences not saved");
        if (store.Save()) return "a failed save was reported as a success";
      }
      const int errors = test_support::CountLog(engine::LogLevel::Error);
      return errors == 2 ? "" : std::to_string(errors) + " error lines for two saves";
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json"), before);
    // A failed save must also clean up its temporary file.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
  }
}

}  // namespace
