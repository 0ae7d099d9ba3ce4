#pragma once
// BotDriver: runs a Bot every frame. In the input stage, before the scripted
// fingers are fed, it asks the bot for its finger and queues the press, move or
// release that gets the finger there in the same frame. Once the bot is done
// it asks the runtime to quit. With a summary output set, each level's summary
// line is written (and flushed) in the frame after the level ended, so a watcher
// of the output can follow the run while it lasts.

#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/app/bot.h"
#include "engine/input/scripted_fingers.h"
#include "engine/scene/runtime.h"

namespace engine::app {

class BotDriver final : public RuntimeService, public FrameSystem {
 public:
  /// The finger id the bot's touches use.
  static constexpr std::int64_t BOT_FINGER = 7001;
  static constexpr int STAGE_ORDER = ScriptedFingers::STAGE_ORDER - 10;

  explicit BotDriver(Runtime& runtime);
  ~BotDriver() override;
  BotDriver(const BotDriver&) = delete;
  BotDriver& operator=(const BotDriver&) = delete;
  static BotDriver& Of(Runtime& runtime) { return runtime.Service<BotDriver>(); }

  /// Replaces the bot (nullptr: none; the finger is lifted in the next frame).
  void SetBot(std::unique_ptr<Bot> bot);
  Bot* CurrentBot() const { return bot_.get(); }
  /// Where the bot's summary lines go (nullptr, the default: nowhere). Not owned.
  void SetSummaryOutput(std::FILE* output) { summaryOutput_ = output; }
  /// Writes the lines not written yet, the level still being played among them: when the program ends.
  void WriteLastSummaryLines();

  void Step(FrameStage stage) override;

 private:
  void Apply(BotTouch touch);
  void WriteSummaryLines(bool withLevelInPlay);

  Runtime& runtime_;
  ScriptedFingers& fingers_;
  std::unique_ptr<Bot> bot_;
  BotTouch last_;
  std::FILE* summaryOutput_ = nullptr;
};

}  // namespace engine::app
