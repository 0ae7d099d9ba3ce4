// The save survives the program being killed at any moment. A headless autoplay
// run on one data folder is killed with SIGKILL again and again: half the kills
// are aimed at the moment a save starts to be written (seen through inotify),
// the others fall around the end of a level or anywhere from start-up on. After
// every kill the save and its backup parse, the progress is no older than the
// last level the run reported ended, nothing is set aside as corrupt, and the
// next start loads that save with no error line.
//
// The kill plan comes from a seeded generator; the seed is printed so a failure
// can be replayed (the moments are real time, so a replay aims the same way
// rather than landing on the same instruction). MONEYRUN_KILLS=N and
// MONEYRUN_KILL_SEED=S (tools/long_test.sh kill) change the count and the seed.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/autoplay_output.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr int CI_KILLS = 200;
constexpr const char* SAVE_NAME = "savegame.json";
constexpr const char* BACKUP_NAME = "savegame.json.bak";
// Only a safety net against a hung child: no check depends on how long anything takes.
constexpr auto STALL_LIMIT = std::chrono::minutes(15);

int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// The writes to the save's files in the data folder, as inotify reports them.
// A save starts with the first write to one of its side files (the backup, the
// temporary file) and ends when the new save is renamed into place.
class SaveWrites {
 public:
  explicit SaveWrites(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) {
      ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
  }
  ~SaveWrites() {
    if (fd_ >= 0) ::close(fd_);
  }
  SaveWrites(const SaveWrites&) = delete;
  SaveWrites& operator=(const SaveWrites&) = delete;

  bool Watching() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  /// Takes the events that have come; a save start is timed when it is read.
  void Read() {
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) return;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        Note(event->mask, event->len ? std::string(event->name) : std::string());
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  /// Forgets the last run: a new child starts with no save in progress.
  void Restart() {
    Read();
    starts_.clear();
    inSave_ = false;
  }
  /// When each save of this run started.
  const std::vector<Clock::time_point>& Starts() const { return starts_; }
  bool InSave() const { return inSave_; }

 private:
  void Note(std::uint32_t mask, const std::string& name) {
    if (name == SAVE_NAME) {
      if (mask & IN_MOVED_TO) inSave_ = false;
      return;
    }
    if (!name.starts_with(std::string(SAVE_NAME) + ".")) return;
    if (!inSave_ && (mask & (IN_OPEN | IN_CREATE | IN_MODIFY))) {
      inSave_ = true;
      starts_.push_back(Clock::now());
    }
  }

  int fd_ = -1;
  std::vector<Clock::time_point> starts_;
  bool inSave_ = false;
};

// Where one kill lands: `delay` after the start of the run's `save`-th save, or
// (timed kinds) `delay` after the child started.
struct KillPlan {
  enum class Kind { AtSave, NearLevelEnd, Anywhere };
  Kind kind = Kind::AtSave;
  int save = 1;
  microseconds delay{0};

  std::string Describe() const {
    const char* names[] = {"at save", "near the end of level", "anywhere up to level"};
    return std::string(names[static_cast<int>(kind)]) + " " + std::to_string(save) + " +" +
           std::to_string(delay.count()) + " us";
  }
};

// Draws the kills. A run saves at the end of each level it plays (and once at
// start-up on a fresh folder); the timed kinds are scaled by the times measured
// so far from a child's start to its first save and from one save to the next.
class KillPlanner {
 public:
  static constexpr int MAX_SAVES = 3;

  explicit KillPlanner(unsigned seed) : random_(seed) {}

  KillPlan Next() {
    KillPlan plan;
    plan.save = static_cast<int>(random_() % MAX_SAVES) + 1;
    const double pick = Uniform(0.0, 1.0);
    if (firstSave_.count == 0 || between_.count == 0 || pick < 0.5) {
      // Straight after the first write, or within the few ms a save takes with its fsyncs.
      plan.kind = KillPlan::Kind::AtSave;
      plan.delay = microseconds(Uniform(0.0, 1.0) < 0.25 ? 0 : static_cast<long>(Uniform(0.0, 3000.0)));
      return plan;
    }
    plan.kind = pick < 0.75 ? KillPlan::Kind::NearLevelEnd : KillPlan::Kind::Anywhere;
    const double share = plan.kind == KillPlan::Kind::NearLevelEnd ? Uniform(0.9, 1.05) : Uniform(0.0, 1.05);
    plan.delay = microseconds(static_cast<long>(share * (firstSave_.Mean() + (plan.save - 1) * between_.Mean())));
    return plan;
  }
  /// The save starts of a run that loaded a save (so that its first save ends its first level).
  void Measured(Clock::time_point started, const std::vector<Clock::time_point>& saves) {
    for (std::size_t i = 0; i < saves.size(); ++i) {
      (i == 0 ? firstSave_ : between_).Add(saves[i] - (i == 0 ? started : saves[i - 1]));
    }
  }
  /// The child's --seed, drawn from the same generator so that a replay plays the same levels.
  unsigned GameSeed() { return random_() % 100000; }

 private:
  struct Average {
    double total = 0.0;  // microseconds
    int count = 0;
    void Add(Clock::duration d) {
      total += static_cast<double>(std::chrono::duration_cast<microseconds>(d).count());
      ++count;
    }
    double Mean() const { return total / count; }
  };

  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

  std::mt19937 random_;
  Average firstSave_;
  Average between_;
};

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The saved level of a save file, or a message saying why there is none.
struct SavedLevel {
  std::optional<int> level;
  std::string problem;
};

SavedLevel ReadSavedLevel(const fs::path& file) {
  const std::optional<std::string> text = ReadText(file);
  if (!text) return {std::nullopt, "cannot be read"};
  if (text->empty()) return {std::nullopt, "is empty"};
  const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (document.is_discarded()) return {std::nullopt, "does not parse (" + std::to_string(text->size()) + " bytes)"};
  const auto record = document.find("SaveData100");
  if (record == document.end() || !record->is_object()) return {std::nullopt, "has no SaveData100 record"};
  const auto level = record->find("level");
  if (level == record->end() || !level->is_number_integer()) return {std::nullopt, "has no level"};
  return {level->get<int>(), {}};
}

std::vector<std::string> SetAsideFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt") != std::string::npos) names.push_back(name);
  }
  return names;
}

class SaveKillTest : public testing::Test {
 protected:
  fs::path Data() const { return root_ / "data"; }
  fs::path StandardError() const { return root_ / "stderr.txt"; }

  std::unique_ptr<test_support::ChildProcess> Start(unsigned gameSeed, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments = {MONEYRUN_BINARY,          "--headless", "--autoplay",         "--seed",
                                          std::to_string(gameSeed), "--content",  MONEYRUN_CONTENT_DIR, "--data-dir",
                                          Data().string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return std::make_unique<test_support::ChildProcess>(
        arguments,
        test_support::ChildProcess::Environment{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
        StandardError());
  }

  // Takes one summary line of the current run: the first one must be the level
  // the last save holds, and each one raises the floor the save may not fall below.
  void Note(const std::string& line) {
    const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(line);
    ASSERT_TRUE(summary) << "not a summary line: " << line;
    if (!firstLineOfRun_) {
      firstLineOfRun_ = summary->level;
      EXPECT_EQ(summary->level, loadedLevel_) << "the start did not carry on from the save";
    }
    // A won normal level advances the saved level; a bonus level never does.
    const bool won = summary->outcome == "goal" || summary->outcome == "vehicle";
    const int reached = won && !summary->bonus ? summary->level + 1 : summary->level;
    floor_ = std::max(floor_, reached);
  }

  // The checks after a kill; they also record the level the next start must load.
  void CheckAfterKill() {
    for (const std::string& error : test_support::ErrorLines(StandardError())) ADD_FAILURE() << "error line: " << error;
    const std::vector<std::string> setAside = SetAsideFiles(Data());
    EXPECT_TRUE(setAside.empty()) << "set aside: " << setAside.front();

    if (!fs::exists(Data() / SAVE_NAME)) {
      EXPECT_FALSE(saved_) << SAVE_NAME << " is gone";
      return;
    }
    saved_ = true;
    const SavedLevel save = ReadSavedLevel(Data() / SAVE_NAME);
    ASSERT_TRUE(save.level) << SAVE_NAME << " " << save.problem;
    EXPECT_GE(*save.level, floor_) << "the save is older than the last level that ended";
    EXPECT_LE(*save.level, floor_ + 1) << "the save is ahead of the level being played";
    if (fs::exists(Data() / BACKUP_NAME)) {
      const SavedLevel backup = ReadSavedLevel(Data() / BACKUP_NAME);
      EXPECT_TRUE(backup.level) << BACKUP_NAME << " " << backup.problem;
      if (backup.level) {
        EXPECT_LE(*backup.level, *save.level) << "the backup is newer than the save";
      }
    }
    loadedLevel_ = *save.level;
    floor_ = std::max(floor_, *save.level);
  }

  test_support::TempDir root_;
  int floor_ = 1;        // the level a new save starts at, raised by every level that ends
  int loadedLevel_ = 1;  // the level the next start must begin with
  std::optional<int> firstLineOfRun_;
  bool saved_ = false;
};

TEST_F(SaveKillTest, EveryKillLeavesAWholeSaveNoOlderThanTheLastEndedLevel) {
  const int kills = EnvironmentNumber("MONEYRUN_KILLS", CI_KILLS);
  const unsigned seed = static_cast<unsigned>(
      EnvironmentNumber("MONEYRUN_KILL_SEED", static_cast<int>(std::random_device{}() % 1000000)));
  std::printf("kill test: %d kills, seed %u (replay with MONEYRUN_KILL_SEED=%u)\n", kills, seed, seed);
  std::fflush(stdout);
  RecordProperty("seed", static_cast<int>(seed));

  fs::create_directories(Data());
  SaveWrites writes(Data());
  ASSERT_TRUE(writes.Watching()) << "inotify is not available";
  KillPlanner planner(seed);
  int insideSave = 0;

  for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
    const KillPlan plan = planner.Next();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill) + " " + plan.Describe());
    writes.Restart();
    firstLineOfRun_.reset();
    const bool startedWithSave = fs::exists(Data() / SAVE_NAME);
    const Clock::time_point started = Clock::now();
    auto child = Start(planner.GameSeed());
    ASSERT_TRUE(child->Started());

    std::optional<Clock::time_point> killAt;
    if (plan.kind != KillPlan::Kind::AtSave) killAt = started + plan.delay;
    bool outputOpen = true;
    while (outputOpen) {
      if (!killAt && static_cast<int>(writes.Starts().size()) >= plan.save) {
        killAt = writes.Starts()[plan.save - 1] + plan.delay;
      }
      const Clock::time_point now = Clock::now();
      if (killAt && now >= *killAt) break;
      ASSERT_LT(now - started, STALL_LIMIT) << "the kill was not due after " << STALL_LIMIT.count() << " minutes";
      // Sub-millisecond waits spin: poll() counts in milliseconds.
      const auto left = killAt ? std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - now)
                               : std::chrono::milliseconds(1000);
      pollfd watched[] = {{child->OutputFd(), POLLIN, 0}, {writes.Fd(), POLLIN, 0}};
      ::poll(watched, 2, static_cast<int>(left.count()));
      outputOpen = child->ReadAvailable();
      while (auto line = child->TakeLine()) Note(*line);
      writes.Read();
    }
    ASSERT_TRUE(outputOpen) << "the run ended by itself";
    child->Kill();
    ASSERT_EQ(child->Wait(), 128 + SIGKILL);
    for (const std::string& line : child->ReadRemainingLines()) Note(line);
    writes.Read();
    if (writes.InSave()) ++insideSave;
    if (startedWithSave) planner.Measured(started, writes.Starts());
    CheckAfterKill();
  }
  std::printf("kill test: %d kills landed inside a save; the run reached level %d\n", insideSave, loadedLevel_);
  if (HasFailure()) return;

  // The start after the last kill plays its level to the end, as a player's would.
  firstLineOfRun_.reset();
  auto last = Start(planner.GameSeed(), {"--levels", "1"});
  for (const std::string& line : last->ReadRemainingLines()) Note(line);
  EXPECT_EQ(last->Wait(), 0);
  EXPECT_TRUE(firstLineOfRun_) << "the last start played no level";
  CheckAfterKill();
}

}  // namespace
