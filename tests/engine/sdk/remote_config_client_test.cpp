/*
 * Feeds the remote config client from files, in-memory values and a loopback HTTP server, and
 * checks what its typed getters return, what is logged and when it reports ready. A source that is
 * accepted replaces the whole set of values; one that fails leaves the earlier values, or the
 * callers' defaults, in force. Files and in-memory values are taken inside the call, while a URL
 * is answered during later frames. Ready is announced once, on a frame and never inside the call
 * that sets a source, and a failed source does not prevent it.
 */
#include "engine/sdk/remote_config_client.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <variant>

#include "engine/device/http_client.h"
#include "engine/device/network_reachability.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/nested_json.h"
#include "tests/support/run_frames_until.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::RemoteConfigClient;
using test_support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

struct RemoteConfigClientTest : testing::Test {
  test_support::TempDir dir;
  engine::Runtime runtime;
  RemoteConfigClient& client = RemoteConfigClient::Of(runtime);
  int readyEvents = 0;

  void SetUp() override {
    client.onReady.AddListener([this] { ++readyEvents; });
  }

  // Uses one fixed path, so a second call replaces the text of the first. The temporary stream
  // closes at the end of its statement, so the text is written out before the path is returned.
  std::filesystem::path WriteFile(const std::string& text) {
    const auto path = dir / "remote_config.json";
    std::ofstream(path) << text;
    return path;
  }
  void Frame() { runtime.Frame(1.0 / 60.0); }
};

// ---- Reading values -----------------------------------------------------------

using Read = std::variant<bool, int, double, std::string>;

struct ReadCase {
  const char* key;
  Read fallback;  // also says which getter reads it
  Read expected;
};

// GETTERS follows the order of the alternatives in Read, because index() picks the entry. The
// suffix also tells the two "missing" rows apart.
void PrintTo(const ReadCase& c, std::ostream* os) {
  static constexpr const char* GETTERS[] = {"AsBool", "AsInt", "AsDouble", "AsString"};
  *os << c.key << GETTERS[c.fallback.index()];
}

// The type held by the fallback picks the getter, and its value is passed on as the default. A new
// alternative in Read needs a branch here too.
Read ReadWith(const RemoteConfigClient& client, const ReadCase& c) {
  return std::visit(
      [&](const auto& fallback) -> Read {
        using T = std::decay_t<decltype(fallback)>;
        if constexpr (std::is_same_v<T, bool>) return client.GetBool(c.key, fallback);
        if constexpr (std::is_same_v<T, int>) return client.GetInt(c.key, fallback);
        if constexpr (std::is_same_v<T, double>) return client.GetDouble(c.key, fallback);
        if constexpr (std::is_same_v<T, std::string>) return client.GetString(c.key, fallback);
      },
      c.fallback);
}

// Each key names the type it is read as and the form it is stored in. 3000000000 lies above the
// int maximum of 2147483647, and -2147483648 is the lowest int that fits.
constexpr const char* FILE_VALUES = R"({
  "bool": true, "boolFromNumber": 1, "boolFromText": "true",
  "int": -7, "intFromWholeFloat": 12.0, "intFromFraction": 2.5, "intTooLarge": 3000000000,
  "intSmallest": -2147483648, "intFromText": "7", "intFromBool": true,
  "double": 2.5, "doubleFromInt": 3, "doubleFromText": "2.5", "doubleFromNull": null, "doubleFromList": [1],
  "string": "Abc ", "stringFromNumber": 5, "stringFromObject": {"a": 1}
})";

// Only two conversions are allowed: a whole float reads as an int (12.0 gives 12) and an int reads
// as a double (3 gives 3.0). Every other mismatch gives the fallback, so fallback and stored value
// differ wherever a wrong conversion should show. Strings are spelled std::string because a bare
// literal also converts to bool and, under older variant rules, would select GetBool.
const ReadCase READ_CASES[] = {
    {"bool", false, true},
    {"boolFromNumber", false, false},
    {"boolFromText", false, false},
    {"int", 1, -7},
    {"intFromWholeFloat", 1, 12},
    {"intFromFraction", 1, 1},
    {"intTooLarge", 1, 1},
    {"intSmallest", 1, std::numeric_limits<int>::min()},
    {"intFromText", 1, 1},
    {"intFromBool", 1, 1},
    {"double", 0.5, 2.5},
    {"doubleFromInt", 0.5, 3.0},
    {"doubleFromText", 0.5, 0.5},
    {"doubleFromNull", 0.5, 0.5},
    {"doubleFromList", 0.5, 0.5},
    {"string", std::string("x"), std::string("Abc ")},
    {"stringFromNumber", std::string("x"), std::string("x")},
    {"stringFromObject", std::string("x"), std::string("x")},
    {"missing", std::string("x"), std::string("x")},
    {"missing", 4, 4},
};

class RemoteConfigClientReads : public RemoteConfigClientTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(RemoteConfigClientReads, FileValueOrDefault) {
  // Asserted, because with the file refused all rows that expect their fallback would pass for the
  // wrong reason.
  ASSERT_TRUE(client.SetSourceFile(WriteFile(FILE_VALUES)));
  EXPECT_EQ(ReadWith(client, GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigClientReads, testing::ValuesIn(READ_CASES),
                         test_support::PrintedName());

TEST_F(RemoteConfigClientTest, WithoutASourceEveryReadIsItsDefault) {
  for (const ReadCase& c : READ_CASES) EXPECT_EQ(ReadWith(client, c), c.fallback) << c.key;
}

TEST_F(RemoteConfigClientTest, AMistypedValueIsReportedOncePerKey) {
  ASSERT_TRUE(client.SetSourceFile(WriteFile(FILE_VALUES)));
  client.GetBool("boolFromText", false);
  client.GetBool("boolFromText", false);
  client.GetInt("intFromText", 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"boolFromText\""), 1);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"intFromText\""), 1);
  // The quotes are part of the search: "int" in quotes does not match inside "intFromText", so
  // this counts warnings about that one key.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"int\""), 0);
}

TEST_F(RemoteConfigClientTest, NonFiniteNumbersReadAsTheDefault) {
  // JSON text cannot spell NaN or infinity, so these values are handed over in memory instead of
  // through a file.
  ASSERT_TRUE(client.SetSourceValues({{"nan", std::nan("")},
                                      {"inf", std::numeric_limits<double>::infinity()},
                                      {"minusInf", -std::numeric_limits<double>::infinity()}}));
  for (const char* key : {"nan", "inf", "minusInf"}) {
    EXPECT_EQ(client.GetDouble(key, 1.5), 1.5) << key;
    EXPECT_EQ(client.GetInt(key, 3), 3) << key;
  }
}

// ---- Sources that fail ----------------------------------------------------------

struct BadFileCase {
  const char* name;
  const char* text;  // nullptr: no file at all
  const char* error;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class RemoteConfigClientBadFiles : public RemoteConfigClientTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(RemoteConfigClientBadFiles, LogAndReportReadyWithDefaults) {
  const BadFileCase& c = GetParam();
  // A null text means that nothing is written, and the path then names a file that does not exist.
  const auto path = c.text ? WriteFile(c.text) : dir / "absent.json";
  test_support::ExpectErrorLog(c.error);
  EXPECT_FALSE(client.SetSourceFile(path));
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Error, "reads give their defaults"));
  // Three of the bad texts contain the value 2 for this key, so reading 1 shows that nothing was
  // taken from a source that failed.
  EXPECT_EQ(client.GetInt("I_SFX_VARIANT", 1), 1);
  Frame();
  EXPECT_TRUE(client.IsReady());
  EXPECT_EQ(readyEvents, 1);
}

// Once enough to overflow the stack when the values were copied in.
const std::string kNestedTooDeep = R"({"I_SFX_VARIANT": 2, "deep": )" + test_support::NestedObjects(100000) + "}";

// The cases fail at different stages: reading the file, parsing, the type of the top-level value
// and the nesting depth. BadFileCase keeps only a pointer, so the long text lives in a
// namespace-scope string that outlasts the tests.
INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigClientBadFiles,
                         testing::Values(BadFileCase{"Missing", nullptr, "cannot be read"},
                                         BadFileCase{"NotJson", R"({"I_SFX_VARIANT": 2)", "is not valid JSON"},
                                         BadFileCase{"NotAnObject", R"([{"I_SFX_VARIANT": 2}])", "expected an object"},
                                         BadFileCase{"NestedTooDeep", kNestedTooDeep.c_str(),
                                                     "deeper than 128 levels"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RemoteConfigClientTest, ABadFileKeepsTheValuesReadBefore) {
  ASSERT_TRUE(client.SetSourceFile(WriteFile(R"({"I_SFX_VARIANT": 2})")));
  test_support::ExpectErrorLog("the values read before stay");
  // This overwrites the good file with cut-off JSON, so the 2 read below can only come from the
  // values already held.
  EXPECT_FALSE(client.SetSourceFile(WriteFile("[1, 2")));
  EXPECT_EQ(client.GetInt("I_SFX_VARIANT", 1), 2);
}

TEST_F(RemoteConfigClientTest, EachTakenSetOfValuesIsAnnouncedOnceAndAFailedSourceIsNot) {
  int changes = 0;
  client.onValuesChanged.AddListener([&changes] { ++changes; });
  ASSERT_TRUE(client.SetSourceFile(WriteFile(R"({"I_SFX_VARIANT": 2, "B_SFX": false})")));
  EXPECT_EQ(changes, 1);
  // The file lists these keys the other way round; Keys() gives them sorted.
  EXPECT_EQ(client.Keys(), (std::vector<std::string>{"B_SFX", "I_SFX_VARIANT"}));
  test_support::ExpectErrorLog("expected an object");
  EXPECT_FALSE(client.SetSourceValues(nlohmann::json::array()));
  EXPECT_EQ(changes, 1);
  ASSERT_TRUE(client.SetSourceValues({{"I_SFX_VARIANT", 3}}));
  EXPECT_EQ(changes, 2);
  // B_SFX is gone, which shows that a new source replaces the set and does not merge into it.
  EXPECT_EQ(client.Keys(), std::vector<std::string>{"I_SFX_VARIANT"});
}

// ---- Ready --------------------------------------------------------------------

TEST_F(RemoteConfigClientTest, DefaultsAndFilesAreReadyAtTheFirstFrameOnce) {
  EXPECT_FALSE(client.IsReady()) << "listeners added while the boot scene is built must still hear it";
  Frame();
  EXPECT_TRUE(client.IsReady());
  EXPECT_EQ(readyEvents, 1);

  // The client is already ready here, so this source changes the values without a second
  // announcement.
  ASSERT_TRUE(client.SetSourceFile(WriteFile(R"({"B_SFX": false})")));
  runtime.RunFrames(3);
  EXPECT_FALSE(client.GetBool("B_SFX", true)) << "a later source changes the values";
  EXPECT_EQ(readyEvents, 1) << "but is not announced again";
}

TEST_F(RemoteConfigClientTest, AUrlIsReadyWhenItsAnswerArrives) {
  LoopbackHttpServer server(Reply::Ok(R"({"I_SFX_VARIANT": 3, "S_LEVELS_LIST": "3,1,2"})"));
  client.SetSourceUrl(server.Url("/config.json"));
  EXPECT_TRUE(engine::NetworkReachability::Of(runtime).IsReachable());
  Frame();
  EXPECT_EQ(readyEvents, 0) << "the first frame does not announce defaults while a fetch is under way";
  // The answer comes over a real socket, so the number of frames it takes is not fixed and the
  // test runs frames until the client is ready.
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [this] { return client.IsReady(); }));
  EXPECT_EQ(readyEvents, 1);
  EXPECT_EQ(client.GetInt("I_SFX_VARIANT", 1), 3);
  EXPECT_EQ(client.GetString("S_LEVELS_LIST", "default"), "3,1,2");
  runtime.RunFrames(3);
  EXPECT_EQ(readyEvents, 1);
}

struct BadUrlCase {
  const char* name;
  Reply reply;
  const char* error;
};

void PrintTo(const BadUrlCase& c, std::ostream* os) { *os << c.name; }

class RemoteConfigClientBadUrls : public RemoteConfigClientTest, public testing::WithParamInterface<BadUrlCase> {};

// A bad answer is only known frames later, so the failure shows in the log and in the defaults,
// and ready must still come.
TEST_P(RemoteConfigClientBadUrls, LogAndReportReadyWithDefaults) {
  LoopbackHttpServer server(GetParam().reply);
  test_support::ExpectErrorLog(GetParam().error);
  client.SetSourceUrl(server.Url("/config.json"));
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [this] { return client.IsReady(); }));
  EXPECT_EQ(readyEvents, 1);
  EXPECT_EQ(client.GetInt("I_SFX_VARIANT", 1), 1);
}

// The 404 reply carries a valid config with the value 2, so the status alone must keep it out. The
// last body is 33 MiB of spaces and is expected to end as a failed fetch, not as a JSON error, so
// the size stops it before any parsing.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfig, RemoteConfigClientBadUrls,
    testing::Values(BadUrlCase{"NotFound", Reply::Status("404 Not Found", R"({"I_SFX_VARIANT": 2})"), "status 404"},
                    BadUrlCase{"NotJson", Reply::Ok("<html>"), "is not valid JSON"},
                    BadUrlCase{"NotAnObject", Reply::Ok("[2]"), "expected an object"},
                    BadUrlCase{"NestedTooDeep", Reply::Ok(kNestedTooDeep),
                               "the answer nests arrays and objects deeper"},
                    BadUrlCase{"SizeCapExceeded", Reply::Ok(std::string(33 * 1024 * 1024, ' ')), "fetch failed"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RemoteConfigClientTest, ARefusedUrlReportsReadyWithDefaults) {
  // Two errors are expected for one call: the refused scheme and the fetch that failed because of
  // it.
  test_support::ExpectErrorLog("is not an http or https URL");
  test_support::ExpectErrorLog("fetch failed");
  client.SetSourceUrl("file:///etc/hostname");
  // A single frame is enough, since a refused address leaves no answer to wait for.
  Frame();
  EXPECT_TRUE(client.IsReady());
  EXPECT_EQ(readyEvents, 1);
}

TEST_F(RemoteConfigClientTest, TheLatestSourceWinsOverAnAnswerStillUnderWay) {
  LoopbackHttpServer server(Reply::Ok(R"({"I_SFX_VARIANT": 3})"));
  client.SetSourceUrl(server.Url("/config.json"));
  ASSERT_TRUE(client.SetSourceFile(WriteFile(R"({"I_SFX_VARIANT": 2})")));
  Frame();
  EXPECT_TRUE(client.IsReady()) << "the file does not wait for the fetch it replaced";
  auto& http = engine::HttpClient::Of(runtime);
  // Wait until the replaced fetch has finished. Checking sooner would prove nothing, as its answer
  // might simply not have come yet.
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [&] { return http.PendingCount() == 0; }));
  // One request did reach the server, so its answer of 3 was there to be dropped, and the 2 from
  // the file stays.
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(client.GetInt("I_SFX_VARIANT", 1), 2);
  EXPECT_EQ(readyEvents, 1);
}

}  // namespace
