/*
 * Picks the first pressable button of claim (only with videos accepted), refusal and continue, in
 * that order, or null when there is none.
 */
#include "game/player/autoplay/collectible_player.h"

#include "game/player/autoplay/pressable.h"
#include "game/screens/collectibles/game_done_collectibles.h"

engine::Button* ChooseOnCollectibles(const GameDoneCollectibles& step, bool videos) {
  if (videos && Pressable(step.claimBtn.Get())) return step.claimBtn.Get();
  for (engine::Button* button : {step.nothanksBtn.Get(), step.continueBtn.Get()}) {
    if (Pressable(button)) return button;
  }
  return nullptr;
}
