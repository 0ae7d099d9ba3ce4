#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/atomic_file.h"
#include "engine/device/keyed_save_file.h"
#include "tests/support/log_capture.h"
#include "tests/support/nested_json.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::KeyedSaveFile;
using Open = KeyedSaveFile::OpenResult;

void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

struct SaveFileTest : testing::Test {
  test_support::TempDir dir;
  std::filesystem::path file = dir / "savegame.json";
};

TEST_F(SaveFileTest, FirstRunThenRoundTrip) {
  KeyedSaveFile save(file);
  EXPECT_EQ(save.Open(), Open::Fresh);
  save.Store("SaveData100", nlohmann::json{{"level", 4}, {"cash", 20000000003LL}});
  ASSERT_TRUE(save.Sync());
  KeyedSaveFile again(file);
  EXPECT_EQ(again.Open(), Open::Loaded);
  const auto record = again.Load<nlohmann::json>("SaveData100");
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["cash"].get<std::int64_t>(), 20000000003LL);
  EXPECT_FALSE(again.Load<int>("missing"));
}

TEST_F(SaveFileTest, UnknownKeysAreKeptOnRewrite) {
  WriteText(file, R"({"SaveData100": {"level": 2}, "FromANewerBuild": {"x": [1, 2]}})");
  KeyedSaveFile save(file);
  ASSERT_EQ(save.Open(), Open::Loaded);
  save.Store("SaveData100", nlohmann::json{{"level", 3}});
  ASSERT_TRUE(save.Sync());
  const auto text = engine::ReadWholeFile(file);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("FromANewerBuild"), std::string::npos);
}

TEST_F(SaveFileTest, CorruptFileRestoresTheLastGoodCopy) {
  KeyedSaveFile save(file);
  save.Open();
  save.Store("SaveData100", nlohmann::json{{"level", 7}});
  ASSERT_TRUE(save.Sync());
  save.Store("SaveData100", nlohmann::json{{"level", 8}});
  ASSERT_TRUE(save.Sync());  // level 7 is now the backup
  WriteText(file, R"({"SaveData100": {"level": 8)");  // torn write
  test_support::ExpectErrorLog("restored the last good copy");
  KeyedSaveFile reopened(file);
  EXPECT_EQ(reopened.Open(), Open::Restored);
  EXPECT_EQ((*reopened.Load<nlohmann::json>("SaveData100"))["level"], 7);
  EXPECT_TRUE(std::filesystem::exists(dir / "savegame.json.corrupt-1"));
}

TEST_F(SaveFileTest, CorruptFileWithoutBackupIsSetAsideNotOverwritten) {
  WriteText(file, "not json at all");
  test_support::ExpectErrorLog("starting with a new save");
  KeyedSaveFile save(file);
  EXPECT_EQ(save.Open(), Open::SetAside);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(engine::ReadWholeFile(dir / "savegame.json.corrupt-1"), "not json at all");
  // A second corrupt file gets its own name.
  WriteText(file, "[1,2");
  test_support::ExpectErrorLog("starting with a new save");
  KeyedSaveFile again(file);
  again.Open();
  EXPECT_TRUE(std::filesystem::exists(dir / "savegame.json.corrupt-2"));
}

// Such a key once passed the open and crashed every later write, so every start.
TEST_F(SaveFileTest, AKeyNestedTooDeepMakesTheFileCorruptNotTheWriteCrash) {
  const std::string text =
      R"({"SaveData100": {"level": 2}, "FromANewerBuild": )" + test_support::NestedObjects(100000) + "}";
  WriteText(file, text);
  test_support::ExpectErrorLog("savegame.json is corrupt");
  KeyedSaveFile save(file);
  EXPECT_EQ(save.Open(), Open::SetAside);
  EXPECT_EQ(engine::ReadWholeFile(dir / "savegame.json.corrupt-1"), text);
  save.Store("SaveData100", nlohmann::json{{"level", 1}});
  ASSERT_TRUE(save.Sync());
  KeyedSaveFile again(file);
  EXPECT_EQ(again.Open(), Open::Loaded);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  KeyedSaveFile save(dir / "no-such-folder" / "savegame.json");
  save.Open();
  save.Store("k", 1);
  test_support::ExpectErrorLog("Cannot write");
  EXPECT_FALSE(save.Sync());
  EXPECT_EQ(save.Load<int>("k"), 1);  // the record in memory stays
}

TEST_F(SaveFileTest, AValueOfTheWrongShapeReadsAsNoneWithAnErrorLine) {
  WriteText(file, R"({"count": "three"})");
  KeyedSaveFile save(file);
  save.Open();
  test_support::ExpectErrorLog("value \"count\" cannot be read");
  EXPECT_FALSE(save.Load<int>("count"));
}

TEST_F(SaveFileTest, AtomicWriteLeavesNoTemporaryBehind) {
  ASSERT_TRUE(engine::WriteFileAtomically(file, "one"));
  ASSERT_TRUE(engine::WriteFileAtomically(file, "two"));
  EXPECT_EQ(engine::ReadWholeFile(file), "two");
  EXPECT_FALSE(std::filesystem::exists(dir / "savegame.json.tmp"));
}

}  // namespace
