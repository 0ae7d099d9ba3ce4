// moneyrun: the game's program entry.

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "game/game_types.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  engine::app::GameEntry game;
  game.setUp = [](engine::Runtime&, const engine::app::Options&) { RegisterGameTypes(); };
  return engine::app::RunApplication(args, game);
}
