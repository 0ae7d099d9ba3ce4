/*
 * Checks the driver that lets a bot play in place of a person. In a frame the driver asks the bot
 * for a touch and passes it to the finger input, whose events a recorder turns into lines the
 * tests can compare. The driver also asks the runtime to quit once the bot is done, and writes the
 * bot's summary lines to a file. A scripted bot stands in for a real one, so the touch for a given
 * frame is known in advance.
 */
#include "engine/app/bot_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/fingers.h"
#include "tests/engine/input/finger_recorder.h"

namespace {

using engine::app::BotTouch;
using Lines = std::vector<std::string>;

// Plays a fixed list of touches, one a frame, and is done after the last.
class ScriptBot final : public engine::app::Bot {
 public:
  explicit ScriptBot(std::vector<BotTouch> touches) : touches_(std::move(touches)) {}
  // Past the end of the list it keeps returning a lifted finger, so it may be called after the bot
  // is done.
  BotTouch Think(engine::Runtime& /*runtime*/) override {
    return next_ < touches_.size() ? touches_[next_++] : BotTouch::Lifted();
  }
  // Becomes true as soon as the last touch has been handed out, in the same frame and not the one
  // after.
  bool Done() const override { return next_ >= touches_.size(); }
  std::vector<std::string> TakeSummaryLines(bool withLevelInPlay) override {
    std::vector<std::string> lines = std::move(ended);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly.
    // Together with the exchange below, this makes a line come out only once.
    ended.clear();
    if (withLevelInPlay && !inPlay.empty()) lines.push_back(std::exchange(inPlay, {}));
    return lines;
  }

  std::vector<std::string> ended;  // taken by the next call
  std::string inPlay;

 private:
  std::vector<BotTouch> touches_;
  std::size_t next_ = 0;
};

struct BotDriverTest : testing::Test {
  BotDriverTest() {
    engine::Fingers& fingers = engine::Fingers::Of(runtime);
    recorder.Listen(fingers.onFingerDown, fingers.onFingerUpdate, fingers.onFingerUp);
  }
  // Returns only the events of this one frame, since taking the recorder's lines also empties it.
  Lines Frame() {
    runtime.Frame(1.0 / 60.0);
    return recorder.Take();
  }

  engine::Runtime runtime;
  engine::app::BotDriver& driver = engine::app::BotDriver::Of(runtime);
  input_test::FingerRecorder recorder;
};

TEST_F(BotDriverTest, TheBotsFingerReachesTheGameInTheFrameItWasDecided) {
  driver.SetBot(std::make_unique<ScriptBot>(std::vector<BotTouch>{BotTouch::At({100, 200}), BotTouch::At({100, 200}),
                                                                  BotTouch::At({130, 200}), BotTouch::Lifted(),
                                                                  BotTouch::At({50, 60})}));
  EXPECT_EQ(Frame(), (Lines{"down0@100,200", "update0@100,200"}));
  EXPECT_EQ(Frame(), (Lines{"update0@100,200"})) << "holding still is no move";
  EXPECT_EQ(Frame(), (Lines{"update0@130,200"}));
  // A lift is reported where the finger last was, with a final update before the up.
  EXPECT_EQ(Frame(), (Lines{"update0@130,200", "up0@130,200"}));
  EXPECT_EQ(Frame(), (Lines{"down0@50,60", "update0@50,60"})) << "a new press after a lift";
}

TEST_F(BotDriverTest, ADoneBotAsksTheRuntimeToQuit) {
  driver.SetBot(std::make_unique<ScriptBot>(std::vector<BotTouch>{BotTouch::At({1, 1}), BotTouch::Lifted()}));
  Frame();
  // One of the two touches is used up, so the bot is not done yet; the second frame hands out the
  // last and requests the quit.
  EXPECT_FALSE(runtime.QuitRequested());
  Frame();
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(BotDriverTest, RemovingTheBotLiftsItsFinger) {
  driver.SetBot(std::make_unique<ScriptBot>(std::vector<BotTouch>{BotTouch::At({5, 5}), BotTouch::At({5, 5})}));
  Frame();
  // The finger is still down, and the script's second touch is never played. The next frame has to
  // release it, or the game would go on seeing a pressed finger.
  driver.SetBot(nullptr);
  EXPECT_EQ(Frame(), (Lines{"update0@5,5", "up0@5,5"}));
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(engine::Fingers::Of(runtime).Count(), 0u);
}

// What the driver has written to its summary output so far.
std::string Written(std::FILE* output) {
  std::fflush(output);
  // Goes back to the start to read the whole file. Reading on to the end of file puts the position
  // back behind the last line, so the driver's next write appends, and C allows a stream to go
  // from reading to writing at that point.
  std::rewind(output);
  std::string text;
  for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) text += static_cast<char>(c);
  return text;
}

TEST_F(BotDriverTest, EachEndedLevelsLineIsWrittenInTheFrameItEndsAndTheLevelInPlayAtTheEnd) {
  // Ten touches keep the bot from being done during the two frames of this test.
  auto script = std::make_unique<ScriptBot>(std::vector<BotTouch>(10, BotTouch::Lifted()));
  // Taken before ownership moves to the driver; it stays valid because the driver keeps the bot
  // for the whole test.
  ScriptBot& bot = *script;
  driver.SetBot(std::move(script));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(output);
  driver.SetSummaryOutput(output.get());

  bot.ended = {"level 1: goal, money 3, gates 0"};
  bot.inPlay = "level 2: playing, money 0, gates 0";
  Frame();
  EXPECT_EQ(Written(output.get()), "level 1: goal, money 3, gates 0\n") << "the level in play waits for the end";
  Frame();
  EXPECT_EQ(Written(output.get()), "level 1: goal, money 3, gates 0\n") << "a line is written once";
  // Asks for the level in play as well, which the per-frame writes left with the bot.
  driver.WriteLastSummaryLines();
  EXPECT_EQ(Written(output.get()), "level 1: goal, money 3, gates 0\nlevel 2: playing, money 0, gates 0\n");
}

}  // namespace
