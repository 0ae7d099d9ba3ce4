/*
 * Steps the bot once a frame and turns the finger position it reports into press, move and release
 * events. Each step compares the new touch with the last one, then writes finished summary lines,
 * then checks whether the bot is done.
 */
#include "engine/app/bot_driver.h"

namespace engine::app {

BotDriver::BotDriver(Runtime& runtime) : runtime_(runtime), fingers_(ScriptedFingers::Of(runtime)) {
  runtime.AddFrameSystem(FrameStage::Input, *this, STAGE_ORDER);
}

BotDriver::~BotDriver() { runtime_.RemoveFrameSystem(*this); }

void BotDriver::SetBot(std::unique_ptr<Bot> bot) { bot_ = std::move(bot); }

void BotDriver::WriteLastSummaryLines() { WriteSummaryLines(true); }

void BotDriver::Step(FrameStage /*stage*/) {
  Apply(bot_ ? bot_->Think(runtime_) : BotTouch::Lifted());
  WriteSummaryLines(false);
  if (bot_ && bot_->Done()) runtime_.RequestQuit();
}

void BotDriver::WriteSummaryLines(bool withLevelInPlay) {
  // Without an output the lines are not taken, so they stay with the bot.
  if (!bot_ || !summaryOutput_) return;
  const std::vector<std::string> lines = bot_->TakeSummaryLines(withLevelInPlay);
  if (lines.empty()) return;
  for (const std::string& line : lines) std::fprintf(summaryOutput_, "%s\n", line.c_str());
  std::fflush(summaryOutput_);
}

// Queues only changes: a finger held still, or one that stays lifted, adds no event.
void BotDriver::Apply(BotTouch touch) {
  if (touch.down && !last_.down) {
    fingers_.Down(BOT_FINGER, touch.screen);
  } else if (touch.down && touch.screen != last_.screen) {
    fingers_.Move(BOT_FINGER, touch.screen);
  } else if (!touch.down && last_.down) {
    fingers_.Up(BOT_FINGER);
  }
  last_ = touch;
}

}  // namespace engine::app
