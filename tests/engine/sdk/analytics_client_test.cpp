/*
 * Checks the event log from outside: events go through the client into a file in a temporary
 * folder, and the tests read that file back as text. The fixture gives its runtime a manual clock
 * before a test fetches the client, which makes the time stamps exact. A test then points the
 * client at the file with SetOutput, reports events and inspects the lines, and several also
 * listen on onTracked. The two outputs are independent: listeners hear events even when the file
 * fails or no output is set.
 */
#include "engine/sdk/analytics_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/disk_faults.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::AnalyticsClient;

// A file that cannot be opened gives an empty list, just as an empty file does, so a caller cannot
// tell the two apart.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The parse result is dereferenced without a check, so pass only valid ISO 8601 text.
engine::DateTime At(const char* iso) { return *engine::DateTime::ParseIso8601(iso); }

struct AnalyticsClientFile : testing::Test {
  test_support::TempDir dir;
  // Built from dir, so it has to be declared after it.
  std::filesystem::path file = dir / "analytics.jsonl";
  engine::Runtime runtime;
  // Not owned: the runtime takes the clock over in SetUp, and this pointer is kept so that a test
  // can move time on.
  engine::ManualDeviceClock* clock = nullptr;

  void SetUp() override {
    auto manual = std::make_unique<engine::ManualDeviceClock>(At("2027-01-01T12:00:00.250+02:00"));
    // Take the raw pointer before the move, since the unique_ptr is null afterwards.
    clock = manual.get();
    runtime.SetDeviceClock(std::move(manual));
  }
};

TEST_F(AnalyticsClientFile, EachReportIsOneLineInFieldOrder) {
  AnalyticsClient& client = AnalyticsClient::Of(runtime);
  client.SetOutput(file);
  struct Case {
    std::function<void()> report;
    std::string fields;  // the line after time and session
  };
  // The position matters: case i is compared with line i of the file and with the i-th event
  // heard.
  const Case cases[] = {
      {[&] { client.LevelStarted("007"); }, R"("name":"level_started","level":"007")"},
      {[&] { client.LevelCompleted(); }, R"("name":"level_completed")"},
      {[&] { client.LevelFailed(); }, R"("name":"level_failed")"},
      {[&] { client.DesignEvent("GatePicked:1:2", 0.5f); }, R"("name":"design","event":"GatePicked:1:2","value":0.5)"},
      {[&] { client.AttributionEvent("IS_watched_2"); }, R"("name":"attribution","event":"IS_watched_2")"},
      {[&] {
         client.CustomEvent("shop", {{"item", "hat"}});
       },
       R"("name":"custom","event":"shop","parameters":{"item":"hat"})"},
      {[&] { client.RewardedVideoSuggested("Revive"); },
       R"("name":"rewarded_video_suggested","placement":"Revive","placement_type":"default")"},
      {[&] { client.GameplayStarted(); }, R"("name":"gameplay_started")"},
      // Text that is not UTF-8 is replaced rather than losing the event.
      {[&] { client.RewardedVideoSuggested("bad\xff", "x"); },
       "\"name\":\"rewarded_video_suggested\",\"placement\":\"bad\xEF\xBF\xBD\",\"placement_type\":\"x\""},
  };
  std::vector<nlohmann::json> heard;
  client.onTracked.AddListener([&](const nlohmann::json& event) { heard.push_back(event); });
  for (const Case& c : cases) {
    c.report();
    // 1001 ms moves both the seconds and the milliseconds: 12:00:00.250 becomes 12:00:01.251, the
    // stamp expected on the second line.
    clock->Advance(std::chrono::milliseconds(1001));
  }

  const std::vector<std::string> lines = ReadLines(file);
  // Both counts are asserted, not just expected, because the loop below indexes cases and heard by
  // line number.
  ASSERT_EQ(lines.size(), std::size(cases));
  ASSERT_EQ(heard.size(), std::size(cases));
  std::string session;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // ordered_json keeps the keys as they stand in the text. Plain json would sort them and hide a
    // wrong field order.
    nlohmann::ordered_json line = nlohmann::ordered_json::parse(lines[i]);
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(line.begin().key(), "time");
    EXPECT_EQ(std::next(line.begin()).key(), "session");
    const std::string id = line["session"];
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The first line sets the session id that the later lines and the events heard must repeat.
    if (i == 0) session = id;
    EXPECT_EQ(id, session);
    EXPECT_EQ(heard[i]["session"], session);
    line.erase("time");
    line.erase("session");
    // With the two varying fields gone, dump() gives compact text in the original order, so it can
    // be compared with the literal from the table.
    EXPECT_EQ(line.dump(), "{" + cases[i].fields + "}");
  }
  // 39 characters reach from the opening brace to the closing quote of the time: 8 for the brace,
  // key and colon, 29 for the stamp and 2 for its quotes.
  EXPECT_EQ(ReadLines(file)[0].substr(0, 39), R"({"time":"2027-01-01T12:00:00.250+02:00")");
  EXPECT_EQ(ReadLines(file)[1].substr(0, 39), R"({"time":"2027-01-01T12:00:01.251+02:00")");
  EXPECT_EQ(heard[0]["level"], "007");
  EXPECT_EQ(heard[0]["name"], "level_started");
}

TEST_F(AnalyticsClientFile, EventFieldsCannotReplaceTheCommonOnes) {
  AnalyticsClient& client = AnalyticsClient::Of(runtime);
  client.SetOutput(file);
  // "name" and "time" collide with fields the client sets itself, and its own values must win;
  // "extra" collides with nothing and passes through.
  client.Track("mine", {{"name", "other"}, {"time", "then"}, {"extra", 1}});
  const nlohmann::json line = nlohmann::json::parse(ReadLines(file).at(0));
  EXPECT_EQ(line["name"], "mine");
  EXPECT_EQ(line["time"], "2027-01-01T12:00:00.250+02:00");
  EXPECT_EQ(line["extra"], 1);
}

TEST_F(AnalyticsClientFile, AClientAppendsToWhatAnEarlierOneWrote) {
  {
    // The inner block destroys this runtime before the second client opens the file, so the two
    // never write at the same time.
    engine::Runtime first;
    AnalyticsClient::Of(first).SetOutput(file);
    AnalyticsClient::Of(first).LevelStarted("001");
  }
  AnalyticsClient& second = AnalyticsClient::Of(runtime);
  second.SetOutput(file);
  second.LevelCompleted();

  const std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "level_started");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "level_completed");
}

TEST_F(AnalyticsClientFile, EachEventIsOnDiskBeforeTheNextReport) {
  AnalyticsClient& client = AnalyticsClient::Of(runtime);
  client.SetOutput(file);
  client.GameplayStarted();
  EXPECT_EQ(ReadLines(file).size(), 1u);  // read while the client still holds the file open
  client.LevelFailed();
  EXPECT_EQ(ReadLines(file).size(), 2u);
}

// A file that cannot be opened or written costs one error line, and every event still reaches onTracked.
TEST_F(AnalyticsClientFile, AFileThatCannotBeWrittenIsOneErrorLine) {
  struct Case {
    const char* name;
    std::function<std::string(const test_support::ChildBody&)> fault;
    const char* error;
  };
  const Case cases[] = {
      {"read-only folder", [&](const auto& body) { return test_support::WithReadOnlyFolder(dir.Path(), body); },
       "cannot be opened"},
      {"full disk", [](const auto& body) { return test_support::WithFullDisk(200, body); }, "not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The body returns text instead of asserting: the first check that fails describes itself, and
    // an empty string means that all of them held.
    const std::string report = c.fault([&]() -> std::string {
      test_support::ClearLog();
      test_support::ExpectErrorLog(c.error);
      AnalyticsClient& client = AnalyticsClient::Of(runtime);
      int heard = 0;
      client.onTracked.AddListener([&](const nlohmann::json&) { ++heard; });
      client.SetOutput(file);
      // Ten events against one expected error line show that the failure is logged once, not per
      // event.
      for (int i = 0; i < 10; ++i) client.DesignEvent("PlayerDeath:Obstacle", 0.0f);
      if (heard != 10) return "onTracked heard " + std::to_string(heard) + " events";
      const int errors = test_support::CountLog(engine::LogLevel::Error);
      if (errors != 1) return std::to_string(errors) + " error lines";
      if (!test_support::LogContains(engine::LogLevel::Error, c.error)) return "no line saying what failed";
      return {};
    });
    EXPECT_EQ(report, "");
  }
}

TEST_F(AnalyticsClientFile, NoOutputWritesNothing) {
  AnalyticsClient& client = AnalyticsClient::Of(runtime);
  client.SetOutput(file);
  // An empty path switches the output off again. The real path is set first, so the test also
  // covers leaving a file already chosen.
  client.SetOutput({});
  int heard = 0;
  client.onTracked.AddListener([&](const nlohmann::json&) { ++heard; });
  client.LevelFailed();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(ReadLines(file).empty());
}

}  // namespace
