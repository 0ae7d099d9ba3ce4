#pragma once
// Plays a bot in-process, as the program's --autoplay does: the bot runs on the
// runtime's BotDriver and its finger reaches the game through scripted fingers.
// Link engine_app.
//
//   AutoplayBot& bot = test_support::InstallBot(runtime, std::make_unique<AutoplayBot>(settings));
//   ASSERT_TRUE(test_support::PlayUntil(runtime, [&] { return Z() > 10; }, 600));

#include <functional>
#include <memory>

#include "engine/app/bot_driver.h"
#include "engine/scene/runtime.h"

namespace test_support {

/// Hands the bot to the runtime's driver; the reference lives as long as the runtime keeps the bot.
template <class B>
B& InstallBot(engine::Runtime& runtime, std::unique_ptr<B> bot) {
  B& installed = *bot;
  engine::app::BotDriver::Of(runtime).SetBot(std::move(bot));
  return installed;
}

/// Runs frames of `dt` until `done` holds after one; false when `maxFrames` ran first.
inline bool PlayUntil(engine::Runtime& runtime, const std::function<bool()>& done, int maxFrames,
                      double dt = 1.0 / 60.0) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    runtime.Frame(dt);
    if (done()) return true;
  }
  return false;
}

}  // namespace test_support
