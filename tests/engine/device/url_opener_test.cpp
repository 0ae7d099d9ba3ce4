/*
 * Checks which addresses UrlOpener passes to its launcher, and in what form. The fixture installs
 * a launcher that only records the arguments and returns a result chosen by the test. Refused
 * addresses must log a warning and never reach it, while accepted ones must arrive unchanged.
 */
#include "engine/device/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

struct UrlOpenerTest : testing::Test {
  UrlOpenerTest() {
    // The lambda captures this and reads launcherStarts at each call, so a test can still change
    // the result after construction.
    opener.SetLauncher([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return launcherStarts;
    });
  }

  engine::Runtime runtime;
  engine::UrlOpener& opener = engine::UrlOpener::Of(runtime);
  std::vector<std::vector<std::string>> started;
  bool launcherStarts = true;
};

TEST_F(UrlOpenerTest, RefusesEverythingButHttpsWithAWarning) {
  for (const char* url : {"http://studio.example/privacy", "file:///etc/passwd", "javascript:alert(1)",
                          "/usr/bin/xterm", "--help", "https:", "https://", "https:///path", "ftp://studio.example",
                          "https://studio.example/a\nb", "https://studio.example/\x7f", ""}) {
    test_support::ClearLog();
    EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "only https")) << url;
  }
  EXPECT_TRUE(started.empty());
}

TEST_F(UrlOpenerTest, HandsTheWholeAddressOverAsOneArgument) {
  for (const std::string url : {"https://studio.example/privacy", "HTTPS://studio.example/Privacy",
                                "https://studio.example/a b\"c'; rm -rf ~ $(reboot) `id`"}) {
    started.clear();
    EXPECT_TRUE(opener.Open(url)) << url;
    // Matching the whole two-element vector shows that spaces, quotes and shell characters neither
    // split the address nor get escaped.
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", url}})) << url;
  }
}

TEST_F(UrlOpenerTest, ALauncherThatCannotStartIsReportedAsAFailure) {
  launcherStarts = false;
  EXPECT_FALSE(opener.Open("https://studio.example/privacy"));
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "could not start"));
}

}  // namespace
