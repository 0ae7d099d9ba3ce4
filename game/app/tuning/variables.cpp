/*
 * Runs the load-time checks. OnLoaded settles the file name for the error lines, then Validate
 * passes one TuningCheck through the groups so that their faults add up to a single count.
 */
#include "game/app/tuning/variables.h"

#include "engine/assets/resources.h"
#include "game/app/tuning/tuning_check.h"

void Variables::OnLoaded() {
  std::string file = ResourcePath();
  // Without a current runtime the plain resource path serves as the name.
  if (engine::Runtime* runtime = engine::Runtime::Current(); runtime && !file.empty()) {
    file = engine::Resources::Of(*runtime).ResourceFile(file).string();
  }
  Validate(file.empty() ? "Variables" : file);
}

int Variables::Validate(const std::string& file) {
  TuningCheck check(file);
  input.Validate(check);
  player.Validate(check);
  moneyStack.Validate(check);
  level.Validate(check);
  board.Validate(check);
  camera.Validate(check);
  upgrades.Validate(check);
  metaVars.Validate(check);
  return check.Errors();
}
