/*
 * Runs HttpClient against loopback servers with scripted replies and checks the response its
 * callback receives. Get only starts a request; the callback runs inside a later frame of the
 * runtime, so the tests run frames until an answer is there. Limits set on the client hold for its
 * later requests, while limits passed to Get hold for that request alone. The shutdown test builds
 * its own runtime, because it has to destroy it while a request hangs.
 */
#include "engine/device/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "tests/support/log_capture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/run_frames_until.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using test_support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

struct HttpClientTest : testing::Test {
  // Must stay ahead of `http`, which is looked up in it while the fixture is constructed.
  engine::Runtime runtime;
  HttpClient& http = HttpClient::Of(runtime);
  std::optional<HttpResponse> answer;

  HttpClient::Callback Keep() {
    // Keeps a copy, so a test can read the response after the callback has returned.
    return [this](const HttpResponse& response) { answer = response; };
  }
  /// Fetches the URL and waits for its callback.
  const HttpResponse& Fetch(const std::string& url) {
    // `answer` must be empty here: a value left from an earlier request would end the wait at
    // once. The returned reference points into `answer`, so it is good only until the next reset.
    EXPECT_TRUE(http.Get(url, Keep()));
    EXPECT_TRUE(test_support::RunFramesUntil(runtime, [this] { return answer.has_value(); })) << url;
    // The expectation above has already failed if nothing came; an empty response lets the test go
    // on without reading an empty optional.
    if (!answer) answer.emplace();
    return *answer;
  }
};

struct AnswerCase {
  const char* name;
  LoopbackHttpServer::Reply reply;
  int status;
  std::string body;
  const char* errorFragment;  // "" when a complete answer is expected
};

// GoogleTest calls this to print a parameter, so a failure shows the case name and not the whole
// body.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

std::string Bytes(std::size_t count) { return std::string(count, 'x'); }

// The expected error texts below spell this number out as "1024", so they must change along with
// it.
constexpr std::size_t CAP = 1024;

class HttpAnswers : public HttpClientTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(HttpAnswers, DeliverStatusBodyAndError) {
  const AnswerCase& c = GetParam();
  engine::HttpLimits limits;
  limits.maxBodyBytes = CAP;
  http.SetLimits(limits);
  LoopbackHttpServer server(c.reply);

  const HttpResponse& response = Fetch(server.Url("/config.json"));

  EXPECT_EQ(response.status, c.status);
  EXPECT_EQ(response.body, c.body);
  // Searching for "" would succeed in any text, so a case without an expected error needs an exact
  // comparison.
  if (*c.errorFragment == '\0') {
    EXPECT_EQ(response.error, "");
  } else {
    EXPECT_NE(response.error.find(c.errorFragment), std::string::npos) << response.error;
  }
}

// A body of exactly 1024 bytes passes and one of 1025 is refused. Without a Content-Length the
// size shows only as the data arrives, so that case exercises a different check. In both refusals
// the status stays 200 and the body is empty, not cut off at the cap. A refused redirect likewise
// keeps its 302.
INSTANTIATE_TEST_SUITE_P(
    Http, HttpAnswers,
    testing::Values(AnswerCase{"Ok", Reply::Ok(R"({"B_SFX": false})"), 200, R"({"B_SFX": false})", ""},
                    AnswerCase{"NotFoundIsAnAnswerNotAnError", Reply::Status("404 Not Found", "gone"), 404, "gone", ""},
                    AnswerCase{"BodyAtTheCap", Reply::Ok(Bytes(CAP)), 200, Bytes(CAP), ""},
                    AnswerCase{"AnnouncedBodyOverTheCap", Reply::Ok(Bytes(CAP + 1)), 200, "", "larger than 1024 bytes"},
                    AnswerCase{"UnannouncedBodyOverTheCap", Reply::Ok(Bytes(CAP * 8)).WithoutContentLength(), 200, "",
                               "larger than 1024 bytes"},
                    AnswerCase{"RedirectToAFileIsNotFollowed", Reply::Redirect("file:///etc/passwd"), 302, "", "file"}),
    [](const testing::TestParamInfo<AnswerCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HttpClientTest, ARequestsOwnLimitsApplyToItAlone) {
  LoopbackHttpServer server(Reply::Ok(Bytes(2 * CAP)));
  engine::HttpLimits small;
  small.maxBodyBytes = CAP;
  ASSERT_TRUE(http.Get(server.Url("/big"), small, Keep()));
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [this] { return answer.has_value(); }));
  EXPECT_NE(answer->error.find("larger than 1024 bytes"), std::string::npos) << answer->error;
  // Without this, Fetch would take the first request's failure for its own answer.
  answer.reset();
  EXPECT_EQ(Fetch(server.Url("/big")).body, Bytes(2 * CAP)) << "the client's own limits are unchanged";
}

TEST_F(HttpClientTest, FollowsARedirectToAnotherServer) {
  // The target comes first because the origin's reply needs its URL.
  LoopbackHttpServer target(Reply::Ok("moved here"));
  LoopbackHttpServer origin(Reply::Redirect(target.Url("/new")));
  const HttpResponse& response = Fetch(origin.Url("/old"));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "moved here");
  EXPECT_TRUE(response.Succeeded());
}

TEST_F(HttpClientTest, StopsAfterFiveRedirects) {
  LoopbackHttpServer loop(Reply::Redirect("/again"));  // back to itself
  const HttpResponse& response = Fetch(loop.Url("/start"));
  EXPECT_NE(response.error, "");
  EXPECT_EQ(response.body, "");
  // The first request plus five followed redirects make six; the sixth redirect reply is not
  // followed and ends in an error.
  EXPECT_EQ(loop.Requests(), 1 + 5);
}

TEST_F(HttpClientTest, NoServerGivesAnErrorAndNoStatus) {
  std::string url;
  {
    // Lives just long enough to hand out a URL; after the block no server stands behind it.
    LoopbackHttpServer gone(Reply::Ok(""));
    url = gone.Url("/");
  }
  const HttpResponse& response = Fetch(url);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error, "");
  EXPECT_FALSE(response.Succeeded());
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  engine::HttpLimits limits;
  // Bounds the whole request, so a server that never replies costs the test about a second.
  limits.totalTimeoutSeconds = 1;
  http.SetLimits(limits);
  LoopbackHttpServer silent(Reply::Silent());
  const HttpResponse& response = Fetch(silent.Url("/"));
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, RefusesUrlsThatAreNotHttp) {
  // The last URL begins with "http" but has another scheme, so comparing the first four letters
  // would not be enough.
  for (const char* url :
       {"file:///etc/passwd", "ftp://127.0.0.1/config.json", "127.0.0.1/config.json", "", "httpx://127.0.0.1/"}) {
    answer.reset();
    test_support::ExpectErrorLog("is not an http or https URL");
    EXPECT_FALSE(http.Get(url, Keep())) << url;
    EXPECT_FALSE(answer) << "the callback never runs inside Get: " << url;
    // Get has returned false, yet the callback is still owed and a single frame must deliver it.
    runtime.Frame(1.0 / 60.0);
    ASSERT_TRUE(answer) << url;
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error, "");
  }
  EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(HttpClientTest, SchemeCaseDoesNotMatter) {
  LoopbackHttpServer server(Reply::Ok("ok"));
  std::string url = server.Url("/");
  // Changes the four letters of the scheme and leaves the rest of the URL alone.
  url.replace(0, 4, "HTTP");
  EXPECT_EQ(Fetch(url).body, "ok");
}

TEST_F(HttpClientTest, CallbackRunsOnTheMainThreadInsideAFrame) {
  LoopbackHttpServer server(Reply::Ok("ok"));
  std::thread::id ranOn;
  bool inFrame = false;
  int calls = 0;
  http.Get(server.Url("/"), [&](const HttpResponse&) {
    ranOn = std::this_thread::get_id();
    inFrame = runtime.InFrame();
    ++calls;
  });
  // Give the worker time to finish before any frame runs: delivery still waits for one.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [&] { return calls > 0; }));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(inFrame);
  // Further frames must not deliver the same answer again.
  runtime.RunFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, RequestsQueuedFromACallbackAreServed) {
  LoopbackHttpServer server(Reply::Ok("ok"));
  int answers = 0;
  // A named std::function, so the lambda can pass itself on by reference. Answers one and two each
  // queue another request and the third stops, which makes three requests.
  std::function<void(const HttpResponse&)> chain = [&](const HttpResponse&) {
    if (++answers < 3) http.Get(server.Url("/"), chain);
  };
  http.Get(server.Url("/"), chain);
  EXPECT_TRUE(test_support::RunFramesUntil(runtime, [&] { return answers == 3; }));
  EXPECT_EQ(server.Requests(), 3);
}

TEST(HttpClientShutdown, DoesNotWaitForAHungRequest) {
  // The server and the flag are declared before the runtime because requests and callbacks still
  // refer to them while it shuts down.
  LoopbackHttpServer silent(Reply::Silent());
  bool called = false;
  auto runtime = std::make_unique<engine::Runtime>();
  HttpClient& http = HttpClient::Of(*runtime);
  http.Get(silent.Url("/"), [&](const HttpResponse&) { called = true; });
  http.Get(silent.Url("/queued"), [&](const HttpResponse&) { called = true; });
  // Waits until the first request has reached the server, so that the shutdown meets a transfer
  // under way and a second request still queued behind it.
  ASSERT_TRUE(test_support::RunFramesUntil(*runtime, [&] { return silent.Requests() == 1; }));
  const auto start = std::chrono::steady_clock::now();
  runtime.reset();
  const auto shutdown = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(called);
  EXPECT_EQ(silent.Requests(), 1) << "the queued request is dropped";
  // Far below the 20 s transfer timeout: the abort cut the transfer short.
  EXPECT_LT(shutdown, std::chrono::seconds(5));
}

}  // namespace
