/*
 * Declares the bot's command-line flags and turns the parsed options into an AutoplaySettings,
 * from which the AutoplayBot is built. The flag names here and the lookups in AutoplaySettingsFrom
 * must stay in step, since they are joined only by their strings.
 */
#include "game/player/autoplay/autoplay_setup.h"

std::vector<engine::app::GameFlag> AutoplayFlags() {
  return {
      {.name = "gate",
       .choices = GatePolicyNames(),
       .help = "which door of a stock gate the bot takes",
       .autoplay = true},
      {.name = "revive",
       .choices = {"yes", "no"},
       .help = "whether the bot takes a revive when one is offered",
       .autoplay = true},
      {.name = "videos",
       .choices = {"yes", "no"},
       .help = "whether the bot accepts rewarded videos: multiplier games, the bonus-level offer, revives",
       .autoplay = true},
      {.name = "spend",
       .choices = {"yes", "no"},
       .help = "whether the bot buys the cheapest affordable item offered, opens gifts, claims idle earnings and buys "
               "city buildings",
       .autoplay = true},
  };
}

AutoplaySettings AutoplaySettingsFrom(const engine::app::Options& options) {
  AutoplaySettings settings;
  const auto setting = [&](const char* name) {
    const auto it = options.gameSettings.find(name);
    return it == options.gameSettings.end() ? std::string() : it->second;
  };
  settings.gate = ParseGatePolicy(setting("gate")).value_or(GatePolicy::Good);
  // Only an exact "no" switches a habit off; a flag that was not given leaves it on, like the
  // defaults in AutoplaySettings.
  settings.revive = setting("revive") != "no";
  settings.videos = setting("videos") != "no";
  settings.spend = setting("spend") != "no";
  settings.levels = options.levels.value_or(0);
  // The remainder fits an int, from 0 to 2147483646, so 2147483648 becomes 1 and 2147483647 plays
  // like seed 0.
  settings.seed = static_cast<int>(options.seed.value_or(0) % 2147483647u);
  return settings;
}

std::unique_ptr<engine::app::Bot> MakeAutoplayBot(engine::Runtime& /*runtime*/, const engine::app::Options& options) {
  return std::make_unique<AutoplayBot>(AutoplaySettingsFrom(options));
}
