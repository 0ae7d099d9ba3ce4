/*
 * Copies the runner's values out in one go, so a framing does not follow later changes of the
 * player.
 */
#include "game/run/cameras/runner_framing.h"

#include "game/player/player.h"

RunnerFraming RunnerFraming::Of(const Player& player) {
  return {.position = player.GetPosition(),
          .rotation = player.GetRotation(),
          .characterPosition = player.GetCharacterPosition(),
          .stackHeight = player.StackHeight(),
          .goalStackHeight = player.GetGoalStackHeight()};
}
