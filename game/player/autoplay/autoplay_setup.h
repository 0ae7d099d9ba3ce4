#pragma once
// The game's side of --autoplay: the bot's flags and the bot the program runs.

#include <memory>
#include <vector>

#include "engine/app/bot.h"
#include "engine/app/command_line.h"
#include "game/player/autoplay/autoplay_bot.h"

/// --gate good|left|right|bad|seeded, --revive yes|no and --videos yes|no, all autoplay flags.
std::vector<engine::app::GameFlag> AutoplayFlags();
/// The settings the command line asks for; the seeded gate policy uses --seed (0 without).
AutoplaySettings AutoplaySettingsFrom(const engine::app::Options& options);
std::unique_ptr<engine::app::Bot> MakeAutoplayBot(engine::Runtime& runtime, const engine::app::Options& options);
