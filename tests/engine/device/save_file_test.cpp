#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/device/atomic_file.h"
#include "engine/device/keyed_save_file.h"
#include "tests/support/disk_faults.h"
#include "tests/support/log_capture.h"
#include "tests/support/nested_json.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::KeyedSaveFile;
using Open = KeyedSaveFile::OpenResult;

// The stream is a temporary, so the text is flushed and the file closed by the time this returns.
void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string ReadText(const std::filesystem::path& path) { return engine::ReadWholeFile(path).value_or("<none>"); }

// Accepts a document when its record, if any, holds a numeric level: the game's record reader stands behind
// the check in the game, this is enough of one to show what the file does with the answer.
std::string LevelIsANumber(const nlohmann::json& document) {
  const auto it = document.find("SaveData100");
  if (it == document.end()) return {};
  return it->is_object() && it->value("level", nlohmann::json(1)).is_number() ? "" : "the level is not a number";
}

struct SaveFileTest : testing::Test {
  /// Saves level after level, so that the backup holds the one before the last.
  void SaveLevels(KeyedSaveFile& save, std::initializer_list<int> levels) {
    for (int level : levels) {
      save.Store("SaveData100", nlohmann::json{{"level", level}});
      ASSERT_TRUE(save.Sync().Ok());
    }
  }
  std::filesystem::path Backup() const { return file.string() + ".bak"; }

  test_support::TempDir dir;
  std::filesystem::path file = dir / "savegame.json";
};

TEST_F(SaveFileTest, FirstRunThenRoundTrip) {
  KeyedSaveFile save(file);
  EXPECT_EQ(save.Open(), Open::Fresh);
  save.Store("SaveData100", nlohmann::json{{"level", 4}, {"cash", 20000000003LL}});
  ASSERT_TRUE(save.Sync().Ok());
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
  ASSERT_TRUE(save.Sync().Ok());
  const auto text = engine::ReadWholeFile(file);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("FromANewerBuild"), std::string::npos);
}

TEST_F(SaveFileTest, CorruptFileRestoresTheLastGoodCopy) {
  KeyedSaveFile save(file);
  save.Open();
  save.Store("SaveData100", nlohmann::json{{"level", 7}});
  ASSERT_TRUE(save.Sync().Ok());
  save.Store("SaveData100", nlohmann::json{{"level", 8}});
  ASSERT_TRUE(save.Sync().Ok());                      // level 7 is now the backup
  WriteText(file, R"({"SaveData100": {"level": 8)");  // torn write
  test_support::ExpectErrorLog("is corrupt: it is not valid JSON: parse error at line 1");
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
  // The damaged file is renamed rather than copied, which frees the path for a new save and keeps
  // the old bytes for inspection.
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
  ASSERT_TRUE(save.Sync().Ok());
  KeyedSaveFile again(file);
  EXPECT_EQ(again.Open(), Open::Loaded);
}

TEST_F(SaveFileTest, AFailedWriteSaysWhyAndKeepsTheDocument) {
  KeyedSaveFile save(dir / "no-such-folder" / "savegame.json");
  save.Open();
  save.Store("k", 1);
  const engine::WriteResult result = save.Sync();
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
  EXPECT_EQ(save.Load<int>("k"), 1);  // the record in memory stays
}

// The file itself is sound here; only the one record has a type that does not convert, so the
// failure shows in Load.
TEST_F(SaveFileTest, AValueOfTheWrongShapeReadsAsNoneWithAnErrorLine) {
  WriteText(file, R"({"count": "three"})");
  KeyedSaveFile save(file);
  save.Open();
  test_support::ExpectErrorLog("value \"count\" cannot be read");
  EXPECT_FALSE(save.Load<int>("count"));
}

TEST_F(SaveFileTest, AtomicWriteLeavesNoTemporaryBehind) {
  ASSERT_TRUE(engine::WriteFileAtomically(file, "one").Ok());
  ASSERT_TRUE(engine::WriteFileAtomically(file, "two").Ok());
  EXPECT_EQ(engine::ReadWholeFile(file), "two");
  EXPECT_FALSE(std::filesystem::exists(dir / "savegame.json.tmp"));
}

TEST_F(SaveFileTest, AFileTheCheckRejectsIsSetAsideAndTheBackupRestoredWhenItReadsCleanly) {
  struct Case {
    const char* name;
    const char* backup;  // none: no backup file
    Open result;
    nlohmann::json level;  // the restored level, null when starting fresh
  };
  const Case cases[] = {
      {"clean backup", R"({"SaveData100": {"level": 7}})", Open::Restored, 7},
      {"rejected backup", R"({"SaveData100": {"level": "seven"}})", Open::SetAside, nullptr},
      {"no backup", nullptr, Open::SetAside, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir folder;
    const auto path = folder / "savegame.json";
    const std::string rejected = R"({"SaveData100": {"level": "eight"}})";
    WriteText(path, rejected);
    if (c.backup) WriteText(path.string() + ".bak", c.backup);
    test_support::ExpectErrorLog("is corrupt: the level is not a number (kept as savegame.json.corrupt-1)");

    KeyedSaveFile save(path);
    EXPECT_EQ(save.Open(LevelIsANumber), c.result);
    const auto record = save.Load<nlohmann::json>("SaveData100");
    EXPECT_EQ(record ? (*record)["level"] : nlohmann::json(), c.level);
    EXPECT_EQ(ReadText(path.string() + ".corrupt-1"), rejected);
  }
}

// The fault this guards against: a record that parsed but did not read was loaded with defaults,
// and the next save copied it over the good backup; one launch later the progress was gone.
TEST_F(SaveFileTest, AFileThatDidNotReadCleanlyNeverBecomesTheBackup) {
  {
    KeyedSaveFile save(file);
    save.Open(LevelIsANumber);
    SaveLevels(save, {7, 8});
  }
  WriteText(file, R"({"SaveData100": {"level": "eight"}})");
  test_support::ExpectErrorLog("restored the last good copy");

  for (int launch = 0; launch < 3; ++launch) {
    SCOPED_TRACE(launch);
    KeyedSaveFile save(file);
    EXPECT_EQ(save.Open(LevelIsANumber), launch == 0 ? Open::Restored : Open::Loaded);
    EXPECT_EQ((*save.Load<nlohmann::json>("SaveData100"))["level"], 7 + launch);
    SaveLevels(save, {8 + launch});
    const auto backup = nlohmann::json::parse(ReadText(Backup()), nullptr, false);
    EXPECT_EQ(LevelIsANumber(backup), "") << backup;
  }
}

// A crash while the backup was copied in place left it empty; it is replaced by rename instead, so the old
// backup stays whole until the new one is complete: a link to the old one keeps the old contents.
TEST_F(SaveFileTest, TheBackupIsReplacedWholeNeverRewrittenInPlace) {
  KeyedSaveFile save(file);
  save.Open();
  SaveLevels(save, {1, 2});
  const auto held = dir / "held-backup";
  std::filesystem::create_hard_link(Backup(), held);
  const std::string before = ReadText(held);

  SaveLevels(save, {3});
  EXPECT_EQ(ReadText(held), before);
  EXPECT_EQ(nlohmann::json::parse(ReadText(Backup()))["SaveData100"]["level"], 2);
  EXPECT_FALSE(std::filesystem::exists(Backup().string() + ".tmp"));
}

TEST_F(SaveFileTest, UnknownKeysAreWrittenBackOnlyUpToTheLimit) {
  constexpr std::size_t LIMIT = KeyedSaveFile::UNKNOWN_KEYS_LIMIT;
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 200'000; ++i) wide.push_back(i);  // small to read, about 2 MB written indented
  const nlohmann::json stored = {{"SaveData100", {{"level", 2}}},
                                 {"a-small", {1, 2}},
                                 {"b-long", std::string(LIMIT, 'x')},
                                 {"c-wide", wide},
                                 {"d-small", {{"x", 1}}},
                                 {"e-sixty-percent", std::string(LIMIT * 6 / 10, 'e')},
                                 {"f-sixty-percent", std::string(LIMIT * 6 / 10, 'f')}};
  WriteText(file, stored.dump());
  KeyedSaveFile save(file);
  ASSERT_EQ(save.Open(), Open::Loaded);
  save.Store("OwnLargeRecord", std::string(2 * LIMIT, 'o'));  // the game's own keys have no limit
  ASSERT_TRUE(save.Sync().Ok());
  ASSERT_TRUE(save.Sync().Ok());

  // Keys are measured in order; one that does not fit in what is left is dropped, once.
  for (const char* dropped : {"\"b-long\"", "\"c-wide\"", "\"f-sixty-percent\""}) {
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, dropped), 1) << dropped;
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "is not written back"), 3);
  KeyedSaveFile reopened(file);
  ASSERT_EQ(reopened.Open(), Open::Loaded);
  for (const char* kept : {"SaveData100", "a-small", "d-small", "e-sixty-percent", "OwnLargeRecord"}) {
    EXPECT_TRUE(reopened.HasKey(kept)) << kept;
  }
  for (const char* dropped : {"b-long", "c-wide", "f-sixty-percent"}) EXPECT_FALSE(reopened.HasKey(dropped)) << dropped;
  EXPECT_LT(std::filesystem::file_size(file), 2 * LIMIT + LIMIT);
}

TEST_F(SaveFileTest, AWriteOnAFullDiskOrInAReadOnlyFolderFailsAndKeepsTheOldFile) {
  struct Case {
    const char* name;
    std::function<std::string(const test_support::ChildBody&)> fault;
    const char* reason;
  };
  const Case cases[] = {
      {"full disk", [](const auto& body) { return test_support::WithFullDisk(1024, body); }, "File too large"},
      {"read-only folder", [this](const auto& body) { return test_support::WithReadOnlyFolder(dir.Path(), body); },
       "Permission denied"},
  };
  ASSERT_TRUE(engine::WriteFileAtomically(file, "old contents").Ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string report = c.fault([&]() -> std::string {
      const engine::WriteResult result = engine::WriteFileAtomically(file, std::string(4096, 'n'));
      if (result.Ok()) return "the failed write was reported as a success";
      if (result.error.find(c.reason) == std::string::npos) return "unexpected reason: " + result.error;
      return {};
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(ReadText(file), "old contents");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  }
}

}  // namespace
