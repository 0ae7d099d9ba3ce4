#pragma once
// The hat the player picked in the skin gallery: the saved game's selection
// index in the hat list (0: no hat; k + 1: the character's k-th hat), 0
// without a saved game.

#include "game/app/save/save_game_manager.h"

inline int HatSelectionIndex() {
  const SaveGameManager* save = SaveGameManager::Instance();
  return save ? save->GetCurrentHatIndex() : 0;
}
