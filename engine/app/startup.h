#pragma once
// Startup: whether the game is up. The game calls Finish once the first screen
// a player can use is showing. Until then an error line means the program
// could not start: a windowed run shows it in a message box and quits, and the
// process exits 1 (see RunApplication). A program that never calls Finish is
// starting for its whole run.

#include "engine/scene/runtime.h"

namespace engine::app {

class Startup final : public RuntimeService {
 public:
  explicit Startup(Runtime&) {}
  static Startup& Of(Runtime& runtime) { return runtime.Service<Startup>(); }

  void Finish() { finished_ = true; }
  bool Finished() const { return finished_; }

 private:
  bool finished_ = false;
};

}  // namespace engine::app
