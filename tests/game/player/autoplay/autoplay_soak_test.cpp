// A long headless autoplay run of the built program: every level ends (none
// stuck), no error line is logged, the program quits cleanly and exits 0 (under
// the sanitizers that includes the leak check at exit), and the resident memory
// is flat from level 10 on. The memory is sampled from /proc as each level's
// summary line arrives; the program is asked to quit (SIGTERM) once the last
// level's line is in, so that every sample is of the running program.
//
// The child runs with a small allocator quarantine: the address sanitizer keeps
// up to 256 MB of freed blocks by default, which would fill over some 50 levels
// and read as growth. With 16 MB it is full within the first levels, and what
// grows after that is the game's.
//
// CI plays CI_LEVELS; MONEYRUN_SOAK_LEVELS=N (tools/long_test.sh soak) plays N, reporting
// every 100.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/autoplay_output.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int CI_LEVELS = 60;
/// From here on the memory must be flat: the first levels fill the pools, caches and the quarantine.
constexpr int FLAT_FROM_LEVEL = 10;
/// Growth allowed from FLAT_FROM_LEVEL to the last level, over ten times what the allocator's
/// rounding moves it by; a leak of 0.35 MB a level fails CI's run, one of 20 kB a level the long one.
constexpr long ALLOWED_GROWTH_KB = 16 * 1024;
// Only a safety net against a hung child: the bot itself reports a level that does not end.
constexpr auto STALL_LIMIT = std::chrono::minutes(15);

struct Sample {
  long rssKb = 0;
  long peakKb = 0;
};

std::string SanitizerOptions() {
  const char* given = std::getenv("ASAN_OPTIONS");
  return (given && *given ? std::string(given) + ":" : std::string()) + "quarantine_size_mb=16";
}

bool Ended(const test_support::SummaryLine& summary) {
  return summary.outcome == "goal" || summary.outcome == "vehicle" || summary.outcome == "failed";
}

TEST(AutoplaySoakTest, ManyLevelsEndWithNoErrorAndFlatMemory) {
  const char* asked = std::getenv("MONEYRUN_SOAK_LEVELS");
  const int levels = asked && *asked ? std::atoi(asked) : CI_LEVELS;
  ASSERT_GT(levels, FLAT_FROM_LEVEL);
  const int reportEvery = levels >= 500 ? 100 : 10;

  test_support::TempDir folder;
  test_support::ChildProcess child(
      {MONEYRUN_BINARY, "--headless", "--autoplay", "--seed", "1", "--content", MONEYRUN_CONTENT_DIR, "--data-dir",
       (folder / "data").string()},
      {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", SanitizerOptions()}},
      folder / "stderr.txt");
  ASSERT_TRUE(child.Started());

  std::vector<Sample> samples;
  while (static_cast<int>(samples.size()) < levels) {
    const std::optional<std::string> line = child.ReadLine(STALL_LIMIT);
    ASSERT_TRUE(line) << "the program stopped after " << samples.size() << " levels";
    const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(*line);
    ASSERT_TRUE(summary) << "not a summary line: " << *line;
    EXPECT_TRUE(Ended(*summary)) << *line;
    const std::optional<long> rss = test_support::ProcessStatusKb(child.Pid(), "VmRSS");
    const std::optional<long> peak = test_support::ProcessStatusKb(child.Pid(), "VmHWM");
    ASSERT_TRUE(rss && peak) << "no memory figures for the running program";
    samples.push_back({*rss, *peak});
    const int played = static_cast<int>(samples.size());
    if (played % reportEvery == 0 || played == FLAT_FROM_LEVEL) {
      std::printf("soak: %4d levels, rss %6.1f MB, peak %6.1f MB  (%s)\n", played, *rss / 1024.0, *peak / 1024.0,
                  line->c_str());
      std::fflush(stdout);
    }
  }
  child.Terminate();
  // The level in play when the program quit: "playing", or ended in its last frames.
  for (const std::string& line : child.ReadRemainingLines()) EXPECT_TRUE(test_support::ParseSummaryLine(line)) << line;
  EXPECT_EQ(child.Wait(), 0);
  for (const std::string& error : test_support::ErrorLines(folder / "stderr.txt")) ADD_FAILURE() << error;

  const Sample& flat = samples[FLAT_FROM_LEVEL - 1];
  const Sample& last = samples.back();
  EXPECT_LE(last.rssKb - flat.rssKb, ALLOWED_GROWTH_KB)
      << "resident memory grew from " << flat.rssKb << " kB at level " << FLAT_FROM_LEVEL << " to " << last.rssKb
      << " kB at level " << levels;
}

}  // namespace
